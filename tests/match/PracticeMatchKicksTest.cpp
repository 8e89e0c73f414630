// PracticeMatchKicksTest.cpp
// The practice match's designed field-goal chances (the fieldGoals of
// tests/core/data/PracticeMatchPlays.json) over the loaded table: the kicker on top of its
// side's pile at the kicking distance, the action deck as the practice match keeps it (the
// action cards in card order, the highest left on top, so the next card drawn is the count
// left), and the kicker's side holding the cards it has left at that step. Each entry's
// needed draw, chance, automatic try, and where it gives one, the card drawn and the kick's
// result must be what the match's own field-goal rules make of it.
#include "tests/match/MatchTestTable.h"

#include "core/ActionDeckDiscards.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using Json = nlohmann::json;
using Players = GameControl::Players;

constexpr int kHandAtKickoff = 10;

Json ReadPlays()
{
	std::ifstream in(GRIDIRON_SOURCE_DIR "/tests/core/data/PracticeMatchPlays.json");
	std::stringstream text;
	text << in.rdbuf();
	return Json::parse(text.str());
}

// The step's number: "T14" is 14.
int StepNumber(const std::string &step)
{
	return std::stoi(step.substr(1));
}

// The practice match's cards are played in turn, San Francisco's on the odd steps from T1 and
// New England's on the even ones, from ten each: what the side has left after a step.
int HandAfter(Players side, int step)
{
	const int played = side == Players::Player1 ? (step + 1) / 2 : step / 2;
	return kHandAtKickoff - played;
}

TEST(PracticeMatchKicksTest, EachDesignedChanceIsWhatTheFieldGoalRulesMakeOfIt)
{
	const Json document = ReadPlays();
	for(const Json &entry : document.at("fieldGoals"))
	{
		const std::string step = entry.at("step").get<std::string>();
		SCOPED_TRACE(step);
		const int kicker = entry.at("kicker").get<int>();
		// The play the kicker has just made: its side's cards in play.
		int inPlay = 0;
		for(const Json &play : document.at("plays"))
			if(play.at("offensiveCard").get<int>() == kicker
				&& play.at("step").get<std::string>().rfind(step, 0) == 0)
				inPlay = play.at("offenseInPlayCards").get<int>();
		ASSERT_GT(inPlay, 0) << "no designed play of card " << kicker << " at this step";

		MatchTestTable table;
		GameControl &control = *table.control;
		const Players side = control.playerDictionary->GetTeamId(kicker) == TeamInfo::Teams::SanFrancisco
								 ? Players::Player1
								 : Players::Player2;
		control.activeTeam = GameControl::OtherTeam(side);
		(side == Players::Player1 ? control.player1FieldPosition : control.player2FieldPosition) =
			entry.at("kickingDistance").get<int>();
		std::vector<int> pile;
		for(int i = 1; i < inPlay; ++i)
			pile.push_back(150 + i);
		pile.push_back(kicker);
		table.PutInPlay(side, pile);
		std::vector<int> hand;
		for(int i = 0; i < HandAfter(side, StepNumber(step)); ++i)
			hand.push_back(160 + i);
		if(!hand.empty())
			table.DealHand(side, hand);
		std::vector<int> actionDeck;
		for(int id = 1; id <= entry.at("actionCardsLeft").get<int>(); ++id)
			actionDeck.push_back(id);
		table.StackActionDeck(actionDeck);

		int needed = -1;
		const float chance = control.GetFGChanceOfSuccess(side, false, needed);
		EXPECT_EQ(needed, entry.at("neededDraw").get<int>());
		EXPECT_NEAR(chance, entry.at("chanceOfSuccess").get<float>(), 0.05f);
		EXPECT_EQ(control.isAutomaticFGTry(), entry.at("automatic").get<bool>());
		if(!entry.contains("drawnActionCard"))
			continue;

		const int before = control.GetScore(side);
		table.Run(control.AttemptFieldGoal(side, false), "GameControl.AttemptFieldGoal");
		EXPECT_EQ(control.actionDeckDiscards->GetTopCardId(), entry.at("drawnActionCard").get<int>());
		const std::string result = entry.at("result").get<std::string>();
		EXPECT_EQ(control.GetScore(side) - before, result == "good" ? 3 : 0) << result;
	}
}

}  // namespace
}  // namespace gridiron
