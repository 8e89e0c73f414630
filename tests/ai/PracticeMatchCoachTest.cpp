// PracticeMatchCoachTest.cpp
// The computer coach's side of the practice match's designed plays
// (tests/core/data/PracticeMatchPlays.json): for each designed matchup, the coach's own test of
// it (the play rule's preview with the yards the coach expects of an action card) in the state
// the entry gives, on the shipped cards; and the computer's choices, each in the moment of its
// step (the step's designed play, the field-goal chance the document gives for it, and the cards
// the computer has left then: ten at kick-off, New England playing on the even steps). The
// offensive audible of T17 hangs on the computer's hand and team deck at that moment, which the
// document does not give, and is left out.
#include "ai/AI.h"
#include "ai/CoachDecisions.h"
#include "ai/CoachView.h"
#include "core/CardContentLoader.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ScriptedRandom.h"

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

Json ReadPlays()
{
	std::ifstream in(GRIDIRON_SOURCE_DIR "/tests/core/data/PracticeMatchPlays.json");
	std::stringstream text;
	text << in.rdbuf();
	return Json::parse(text.str());
}

const PlayerCardDictionary &Cards()
{
	static const PlayerCardDictionary cards =
		CardContentLoader::MakePlayerCardDictionary(CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content"));
	return cards;
}

// San Francisco is the human, New England the computer.
Players SideOf(int cardId)
{
	return Cards().GetTeamId(cardId) == TeamInfo::Teams::SanFrancisco ? Players::Player1 : Players::Player2;
}

// The designed play of the step a moment names ("T13 field goal": T13's), or none.
const Json *PlayOfStep(const Json &document, const std::string &moment)
{
	const std::string step = moment.substr(0, moment.find(' '));
	for(const Json &play : document.at("plays"))
		if(play.at("step").get<std::string>() == step)
			return &play;
	return nullptr;
}

// The coach's view of a designed play: the offence attacks from the entry's position with its
// cards in play and its score, the other side defends with its score.
CoachView StepView(const Json &entry)
{
	CoachView view;
	view.cards = &Cards();
	const Players offence = SideOf(entry.at("offensiveCard").get<int>());
	view.activeTeam = GameControl::OtherTeam(offence);
	CoachView::Side &attacking = view.Of(offence);
	attacking.fieldPosition = entry.at("offenseFieldPosition").get<int>();
	attacking.inPlayCount = entry.at("offenseInPlayCards").get<int>();
	attacking.score = entry.at("offenseScore").get<int>();
	view.Of(view.activeTeam).score = entry.at("defenseScore").get<int>();
	view.Of(view.activeTeam).inPlayCount = 1;
	return view;
}

// New England plays on the even steps, from ten cards.
int ComputerHandAfter(const Json &entry)
{
	return 10 - std::stoi(entry.at("step").get<std::string>().substr(1)) / 2;
}

TEST(PracticeMatchCoachTest, TheCoachsTestOfEachDesignedMatchupIsTheDesignedOne)
{
	const Json document = ReadPlays();
	for(const Json &entry : document.at("plays"))
	{
		if(!entry.contains("aiTestMatchup"))
			continue;
		const int offensiveCard = entry.at("offensiveCard").get<int>();
		const int defensiveCard = entry.at("defensiveCard").get<int>();
		SCOPED_TRACE(entry.at("step").get<std::string>() + ": card " + std::to_string(offensiveCard)
					 + " against card " + std::to_string(defensiveCard));
		const CoachView view = StepView(entry);
		engine::ScriptedRandom random{std::vector<int>{}};

		const PlayResult result = CoachDecisions(view, random).TestMatchup(offensiveCard, defensiveCard);

		const Json &expected = entry.at("aiTestMatchup");
		EXPECT_EQ(result.totalGain, expected.at("totalGain").get<int>());
		EXPECT_EQ(result.touchdown, expected.at("touchdown").get<bool>());
	}
}

TEST(PracticeMatchCoachTest, TheComputersChoicesInTheMomentOfTheirStep)
{
	const Json document = ReadPlays();
	int checked = 0;
	for(const Json &choice : document.at("computerChoices"))
	{
		const std::string moment = choice.at("moment").get<std::string>();
		SCOPED_TRACE(moment);
		const Json *play = PlayOfStep(document, moment);
		if(choice.contains("hand"))
		{
			CoachView view;
			view.cards = &Cards();
			view.Of(Players::Player2).hand = choice.at("hand").get<std::vector<int>>();
			engine::ScriptedRandom random{std::vector<int>{}};
			EXPECT_EQ(CoachDecisions(view, random).GetCardToSaveAsAudible(Players::Player2),
				choice.at("choice").get<int>());
			++checked;
		}
		else if(play && moment.ends_with("field goal"))
		{
			// Where the document gives no chance, the rule it quotes does not rest on it.
			float chance = 100.f;
			for(const Json &kick : document.at("fieldGoals"))
				if(kick.at("step") == play->at("step"))
					chance = kick.at("chanceOfSuccess").get<float>();
			const int offensiveCard = play->at("offensiveCard").get<int>();
			ASSERT_EQ(SideOf(offensiveCard), Players::Player2);
			CoachView view = StepView(*play);
			CoachView::Side &computer = view.Of(Players::Player2);
			computer.fieldGoalChance = chance;
			computer.hand.assign(static_cast<std::size_t>(ComputerHandAfter(*play)), 150);
			engine::ScriptedRandom random{std::vector<int>{}};
			const MatchCoach::FieldGoalTry answer =
				CoachDecisions(view, random).ShouldTryFieldGoal(Players::Player2);
			EXPECT_EQ(answer == MatchCoach::FieldGoalTry::Yes ? "Yes" : "No",
				choice.at("answer").get<std::string>());
			++checked;
		}
		else if(play && moment.ends_with("offensive audible")
				&& play->at("aiTestMatchup").at("touchdown").get<bool>())
		{
			// A matchup the coach sees scoring needs no audible, whatever the hand holds.
			CoachView view = StepView(*play);
			engine::ScriptedRandom random{std::vector<int>{}};
			const AIPlay::AIPlayTypes answer =
				CoachDecisions(view, random)
					.ShouldPlayOffensiveAudible(SideOf(play->at("offensiveCard").get<int>()),
						play->at("offensiveCard").get<int>(), play->at("defensiveCard").get<int>());
			EXPECT_EQ(static_cast<int>(answer), choice.at("answer").get<int>());
			++checked;
		}
		else if(moment.find("defensive penalty choice") != std::string::npos)
		{
			// The offensive yards of the designed play of that step, whose preview is penalised.
			const std::string step = moment.substr(0, moment.find(' '));
			for(const Json &play : document.at("plays"))
				if(play.at("step").get<std::string>() == step)
				{
					ASSERT_TRUE(play.at("preview").at("possiblePenalty").get<bool>());
					const MatchCoach::DefensivePenaltyOption answer =
						AI::DefensivePenaltyRule(play.at("preview").at("offensiveYards").get<int>());
					EXPECT_EQ(
						answer == MatchCoach::DefensivePenaltyOption::RunPlay ? "RunPlay" : "OffenseYards",
						choice.at("answer").get<std::string>());
					++checked;
				}
		}
	}
	EXPECT_EQ(checked, 6) << "the saved audible, the penalty answer, three kicks and one audible";
}

}  // namespace
}  // namespace gridiron
