// EndOfGameLessonsTest.cpp
// The lessons that close the practice match, on the loaded table: the overtime introduction's
// text for a won or a tied game and the tie it makes on the scoreboard when it closes; the
// farewell's text by the winner and its two steps passed over, both ways, once a second round
// has been taught; and the card tour's cards, shown, turned and brought back by Prev, each
// carrying the name, team and special play its step names.
#include "core/OffensivePlay.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Text.h"
#include "table/Scoreboard.h"
#include "tests/tutorial/LessonOnTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

class EndOfGameLessonsTest : public LessonOnTable {};

TEST_F(EndOfGameLessonsTest, TheOvertimeIntroductionTiesAWonGameAndLeavesATiedOneAsItIs)
{
	struct Case {
		int ours, theirs;
		std::string text;
	};
	for(const Case &c :
		{Case{24, 17, "Let's pretend that New England had managed to tie the game on their last play."},
			Case{20, 20, "This game has ended in a tie, so we need to go to overtime to get a winner."}})
	{
		SCOPED_TRACE(c.text);
		control.player1Score = c.ours;
		control.player2Score = c.theirs;
		dialog.ShowCardCloseup(66);  // as the card tour leaves it
		Open(S::Overtime1_1);
		EXPECT_TRUE(InLayout(D::Hands));
		EXPECT_FALSE(CloseUpShown());
		Next();
		EXPECT_EQ(Text(), c.text);
		EXPECT_EQ(control.player2Score, c.theirs);
		Finish();
		EXPECT_EQ(control.player1Score, c.ours);
		EXPECT_EQ(control.player2Score, c.ours);
		EXPECT_EQ(control.scoreboard->GetScoreText(Players::Player2)->text, std::to_string(c.ours));
	}
}

TEST_F(EndOfGameLessonsTest, TheFarewellNamesTheWinnerAndSkipsWhatTheSecondRoundTaught)
{
	const std::string rounds = "During the regular season, overtime will last at most 2 rounds of 3 cards.";
	control.player1Score = 31;
	control.player2Score = 24;
	Open(S::Overtime3_1);
	EXPECT_EQ(Text(), "Excellent! Nice win.");
	Next();
	EXPECT_EQ(Text(), rounds);
	Next();
	EXPECT_EQ(Step(), S::Overtime3_3);
	Prev();
	Prev();
	EXPECT_EQ(Step(), S::Overtime3_1);
	Finish();

	// After the second round's lesson, Next leads straight to the farewell and Prev passes
	// back through the skipped step to it again.
	dialog.SetCompleted(L::LessonOvertime4);
	control.player2Score = 38;
	Open(S::Overtime3_1);
	EXPECT_EQ(Text(), "Nice try, but New England has won this experiment.");
	Next();
	EXPECT_EQ(Step(), S::Overtime3_4);
	const std::string farewell = Text();
	Prev();
	EXPECT_EQ(Step(), S::Overtime3_4);
	EXPECT_EQ(Text(), farewell);
	EXPECT_TRUE(dialog.prevButton->IsInteractable());
	Finish();
}

TEST_F(EndOfGameLessonsTest, TheCardTourShowsTurnsAndBringsBackEachCard)
{
	Open(S::CardTour_1);
	EXPECT_TRUE(InLayout(D::Hands));
	EXPECT_FALSE(CloseUpShown());
	Next();
	EXPECT_TRUE(InLayout(D::CardCloseup));
	EXPECT_EQ(CloseUpFace(), Face(20));
	EXPECT_FALSE(CloseUpTurned());
	Next();
	EXPECT_TRUE(CloseUpTurned());
	// Back to the card's first step: upright again; back once more: the layout over the hands.
	Prev();
	EXPECT_EQ(Step(), S::CardTour_2);
	EXPECT_FALSE(CloseUpTurned());
	Prev();
	EXPECT_FALSE(CloseUpShown());

	// Prev from each next card's step brings back the card before it, turned, in its layout.
	struct Back {
		TutorialStates from;
		int card;
	};
	for(const Back &back : {Back{S::CardTour_4, 20}, Back{S::CardTour_6, 76}, Back{S::CardTour_11, 75},
			Back{S::CardTour_13, 89}})
	{
		SCOPED_TRACE(TutorialStateName(back.from));
		NextUntil(back.from);
		EXPECT_NE(CloseUpFace(), Face(back.card));
		dialog.SetDisplay(D::Hands);
		Prev();
		EXPECT_TRUE(InLayout(D::CardCloseup));
		EXPECT_TRUE(CloseUpShown());
		EXPECT_EQ(CloseUpFace(), Face(back.card));
		EXPECT_TRUE(CloseUpTurned());
	}
	// A turning step entered by Prev leaves the card turned.
	Prev();
	EXPECT_EQ(Step(), S::CardTour_11_2);
	EXPECT_TRUE(CloseUpTurned());

	// The skipped number: 8 and 10 follow each other both ways.
	while(Step() != S::CardTour_8 && !HasFailure())
		Prev();
	Next();
	EXPECT_EQ(Step(), S::CardTour_10);
	Prev();
	EXPECT_EQ(Step(), S::CardTour_8);

	Finish();
	// The tour ends on its last card, left in the close-up.
	EXPECT_TRUE(CloseUpShown());
	EXPECT_EQ(CloseUpFace(), Face(66));
}

// The tour names each card's player, team and special play; the content must carry them.
TEST_F(EndOfGameLessonsTest, TheTourCardsCarryTheNamesTeamsAndPlaysTheirStepsName)
{
	using Off = OffensivePlay::OffensivePlaySubType;
	using Def = DefensivePlay::DefensivePlaySubType;
	struct Tour {
		TutorialStates step;
		int card;
		std::string team;  // as the text names it; empty: none named
		std::optional<Off> offence;
		std::optional<Def> defence;
	};
	const std::vector<Tour> tour = {
		{S::CardTour_2, 20, "Dallas", Off::Mojo, std::nullopt},
		{S::CardTour_4, 76, "Indianapolis", Off::HailMary, std::nullopt},
		{S::CardTour_6, 75, "Tennessee", Off::NoHuddle, std::nullopt},
		{S::CardTour_11, 89, "", Off::QBSneak, std::nullopt},
		{S::CardTour_13, 66, "Denver", std::nullopt, Def::Pick6},
	};
	const PlayerCardDictionary &cards = table.Cards();
	Open(S::CardTour_1);
	for(const Tour &t : tour)
	{
		SCOPED_TRACE(TutorialStateName(t.step));
		NextUntil(t.step);
		EXPECT_EQ(CloseUpFace(), Face(t.card));
		const PlayerCard &card = cards.GetCard(t.card);
		EXPECT_EQ(Text().rfind(card.cardName + " ", 0), 0u) << Text();
		if(!t.team.empty())
		{
			const std::string printed =
				card.faceTeamName.empty() ? TeamInfo::GetTeamDescription(card.teamId) : card.faceTeamName;
			EXPECT_EQ(printed, t.team);
			EXPECT_NE(Text().find(" of " + t.team + " "), std::string::npos);
		}
		const std::vector<OffensivePlay> &plays = cards.GetOffensivePlays(t.card);
		if(t.offence)
		{
			EXPECT_TRUE(std::any_of(plays.begin(), plays.end(),
				[&t](const OffensivePlay &play) { return play.offensivePlaySubType == *t.offence; }));
		}
		if(t.defence)
		{
			EXPECT_EQ(cards.GetDefensivePlays(t.card).defensivePlaySubType, *t.defence);
		}
	}
	Finish();
}

}  // namespace
}  // namespace gridiron::test
