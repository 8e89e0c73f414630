// PracticeMatchPlaysTest.cpp
// The practice match's designed plays (tests/core/data/PracticeMatchPlays.json) replayed against
// the real play rule on the shipped cards. Each entry puts the match in the state it gives (the
// offence's field position, in-play count and score, the defence's score, the clutch bonus),
// asks for the offensive card's best play against the defensive card and previews it, and
// compares every field the entry lists. The lesson texts of the practice match quote these
// outcomes, so a card value change that breaks one fails here with the step named.
//
// Fields that need the computer coach or the match's field-goal routines are checked by the
// tests that have them (tests/ai/PracticeMatchCoachTest.cpp, tests/match/PracticeMatchKicksTest.cpp),
// named in kCheckedElsewhere and read past here; any other field this test does not know fails,
// so an entry never passes by being misunderstood.
#include "PlayRuleFixture.h"
#include "core/CardContentLoader.h"
#include "core/CardContentNames.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

using Json = nlohmann::json;

const char *kContentRoot = GRIDIRON_SOURCE_DIR "/content";
const char *kPlaysFile = GRIDIRON_SOURCE_DIR "/tests/core/data/PracticeMatchPlays.json";

// Entry fields checked by the coach's and the match's tests, as section.field (a whole section by
// its name): the computer coach's own matchup test and choices, and the field-goal chance, its
// automatic try and the kick. Here only the kicker's rating of a field-goal entry is checked.
const std::set<std::string> kCheckedElsewhere = {
	"plays.aiTestMatchup",
	"fieldGoals.kickingDistance",
	"fieldGoals.actionCardsLeft",
	"fieldGoals.neededDraw",
	"fieldGoals.chanceOfSuccess",
	"fieldGoals.automatic",
	"fieldGoals.drawnActionCard",
	"fieldGoals.result",
	"computerChoices",
};

// Fields that only label an entry or explain it.
const std::set<std::string> kLabelFields = {"step", "note"};

Json ReadPlays()
{
	std::ifstream in(kPlaysFile);
	std::stringstream text;
	text << in.rdbuf();
	return Json::parse(text.str());
}

// The shipped player cards, read once: every entry evaluates against the same content.
const CardContent &Content()
{
	static const CardContent content = CardContentLoader::Load(kContentRoot);
	return content;
}

bool IsCheckedElsewhere(const std::string &section, const std::string &field)
{
	return kCheckedElsewhere.count(section) || kCheckedElsewhere.count(section + "." + field);
}

std::string MatchName(Match match)
{
	switch(match)
	{
	case Match::Mismatch:
		return "Mismatch";
	case Match::PartialMatch:
		return "PartialMatch";
	case Match::FullMatch:
		return "FullMatch";
	}
	return "";
}

// Every PlayResult field by its name, as the entries spell its value.
const std::vector<std::pair<std::string, std::function<Json(const PlayResult &)>>> &ResultFields()
{
	static const std::vector<std::pair<std::string, std::function<Json(const PlayResult &)>>> fields = {
		{"offensiveYards", [](const PlayResult &r) { return Json(r.offensiveYards); }},
		{"defensiveMinusYards", [](const PlayResult &r) { return Json(r.defensiveMinusYards); }},
		{"helmetDefenseYards", [](const PlayResult &r) { return Json(r.helmetDefenseYards); }},
		{"offReset", [](const PlayResult &r) { return Json(r.offReset); }},
		{"turnover", [](const PlayResult &r) { return Json(r.turnover); }},
		{"defTurnoverYards", [](const PlayResult &r) { return Json(r.defTurnoverYards); }},
		{"defFgAttempt", [](const PlayResult &r) { return Json(r.defFgAttempt); }},
		{"defFgAttemptCancelledOvertime",
			[](const PlayResult &r) { return Json(r.defFgAttemptCancelledOvertime); }},
		{"defFgAttemptCancelledDistance",
			[](const PlayResult &r) { return Json(r.defFgAttemptCancelledDistance); }},
		{"defTD", [](const PlayResult &r) { return Json(r.defTD); }},
		{"totalGain", [](const PlayResult &r) { return Json(r.totalGain); }},
		{"possiblePenalty", [](const PlayResult &r) { return Json(r.possiblePenalty); }},
		{"noGain", [](const PlayResult &r) { return Json(r.noGain); }},
		{"touchdown", [](const PlayResult &r) { return Json(r.touchdown); }},
		{"passTooLong", [](const PlayResult &r) { return Json(r.passTooLong); }},
		{"qbSneak", [](const PlayResult &r) { return Json(r.qbSneak); }},
		{"playMatch", [](const PlayResult &r) { return Json(MatchName(r.playMatch)); }},
		{"offensivePlay",
			[](const PlayResult &r) { return Json(std::string(CardContentNames::Name(r.offensivePlay))); }},
		{"defensivePlay",
			[](const PlayResult &r) { return Json(std::string(CardContentNames::Name(r.defensivePlay))); }},
	};
	return fields;
}

// The fields of a best play that an entry may name.
const std::vector<std::pair<std::string, std::function<Json(const OffensivePlay &)>>> &PlayFields()
{
	static const std::vector<std::pair<std::string, std::function<Json(const OffensivePlay &)>>> fields = {
		{"offensivePlayType",
			[](const OffensivePlay &p) {
				return Json(std::string(CardContentNames::Name(p.offensivePlayType)));
			}},
		{"playDirection",
			[](const OffensivePlay &p) {
				return Json(std::string(CardContentNames::Name(p.playDirection)));
			}},
		{"offensivePlayYardage", [](const OffensivePlay &p) { return Json(p.offensivePlayYardage); }},
		{"offensivePlaySubType",
			[](const OffensivePlay &p) {
				return Json(std::string(CardContentNames::Name(p.offensivePlaySubType)));
			}},
	};
	return fields;
}

// Compares each listed field of an object with what the reader gives; a field with no reader fails.
template <typename T>
void ExpectFields(const Json &expected, const T &actual, const std::string &what,
	const std::vector<std::pair<std::string, std::function<Json(const T &)>>> &readers,
	const std::string &detail)
{
	ASSERT_TRUE(expected.is_object()) << what << " must be an object";
	for(auto item = expected.begin(); item != expected.end(); ++item)
	{
		const std::string &field = item.key();
		const Json &value = item.value();
		auto reader = std::find_if(
			readers.begin(), readers.end(), [&](const auto &entry) { return entry.first == field; });
		if(reader == readers.end())
		{
			ADD_FAILURE() << what << "." << field << " is not a field this test knows";
			continue;
		}
		EXPECT_EQ(reader->second(actual), value) << what << "." << field << "; " << detail;
	}
}

// The side a card plays for in the practice match: San Francisco is the human, New England the computer.
Players SideOf(const PlayerCardDictionary &dictionary, int cardId)
{
	switch(dictionary.GetTeamId(cardId))
	{
	case TeamInfo::Teams::SanFrancisco:
		return Players::Player1;
	case TeamInfo::Teams::NewEngland:
		return Players::Player2;
	default:
		throw std::runtime_error(
			"card " + std::to_string(cardId) + " plays for neither side of the practice match");
	}
}

// The state an entry gives; the rest is the fixture's (a game against the computer in NormalPlay,
// the defence at 45 with one card in play, no previous play in the drive).
void SetUpEntry(MatchFixture &match, const Json &entry, Players offence)
{
	GameControl &control = match.control;
	match.SetOffence(offence);
	const bool player1 = offence == Players::Player1;
	(player1 ? control.player1FieldPosition : control.player2FieldPosition) =
		entry.at("offenseFieldPosition").get<int>();
	(player1 ? match.inPlay1 : match.inPlay2).cardCount = entry.at("offenseInPlayCards").get<int>();
	(player1 ? control.player1Score : control.player2Score) = entry.at("offenseScore").get<int>();
	(player1 ? control.player2Score : control.player1Score) = entry.at("defenseScore").get<int>();
}

// Mojo and Spur yards hang on state no entry gives (the previous play, the defence's position).
bool HasStateBoundPlay(const PlayerCardDictionary &dictionary, int cardId)
{
	for(const OffensivePlay &play : dictionary.GetOffensivePlays(cardId))
		if(play.offensivePlaySubType == OffSubType::Mojo || play.offensivePlaySubType == OffSubType::Spur)
			return true;
	return false;
}

const std::set<std::string> kPlayStateFields = {"offensiveCard", "defensiveCard", "offenseFieldPosition",
	"offenseInPlayCards", "offenseScore", "defenseScore", "clutchBonus"};

TEST(PracticeMatchPlaysTest, DocumentHoldsOnlyKnownSections)
{
	const Json plays = ReadPlays();
	ASSERT_TRUE(plays.is_object());
	for(const auto &[section, value] : plays.items())
		if(section != "plays" && section != "fieldGoals" && !IsCheckedElsewhere(section, ""))
			ADD_FAILURE() << "section " << section << " is not one this test knows";
	EXPECT_FALSE(plays.at("plays").empty());
}

// Every designed matchup against the real rule in preview: the best play of the offensive card
// and the preview of that play.
TEST(PracticeMatchPlaysTest, DesignedMatchupsHoldUnderThePlayRule)
{
	ASSERT_TRUE(Content().loadErrors.empty()) << Content().loadErrors.front();
	const Json document = ReadPlays();
	for(const Json &entry : document.at("plays"))
	{
		const std::string step = entry.value("step", std::string("(no step)"));
		SCOPED_TRACE(step + ": card " + entry.at("offensiveCard").dump() + " against card "
					 + entry.at("defensiveCard").dump());
		for(const auto &[field, value] : entry.items())
			if(!kLabelFields.count(field) && !kPlayStateFields.count(field) && field != "bestPlay"
				&& field != "preview" && !IsCheckedElsewhere("plays", field))
				ADD_FAILURE() << "plays." << field << " is not a field this test knows";

		MatchFixture match(Content().playerCards);
		const int offensiveCard = entry.at("offensiveCard").get<int>();
		const int defensiveCard = entry.at("defensiveCard").get<int>();
		const Players offence = SideOf(*match.dictionary, offensiveCard);
		EXPECT_EQ(SideOf(*match.dictionary, defensiveCard), GameControl::OtherTeam(offence))
			<< "the two cards must play for opposite sides";
		EXPECT_FALSE(HasStateBoundPlay(*match.dictionary, offensiveCard))
			<< "a Mojo or Spur play needs state that the entry does not give";
		SetUpEntry(match, entry, offence);

		const OffensivePlay &best = match.control.GetBestOffensivePlay2(offensiveCard, defensiveCard);
		const PlayResult result = match.control.GetPlayResult(
			best, defensiveCard, offensiveCard, true, entry.at("clutchBonus").get<int>());
		const std::string detail = "the rule previews " + ::testing::PrintToString(result);
		ExpectFields(entry.at("bestPlay"), best, "bestPlay", PlayFields(), detail);
		ExpectFields(entry.at("preview"), result, "preview", ResultFields(), detail);
	}
}

// Of a field-goal entry the kicker's rating is the card's.
TEST(PracticeMatchPlaysTest, FieldGoalKickersCarryTheirRatings)
{
	const PlayerCardDictionary dictionary = CardContentLoader::MakePlayerCardDictionary(Content());
	const Json document = ReadPlays();
	for(const Json &entry : document.at("fieldGoals"))
	{
		SCOPED_TRACE(entry.value("step", std::string("(no step)")));
		for(const auto &[field, value] : entry.items())
			if(!kLabelFields.count(field) && field != "kicker" && field != "kickerRating"
				&& !IsCheckedElsewhere("fieldGoals", field))
				ADD_FAILURE() << "fieldGoals." << field << " is not a field this test knows";
		EXPECT_EQ(dictionary.GetFieldGoalAttemptNum(entry.at("kicker").get<int>()),
			entry.at("kickerRating").get<int>());
	}
}

}  // namespace
}  // namespace gridiron::test
