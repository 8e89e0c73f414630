// TutorialStates.h
// The steps of the scripted tutorial's lessons. Each lesson is a contiguous run of values: its
// steps in the order they are shown, then its End state; Next and Prev move one value at a time
// inside the run. The four placeholders only keep the numbering (no lesson starts or stops at
// them). The numbers are part of the design: game code compares the current step with some
// of them, so a new value may only ever be added at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gridiron {

// clang-format off
enum class TutorialStates : std::int32_t {
	Section6_Setup,  // 0, a placeholder
	// lesson 6: 1 to 17
	Section6_1, Section6_2, Section6_3, Section6_8, Section6_9, Section6_10, Section6_11, Section6_12,
	Section6_13, Section6_14, Section6_15, Section6_16, Section6_17, Section6_17B, Section6_18, Section6_19,
	End6,
	Section22_Setup,  // 18, a placeholder
	// lesson 22: 19 to 23
	Section22_1, Section22_2, Section22_3, Section22_4, End22,
	Section32_Setup,  // 24, a placeholder
	// lesson 32: 25 to 32
	Section32_1, Section32_2, Section32_3, Section32_4, Section32_5, Section32_6, Section32_7, End32,
	StartSecondHalfSetup,  // 33, a placeholder
	// lesson 1: 34 to 37
	Section1_1, Section1_2, Section1_3, End1,
	// lesson 2: 38 to 39
	Section2_1, End2,
	// lesson 3: 40 to 42
	Section3_1, Section3_2, End3,
	// lesson 4: 43 to 62
	Section4_1, Section4_1B, Section4_1C, Section4_1D, Section4_1E, Section4_1F, Section4_1G, Section4_2,
	Section4_3, Section4_4, Section4_5, Section4_6, Section4_7, Section4_7_2, Section4_7_3, Section4_7_4,
	Section4_7_5, Section4_8, Section4_9, End4,
	// lesson 5: 63 to 68
	Section5_1, Section5_1_2, Section5_1_3, Section5_2, Section5_2B, End5,
	// lesson 7: 69 to 75
	Section7_1, Section7_2, Section7_3, Section7_4, Section7_5, Section7_6, End7,
	// lesson 9: 76 to 81
	Section9_1, Section9_2, Section9_3, Section9_4, Section9_5, End9,
	// lesson 10: 82 to 93
	Section10_1, Section10_2, Section10_3, Section10_4, Section10_5, Section11_1, Section11_2, Section11_3,
	Section11_4, Section11_5, Section11_6, End11,
	// lesson 12: 94 to 100
	Section12_1, Section12_2, Section12_3, Section12_4, Section12_4_2, Section12_5, End12,
	// lesson 13: 101 to 102
	Section13_1, End13,
	// lesson 14: 103 to 111
	Section14_1, Section14_2, Section14_3, Section14_3_2, Section14_4, Section14_5, Section14_5_2,
	Section14_5_3, End14,
	// lesson 15: 112 to 113
	Section15_1, End15,
	// lesson 16: 114 to 117
	Section16_1, Section16_1_2, Section16_2, End16,
	// lesson 16B: 118 to 122
	Section16B_1, Section16B_2, Section16B_3, Section16B_4, End16B,
	// lesson 17: 123 to 126
	Section17_1, Section17_2, Section17_3, End17,
	// lesson 18: 127 to 131
	Section18_1, Section18_2, Section18_3, Section18_4, End18,
	// lesson 19: 132 to 136
	Section19_1, Section19_2, Section19_3, Section19_4, End19,
	// lesson 20: 137 to 142
	Section20_1, Section20_2, Section20_3, Section20_4, Section20_5, End20,
	// lesson 21: 143 to 146
	Section21_1, Section21_2, Section21_3, End21,
	// lesson 21B: 147 to 148
	Section21B_1, End21B,
	// lesson 23: 149 to 151
	Section23_1, Section23_2, End23,
	// lesson 24: 152 to 156
	Section24_1, Section24_2, Section24_3, Section24_3_2, End24,
	// lesson 24B: 157 to 160
	Section24B_1, Section24B_2, Section24B_3, End24B,
	// lesson 25: 161 to 165
	Section25_1, Section25_2, Section25_3, Section25_4, End25,
	// lesson 26: 166 to 176
	Section26_1, Section26_2, Section26_3, Section26_4, Section26_5, Section26_6, Section26_7, Section26_7_2,
	Section26_8, Section26_9, End26,
	// lesson 27: 177 to 179
	Section27_1, Section27_2, End27,
	// lesson 28: 180 to 187
	Section28_1, Section28_2, Section28_3, Section28_4, Section28_5, Section28_6, Section28_7, End28,
	// lesson TwoPtConv: 188 to 196
	SectionTwoPtConv_1, SectionTwoPtConv_2, SectionTwoPtConv_3, SectionTwoPtConv_4, SectionTwoPtConv_4_2,
	SectionTwoPtConv_5, SectionTwoPtConv_6, SectionTwoPtConv_7, EndTwoPtConv,
	// lesson 29: 197 to 207
	Section29_1, Section29_2, Section29_3, Section29_4, Section29_5, Section29_6, Section29_7, Section29_8,
	Section29_9, Section29_10, End29,
	// lesson 30: 208 to 210
	Section30_1, Section30_2, End30,
	// lesson 30B: 211 to 216
	Section30B_1, Section30B_2, Section30B_3, Section30B_4, Section30B_5, End30B,
	// lesson 31: 217 to 222
	Section31_1, Section31_2, Section31_3, Section31_4, Section31_5, End31,
	// lesson 33: 223 to 229
	Section33_1, Section33_2, Section33_3, Section33_4, Section33_5, Section33_6, End33,
	// lesson 34: 230 to 236
	Section34_1, Section34_2, Section34_3, Section34_4, Section34_5, Section34_6, End34,
	// lesson 35: 237 to 241
	Section35_1, Section35_2, Section35_3, Section35_4, End35,
	// lesson HelmetDefense: 242 to 248
	HelmetDefense_1, HelmetDefense_2, HelmetDefense_3, HelmetDefense_4, HelmetDefense_5, HelmetDefense_6,
	EndHelmetDefense,
	// lesson Safeties: 249 to 256
	Safeties_1, Safeties_2, Safeties_3, Safeties_4, Safeties_5, Safeties_6, Safeties_7, EndSafeties,
	// lesson DraftIntro: 257 to 265
	DraftIntro_1, DraftIntro_2, DraftIntro_3, DraftIntro_4, DraftIntro_5, DraftIntro_6, DraftIntro_7,
	DraftIntro_8, EndDraftIntro,
	// lesson DraftStrategy: 266 to 271
	DraftStrategy_1, DraftStrategy_2, DraftStrategy_3, DraftStrategy_4, DraftStrategy_5, EndDraftStrategy,
	// lesson SecondHalfStart: 272 to 275
	SecondHalfStart_1, SecondHalfStart_2, SecondHalfStart_3, EndSecondHalfStart,
	// lesson GameOverWin: 276 to 278
	DoSectionGameOverWin_1, DoSectionGameOverWin_2, EndGameOverWin,
	// lesson GameOverLoss: 279 to 281
	DoSectionGameOverLoss_1, DoSectionGameOverLoss_2, EndGameOverLoss,
	// lesson DraftDiscards: 282 to 286
	DoSectionDraftDiscards_1, DoSectionDraftDiscards_2, DoSectionDraftDiscards_3, DoSectionDraftDiscards_4,
	EndDraftDiscards,
	// lesson CardTour: 287 to 306
	CardTour_1, CardTour_2, CardTour_2_2, CardTour_3, CardTour_4, CardTour_4_2, CardTour_5, CardTour_6,
	CardTour_6_2, CardTour_7, CardTour_8, CardTour_10, CardTour_11, CardTour_11_2, CardTour_12, CardTour_13,
	CardTour_13_2, CardTour_14, CardTour_15, EndCardTour,
	// lesson Overtime1: 307 to 309
	Overtime1_1, Overtime1_2, EndOvertime1,
	// lesson Overtime2: 310 to 319
	Overtime2_1, Overtime2_2, Overtime2_3, Overtime2_4, Overtime2_5, Overtime2_6, Overtime2_7, Overtime2_8,
	Overtime2_9, EndOvertime2,
	// lesson Overtime3: 320 to 324
	Overtime3_1, Overtime3_2, Overtime3_3, Overtime3_4, EndOvertime3,
	// lesson Overtime4: 325 to 327
	Overtime4_1, Overtime4_2, EndOvertime4,
};
// clang-format on

inline constexpr int kTutorialStateCount = 328;

// The state's name as the lessons and the log lines spell it ("Section7_1"); the empty text for
// a value outside the enumeration.
std::string_view TutorialStateName(TutorialStates state);
// The state of that name; none for a text that names no state (exact, case-sensitive).
std::optional<TutorialStates> TutorialStateFromName(std::string_view name);

}  // namespace gridiron
