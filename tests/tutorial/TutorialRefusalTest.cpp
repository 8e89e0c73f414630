// TutorialRefusalTest.cpp
// The refusals of the practice match's first half on the loaded table, with the tutorial
// controller of the scene: each operation of the player that leaves the lesson plan shows the
// refusal notice with its own words, which OK closes; the same move in the second half, or
// outside tutorial mode, is made without a word. Then the recommendation itself: the card
// scrolled into view, enlarged and named, shrunk again when a card is picked up, and shown
// again after a wrong card.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "engine/Finger.h"
#include "engine/FingerSelectable.h"
#include "engine/Text.h"
#include "engine/UIRectArea.h"
#include "table/AudiblePrompt.h"
#include "table/CancelAudibleDialog.h"
#include "table/FieldGoalPrompt.h"
#include "table/InjuryDraftPool.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/TwoPointConversionDialog.h"
#include "table/ZoomDialog.h"
#include "tests/match/MatchTestTable.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialBadPlayNotify.h"
#include "tutorial/TutorialCardPlayNotify.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using Step = TutorialStates;

class RefusalTable {
public:
	RefusalTable(bool tutorialMode, int half, std::optional<std::pair<int, int>> screen = std::nullopt)
		: table({.answered = false, .screen = screen, .throwOnUnhandledFailure = false})
		, control(*table.control)
		, tutorial(table.Get<Tutorial>("GameControl"))
		, dialog(table.Get<TutorialScriptedDialog>("QZUI/TutorialScriptedDialog2"))
		, notice(table.Get<TutorialBadPlayNotify>("QZUI/TutorialBadPlayNotify"))
	{
		tutorial.tutorialEnabled = tutorialMode;
		control.half = half;
		control.activeTeam = Players::Player1;
	}
	// Starts a move on the controller, as a drop or a press starts it, and lets it run a while.
	void Move(engine::Task<> move)
	{
		table.Start(std::move(move), "move");
		table.runner.RunFrames(30);
	}
	void Frames(int count) { table.runner.RunFrames(count); }
	bool NoticeShown() const { return notice.GetObject().IsActiveSelf(); }
	std::string NoticeText() const { return notice.textArea ? notice.textArea->text : ""; }

	MatchTestTable table;
	GameControl &control;
	Tutorial &tutorial;
	TutorialScriptedDialog &dialog;
	TutorialBadPlayNotify &notice;
};

struct RefusalCase {
	const char *operation;
	std::string text;
	std::function<void(RefusalTable &)> wrongMove;
};

// A card of player 1's saved-audible pile, as the audible choices offer it.
DeckCard &SavedPileCard(RefusalTable &t, int cardId)
{
	Deck &pile = t.table.Pile(Players::Player1);
	pile.AddCard(cardId, false);
	return *pile.GetTopCard();
}

const std::vector<RefusalCase> &Cases()
{
	static const std::vector<RefusalCase> cases = {
		{"a card other than the recommended one",
			"That's the wrong card. For now, play only the cards I recommend.",
			[](RefusalTable &t) {
				t.table.DealHand(Players::Player1, {27, 5});
				t.table.DealHand(Players::Player2, {39});
				t.table.Start(t.tutorial.GetTutorialCardPlayRecommendation(), "recommendation");
				t.Frames(5);
				t.Move(t.control.PlayCardFromHand(*t.table.Hand(Players::Player1).GetCardForId(5)));
			}},
		{"accepting an early field goal",
			"We don't want to try for an early field goal here. Let's keep the current drive going.",
			[](RefusalTable &t) {
				t.control.fieldGoalPrompt->GetObject().SetActive(true);
				t.control.fieldGoalPrompt->YesButtonPressed();
				t.Frames(5);
			}},
		{"a defensive audible", "We don't want to play a Defensive Audible here. Just do a normal card play.",
			[](RefusalTable &t) {
				t.table.DealHand(Players::Player1, {5, 27});
				t.Move(t.control.DiscardForDefensiveAudible(*t.table.Hand(Players::Player1).GetCardForId(5)));
			}},
		{"an offensive audible outside the audible lessons",
			"We don't want to play an Offensive Audible here. Just run the play normally.",
			[](RefusalTable &t) {
				t.dialog.currentStep = Step::Section17_2;
				t.control.resolvePlayNotify->OffensiveAudibleButtonPressed();
				t.Frames(5);
			}},
		{"running the play at the drive's last play",
			"This is the last play of our drive. We should call an Offensive Audible here.",
			[](RefusalTable &t) {
				t.dialog.currentStep = Step::Section26_9;
				t.control.resolvePlayNotify->OKButtonPressed();
				t.Frames(5);
			}},
		{"running the play during the audible lesson",
			"Wait until I finish this lesson before running the play.",
			[](RefusalTable &t) {
				t.dialog.currentStep = Step::Section32_4;
				t.control.resolvePlayNotify->OKButtonPressed();
				t.Frames(5);
			}},
		{"the saved audible at the last play",
			"We don't want to use our Saved Audible here. Draw a face down card from our deck instead.",
			[](RefusalTable &t) {
				DeckCard &card = SavedPileCard(t, 26);
				t.Move(t.control.PlayDefensiveAudible(card, &t.table.Pile(Players::Player1).GetObject()));
			}},
		{"the saved audible for an offensive audible",
			"We don't want to use our Saved Audible here. Draw a face down card from our deck instead.",
			[](RefusalTable &t) {
				t.control.activeTeam = Players::Player2;  // player 1 attacks
				DeckCard &card = SavedPileCard(t, 26);
				t.Move(t.control.PlayOffensiveAudible(card, &t.table.Pile(Players::Player1).GetObject()));
			}},
		{"saving another card than the lesson's",
			"That's the wrong card. For now, save the card that I recommended.",
			[](RefusalTable &t) {
				t.control.SetGameState(GameControl::GameStates::Player1ChooseAudible);
				t.table.DealHand(Players::Player1, {26, 5});
				t.Move(t.control.SaveAudibleCard(
					*t.table.Hand(Players::Player1).GetCardForId(5), Players::Player1));
			}},
		{"refusing to save an audible",
			"We don't want to refuse the chance to save an audible card. Save the card that I recommended.",
			[](RefusalTable &t) {
				t.control.SetGameState(GameControl::GameStates::Player1ChooseAudible);
				t.control.audiblePrompt->GetObject().SetActive(true);
				t.control.audiblePrompt->NoButtonPressed();
				t.Frames(5);
			}},
		{"cancelling the offensive audible",
			"This is the last play of our drive. We need to play an Offensive Audible here.",
			[](RefusalTable &t) {
				t.control.cancelAudibleDialog->GetObject().SetActive(true);
				t.control.cancelAudibleDialog->CancelButtonPressed();
				t.Frames(5);
			}},
		{"another injury replacement", "That's not the best replacement. Choose the player I recommended.",
			[](RefusalTable &t) {
				t.control.activeTeam = Players::Player2;  // player 1's offence was hurt
				t.table.Deal(*t.control.injuryDraftPool, {94, 95, 96});
				t.Move(t.control.ResolveInjuryReplacement(*t.control.injuryDraftPool->GetCardForId(94)));
			}},
		{"a two-point run", "Let's just take the single point. It keeps the pressure up on New England.",
			[](RefusalTable &t) {
				t.control.twoPointConversionDialog->GetObject().SetActive(true);
				t.control.twoPointConversionDialog->TwoPointRunButtonPressed();
				t.Frames(5);
			}},
		{"a two-point pass", "Let's just take the single point. It keeps the pressure up on New England.",
			[](RefusalTable &t) {
				t.control.twoPointConversionDialog->GetObject().SetActive(true);
				t.control.twoPointConversionDialog->TwoPointPassButtonPressed();
				t.Frames(5);
			}},
	};
	return cases;
}

TEST(TutorialRefusalTest, TheFirstHalfRefusesEachWrongMoveWithItsOwnWords)
{
	for(const RefusalCase &c : Cases())
	{
		SCOPED_TRACE(c.operation);
		RefusalTable t(true, 1);
		const engine::Vec3 lessonPlace = t.dialog.GetObject().LocalPosition();
		c.wrongMove(t);
		ASSERT_TRUE(t.NoticeShown());
		EXPECT_EQ(t.NoticeText(), c.text);
		EXPECT_FLOAT_EQ(t.dialog.GetObject().LocalPosition().x, lessonPlace.x - Tutorial::kRefusalShift)
			<< "the lesson stands aside";
		t.notice.OkButtonPressed();
		t.Frames(2);
		EXPECT_FALSE(t.NoticeShown());
		EXPECT_FLOAT_EQ(t.dialog.GetObject().LocalPosition().x, lessonPlace.x);
	}
}

TEST(TutorialRefusalTest, TheSecondHalfAndANormalMatchRefuseNothing)
{
	for(const RefusalCase &c : Cases())
		for(const auto &[tutorialMode, half] : {std::pair{true, 2}, std::pair{false, 1}})
		{
			SCOPED_TRACE(std::string(c.operation) + (tutorialMode ? ", second half" : ", normal match"));
			RefusalTable t(tutorialMode, half);
			c.wrongMove(t);
			EXPECT_FALSE(t.NoticeShown());
			EXPECT_EQ(t.table.log.Count("CardDrag.OnDeselect()"), 0);
		}
}

// The refusal notice, shown for a mode it does not know, says nothing.
TEST(TutorialRefusalTest, AModeOutsideTheListHasNoWords)
{
	EXPECT_EQ(TutorialBadPlayNotify::Text(static_cast<TutorialHooks::BadPlay>(13)), "");
	EXPECT_EQ(TutorialBadPlayNotify::Text(TutorialHooks::BadPlay::BadPenalty),
		"We want to take the normal play yardage here rather than just the 10 yards.");
}

// The computer's own moves are never refused: the coach would not try again, and the match
// would wait for it.
TEST(TutorialRefusalTest, TheComputersOwnMovesAreNotRefused)
{
	const std::vector<std::pair<const char *, std::function<void(RefusalTable &)>>> moves = {
		{"its saved audible at the last play",
			[](RefusalTable &t) {
				t.control.activeTeam = Players::Player2;
				Deck &pile = t.table.Pile(Players::Player2);
				pile.AddCard(36, false);
				t.Move(t.control.PlayDefensiveAudible(*pile.GetTopCard(), &pile.GetObject()));
			}},
		{"its injury replacement",
			[](RefusalTable &t) {
				t.control.activeTeam = Players::Player1;  // the computer's offence was hurt
				t.table.Deal(*t.control.injuryDraftPool, {94, 95, 96});
				t.Move(t.control.ResolveInjuryReplacement(*t.control.injuryDraftPool->GetCardForId(94)));
			}},
	};
	for(const auto &[name, move] : moves)
	{
		SCOPED_TRACE(name);
		RefusalTable t(true, 1);
		move(t);
		EXPECT_FALSE(t.NoticeShown());
		EXPECT_EQ(t.table.log.Count("CardDrag.OnDeselect()"), 0);
	}
}

class RecommendationTable : public RefusalTable {
public:
	// The scripted card 27 is dealt first, into the middle of the row, or ninth, to its right end.
	explicit RecommendationTable(
		int half = 1, bool atRightEnd = false, std::optional<std::pair<int, int>> screen = std::nullopt)
		: RefusalTable(true, half, screen)
		, advice(table.Get<TutorialCardPlayNotify>("QZUI/TutorialCardPlayNotify2"))
	{
		if(atRightEnd)
			table.DealHand(Players::Player1, {5, 25, 22, 24, 21, 28, 29, 1, 27, 23});
		else
			table.DealHand(Players::Player1, {27, 5, 25, 22, 24, 21, 28, 29, 1, 23});
		table.DealHand(Players::Player2, {39, 34, 37, 31, 32, 35, 36, 33, 38, 10});
	}
	engine::RoutineHandle Recommend()
	{
		engine::RoutineHandle routine = table.Start(tutorial.GetTutorialCardPlayRecommendation(), "advice");
		Frames(60);
		return routine;
	}
	DeckCard &Card(int id) { return *table.Hand(Players::Player1).GetCardForId(id); }
	float Scale(int id) { return Card(id).GetObject().LocalScale().x; }
	bool AdviceShown() const { return advice.GetObject().IsActiveSelf(); }
	std::string AdviceText() const { return advice.textArea ? advice.textArea->text : ""; }
	std::string Name(int id) const
	{
		std::string name = table.Cards().GetCardName(id);
		for(char &c : name)
			c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
		return name;
	}

	TutorialCardPlayNotify &advice;
};

TEST(TutorialRecommendationTest, TheScriptedCardIsEnlargedNamedAndShrunkWhenACardIsPickedUp)
{
	RecommendationTable t;
	const float before = t.Scale(27);
	const engine::RoutineHandle advice = t.Recommend();
	EXPECT_FALSE(advice.IsDone()) << "the match waits until a card is picked up";
	ASSERT_TRUE(t.AdviceShown());
	EXPECT_EQ(t.AdviceText(), "I recommend playing " + t.Name(27));
	EXPECT_FLOAT_EQ(t.Scale(27), before * 1.2f);
	EXPECT_EQ(t.tutorial.RecommendedCardId(), 27);

	t.tutorial.CloseCardPlayAdvice();  // any card picked up
	t.Frames(2);
	EXPECT_TRUE(advice.IsDone());
	EXPECT_FALSE(t.AdviceShown());
	EXPECT_FLOAT_EQ(t.Scale(27), before * 1.2f * 0.8333333f);
	EXPECT_EQ(t.tutorial.RecommendedCardId(), 27) << "still in force for the card test";

	// The wrong card: refused, then the same card is recommended again once OK is pressed.
	t.Move(t.control.PlayCardFromHand(t.Card(5)));
	ASSERT_TRUE(t.NoticeShown());
	t.notice.OkButtonPressed();
	t.Frames(60);
	EXPECT_TRUE(t.AdviceShown());
	EXPECT_FLOAT_EQ(t.Scale(27), before * 1.2f * 0.8333333f * 1.2f);

	// The recommended card from the chooser, which picks nothing up: the advice closes as well,
	// and the computer answers with its own first scripted card.
	t.Move(t.control.PlayCardFromHand(t.Card(27)));
	t.Frames(300);
	EXPECT_FALSE(t.AdviceShown());
	EXPECT_EQ(t.tutorial.RecommendedCardId(), std::nullopt);
	EXPECT_EQ(t.table.InPlay(Players::Player1).GetTopCardId(), 27);
	EXPECT_EQ(t.table.InPlay(Players::Player2).GetTopCardId(), 39);
}

// A recommended card at the end of a row wider than the window is shown whole once enlarged:
// scrolled to the window's edge at its own size, then grown about its middle, it stuck out.
TEST(TutorialRecommendationTest, ARecommendedCardAtTheRowsEndIsShownWholeOnceEnlarged)
{
	RecommendationTable t(1, true, std::make_pair(1641, 1026));
	PlayerHand &hand = t.table.Hand(Players::Player1);
	ASSERT_TRUE(hand.ShouldDisplaySwipeBar()) << "ten cards scroll in this window";
	ASSERT_EQ(&hand.GetRightmostCard(), &t.Card(27));
	t.Recommend();
	ASSERT_TRUE(t.AdviceShown());
	const engine::UIRectArea card = t.table.QuadScreenArea(t.Card(27).GetObject());
	EXPECT_GE(card.min.x, -0.5f);
	EXPECT_LE(card.max.x, 1641.5f) << "the enlarged card's right edge, in window pixels";
}

// A card let go away from every target goes back to the hand; the recommendation, still in
// force, must come back with it, whichever card was dragged.
TEST(TutorialRecommendationTest, ACardLetGoWithoutAMoveBringsTheRecommendationBack)
{
	RecommendationTable t;
	const float before = t.Scale(27);
	t.Recommend();
	for(int dragged : {27, 5})
	{
		SCOPED_TRACE(dragged);
		auto &selectable = *t.Card(dragged).GetObject().GetComponent<engine::FingerSelectable>();
		selectable.Select(*std::make_shared<engine::Finger>(1, engine::Vec2{}, 0.0, false));
		t.Frames(2);
		EXPECT_FALSE(t.AdviceShown()) << "the pick-up closes it";
		selectable.Deselect();
		t.Frames(60);
		EXPECT_TRUE(t.AdviceShown());
		EXPECT_EQ(t.AdviceText(), "I recommend playing " + t.Name(27));
		EXPECT_NEAR(t.Scale(27), before * 1.2f, 1e-4f);
	}
	EXPECT_EQ(t.tutorial.RecommendedCardId(), 27);

	// A tap opens the zoom window as it lets the card go: the notice waits until it has closed
	// rather than lying over it.
	auto &tapped = *t.Card(5).GetObject().GetComponent<engine::FingerSelectable>();
	tapped.Select(*std::make_shared<engine::Finger>(1, engine::Vec2{}, 0.0, false));
	tapped.Deselect();
	t.table.Hand(Players::Player1).Zoom(5);
	t.Frames(60);
	EXPECT_FALSE(t.AdviceShown());
	ASSERT_TRUE(t.control.zoomDialog->closeButton->Press());
	t.Frames(60);
	EXPECT_TRUE(t.AdviceShown());
	EXPECT_NEAR(t.Scale(27), before * 1.2f, 1e-4f);
}

// The human's script holds ten plays, but the first half asks once more at its last play: that
// request recommends nothing and lets any card be played.
TEST(TutorialRecommendationTest, AnExhaustedScriptRecommendsNothing)
{
	RecommendationTable t;
	for(int play = 0; play < 10; ++play)
	{
		const engine::RoutineHandle advice = t.Recommend();
		ASSERT_TRUE(t.AdviceShown()) << play;
		t.tutorial.CloseCardPlayAdvice();
		t.Frames(2);
		EXPECT_TRUE(advice.IsDone());
	}
	const engine::RoutineHandle last = t.Recommend();
	EXPECT_TRUE(last.IsDone());
	EXPECT_FALSE(t.AdviceShown());
	EXPECT_EQ(t.tutorial.RecommendedCardId(), std::nullopt);
	EXPECT_TRUE(t.tutorial.FitsLessonPlan(TutorialHooks::BadPlay::BadCardPlay, 5));
}

// After the first half the advice is the coach's choice for the human, and any card may be played.
TEST(TutorialRecommendationTest, TheSecondHalfsAdviceIsTheCoachsAndOnlyAdvice)
{
	RecommendationTable t(2);
	t.Recommend();
	ASSERT_TRUE(t.AdviceShown());
	const std::optional<int> advised = t.tutorial.RecommendedCardId();
	ASSERT_TRUE(advised);
	EXPECT_NE(t.AdviceText().find(t.Name(*advised)), std::string::npos) << t.AdviceText();
	const int other = *advised == 5 ? 27 : 5;
	t.Move(t.control.PlayCardFromHand(t.Card(other)));
	EXPECT_FALSE(t.NoticeShown());
	t.Frames(300);
	EXPECT_EQ(t.table.InPlay(Players::Player1).GetTopCardId(), other);
}

}  // namespace
}  // namespace gridiron
