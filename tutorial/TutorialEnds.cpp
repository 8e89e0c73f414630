// TutorialEnds.cpp
#include "tutorial/TutorialEnds.h"

#include <algorithm>
#include <vector>

namespace gridiron {

namespace {

using S = TutorialStates;
using L = TutorialLesson;

// Classifies lesson states by the spelling of their names and maps End states to the lesson flags
// they set. The three predicates look only at the text TutorialStateName returns, so renaming a
// state can change how the dialog treats it. FlagsSetAt searches a constant table instead, where
// the order of rows has no effect on the result. No function here changes any state.
struct EndRow {
	TutorialStates end;
	std::vector<TutorialLesson> flags;
};

// One row per lesson, in state order.
const std::vector<EndRow> kEnds = {
	{S::End6, {L::Lesson6}},
	{S::End22, {L::Lesson22}},
	{S::End32, {L::Lesson32}},
	{S::End1, {}},
	{S::End2, {}},
	{S::End3, {}},
	{S::End4, {}},
	{S::End5, {}},
	{S::End7, {L::Lesson7}},
	{S::End9, {L::Lesson9}},
	{S::End11, {L::Lesson10}},
	{S::End12, {L::Lesson12, L::Lesson13}},
	{S::End13, {L::Lesson13}},
	{S::End14, {L::Lesson14}},
	{S::End15, {L::Lesson15, L::Lesson16}},
	{S::End16, {}},
	{S::End16B, {L::Lesson16}},
	{S::End17, {L::Lesson17}},
	{S::End18, {L::Lesson18}},
	{S::End19, {L::Lesson19}},
	{S::End20, {L::Lesson20}},
	{S::End21, {L::Lesson21}},
	{S::End21B, {L::Lesson21B}},
	{S::End23, {L::Lesson23}},
	{S::End24, {L::Lesson24}},
	{S::End24B, {L::Lesson24B}},
	{S::End25, {L::Lesson25}},
	{S::End26, {L::Lesson26}},
	{S::End27, {L::Lesson27}},
	{S::End28, {L::Lesson28}},
	{S::EndTwoPtConv, {L::LessonTwoPtConv}},
	{S::End29, {L::Lesson29}},
	{S::End30, {L::Lesson30}},
	{S::End30B, {L::Lesson30B}},
	{S::End31, {L::Lesson31}},
	{S::End33, {L::Lesson33}},
	{S::End34, {L::Lesson34}},
	{S::End35, {L::Lesson35}},
	{S::EndHelmetDefense, {L::LessonHelmetDefense}},
	{S::EndSafeties, {L::LessonSafeties}},
	{S::EndDraftIntro, {L::LessonDraftIntro}},
	{S::EndDraftStrategy, {L::LessonDraftStrategy}},
	{S::EndSecondHalfStart, {L::LessonSecondHalfStart}},
	{S::EndGameOverWin, {L::LessonGameOverWin}},
	{S::EndGameOverLoss, {L::LessonGameOverLoss}},
	{S::EndDraftDiscards, {L::LessonDraftDiscards}},
	{S::EndCardTour, {L::LessonCardTour}},
	{S::EndOvertime1, {L::LessonOvertime1}},
	{S::EndOvertime2, {L::LessonOvertime2}},
	{S::EndOvertime3, {L::LessonOvertime3}},
	{S::EndOvertime4, {L::LessonOvertime4}},
};

}  // namespace

bool TutorialEnds::IsEnd(TutorialStates state)
{
	return TutorialStateName(state).starts_with("End");
}

bool TutorialEnds::IsStep(TutorialStates state)
{
	// An empty name is refused first, because it would pass both of the other tests and a value
	// without a name would count as a step.
	std::string_view name = TutorialStateName(state);
	return !name.empty() && !name.starts_with("End") && !name.ends_with("Setup");
}

bool TutorialEnds::IsLessonStart(TutorialStates state)
{
	// The underscore is part of the test: Section1_1 matches, while a name ending in _11 does not.
	return TutorialStateName(state).ends_with("_1");
}

std::span<const TutorialLesson> TutorialEnds::FlagsSetAt(TutorialStates end)
{
	// A linear scan that stops at the first match, so a second row for the same End would never be
	// read.
	auto row = std::find_if(kEnds.begin(), kEnds.end(), [end](const EndRow &row) { return row.end == end; });
	if(row == kEnds.end())
		return {};
	// The span points into kEnds, which is never modified, so callers may keep it. End12 yields
	// two flags; End1 yields none, just like a state without a row.
	return row->flags;
}

}  // namespace gridiron
