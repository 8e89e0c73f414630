// DraftDialogsTest.cpp
// The draft's panels: the pick banner's numbering through the phases, a phase notice that
// holds the draft until its OK button, and the discard panel with its count, its blink (also
// when a second discard blinks over the first), its button rules and its confirmation.
#include "table/DraftDiscardsDialog.h"
#include "table/DraftPickNotify.h"
#include "table/PregameDraftPhaseStartNotify.h"

#include "core/HandRows.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RoutineHandle.h"
#include "engine/Text.h"
#include "engine/Wait.h"
#include "table/MatchActions.h"
#include "tests/table/NoticeTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

using Players = GameControl::Players;

// A hand view that only counts its cards.
class DraftCountedHand : public HandRows {
public:
	// The panel needs only a card count from the hand, so both row getters can answer null.
	PlayerHand *GetHandRow() const override { return nullptr; }
	PlayerHand *GetSavedAudibleRow() const override { return nullptr; }
	int GetHandCardCount() const override { return cardCount; }

	// Set by the tests to steer the number on the panel, which is the cards above fifteen: 20
	// cards show 5, 19 show 4 and 18 show 3.
	int cardCount = 0;
};

// The controller's side of the discard panel's button.
class DraftConfirmSpy : public engine::Component, public MatchActions {
public:
	engine::Task<> ResolveDraftDiscards() override
	{
		++confirmations;
		co_return;
	}

	int confirmations = 0;
};

class DraftDialogsTest : public NoticeTestScene {
protected:
	DraftDialogsTest()
	{
		// The game control is given the hands' addresses, so a test changes what the panel counts
		// just by setting cardCount.
		gameControl.player1HandManager = &hand1;
		gameControl.player2HandManager = &hand2;
		// Against the AI, Player 1 is the human, which is why only that team gets to see the
		// discard button.
		gameControl.gameType = GameControl::GameType::SoloVsAI;
	}

	// The discard panel as the scene builds it, hidden.
	DraftDiscardsDialog &MakeDiscardsDialog()
	{
		engine::SceneObject &panel =
			MakePanel(*canvasObject, "DraftDiscardsDialog", 500.f, kRest).GetObject();
		DraftDiscardsDialog &dialog = panel.AddComponent<DraftDiscardsDialog>();
		dialog.gameControl = gameControl;
		dialog.infoPanel = panel.AddComponent<engine::Image>();
		dialog.teamNamePanel = panel.CreateChild("TeamNamePanel").AddComponent<engine::Image>();
		dialog.teamNameText = panel.CreateChild("TeamName").AddComponent<engine::Text>();
		dialog.discardCountText = panel.CreateChild("Count").AddComponent<engine::Text>();
		engine::SceneObject &buttonPanel = panel.CreateChild("DiscardButtonPanel");
		dialog.discardButtonPanel = buttonPanel;
		// Made a child of the button panel, so hiding that panel takes the button away with it.
		dialog.discardButton = buttonPanel.CreateChild("DiscardButton").AddComponent<engine::Button>();
		panel.SetActive(false);
		return dialog;
	}

	DraftCountedHand hand1;
	DraftCountedHand hand2;
};

TEST_F(DraftDialogsTest, ThePickBannerCountsFromOneAndOnThroughThePhases)
{
	// Each pair holds the zero-based pick and the total. The second phase goes on from the first:
	// {5, 10} follows {4, 5} and reads 6 of 10. With a single run of ten picks, {0, 10} starts at
	// 1.
	const std::vector<std::pair<std::pair<int, int>, std::string>> cases = {{{0, 5}, "Draft Pick 1 of 5"},
		{{4, 5}, "Draft Pick 5 of 5"}, {{5, 10}, "Draft Pick 6 of 10"}, {{9, 10}, "Draft Pick 10 of 10"},
		{{0, 10}, "Draft Pick 1 of 10"}};
	for(const auto &[counts, text] : cases)
		EXPECT_EQ(DraftPickNotify::GetMessage(counts.first, counts.second), text);

	DraftPickNotify &banner = MakeNotice<DraftPickNotify>("DraftPickNotify");
	banner.messageText = MessageOf(banner);
	// Starting the routine already runs it up to its first wait, so the text and team name can be
	// read without stepping a frame.
	engine::RoutineHandle shown = gameControl.StartRoutine(banner.ShowDialog(Players::Player2, 5, 10));
	EXPECT_TRUE(banner.GetObject().IsActiveSelf());
	EXPECT_EQ(MessageOf(banner).text, "Draft Pick 6 of 10");
	EXPECT_EQ(banner.teamNameText->text, "Pittsburgh");
	// The 2.5 s take in the whole showing, hiding included, so the banner must be inactive as soon
	// as its routine is done.
	EXPECT_EQ(SecondsUntilDone(shown), 2.5);
	EXPECT_FALSE(banner.GetObject().IsActiveSelf());
}

TEST_F(DraftDialogsTest, APhaseNoticeHoldsItsCallerUntilItsOKButton)
{
	engine::SceneObject &panel = canvasObject->CreateChild("PregameDraftPhase1StartNotify");
	PregameDraftPhaseStartNotify &notice = panel.AddComponent<PregameDraftPhaseStartNotify>();
	panel.SetActive(false);
	bool draftBegun = false;
	// The captures live in the lambda object and not in the coroutine's frame. It is therefore
	// kept as a named local that outlives the routine; a temporary lambda would leave them
	// dangling when the wait resumes.
	auto setUp = [&]() -> engine::Task<> {
		notice.ShowDialog();
		co_await engine::Until([&] { return !panel.IsActiveSelf(); });
		draftBegun = true;
	};
	engine::RoutineHandle waiting = gameControl.StartRoutine(setUp());
	EXPECT_TRUE(panel.IsActiveSelf());
	// Two minutes without a press show that the notice has no time limit of its own.
	RunFor(120.);
	EXPECT_FALSE(draftBegun);
	notice.OKButtonPressed();
	EXPECT_FALSE(panel.IsActiveSelf());
	// Hiding the panel does not resume the waiting routine by itself; its condition is tested
	// again on the next frame.
	engine.Step(kFrame);
	EXPECT_TRUE(draftBegun);
	EXPECT_TRUE(waiting.IsDone());
}

TEST_F(DraftDialogsTest, TheDiscardPanelShowsTheTeamItsCountAndAnUnusableButtonOnlyForTheHuman)
{
	DraftDiscardsDialog &dialog = MakeDiscardsDialog();
	struct Case {
		Players team;
		int cards;
		std::string count;
		bool buttonShown;
	};
	for(const Case &c : {Case{Players::Player1, 20, "5", true}, Case{Players::Player2, 18, "3", false}})
	{
		SCOPED_TRACE(c.count);
		// The active team and the hand are set before ShowDialog, which writes the count and
		// settles the button as it starts.
		gameControl.activeTeam = c.team;
		(c.team == Players::Player1 ? hand1 : hand2).cardCount = c.cards;
		// Made usable beforehand, so that the unusable state checked below can only come from
		// ShowDialog.
		dialog.discardButton->interactable = true;
		engine::RoutineHandle shown = gameControl.StartRoutine(dialog.ShowDialog(c.team));
		EXPECT_EQ(dialog.discardCountText->text, c.count);
		EXPECT_EQ(dialog.discardButtonPanel->IsActiveSelf(), c.buttonShown);
		EXPECT_FALSE(dialog.discardButton->interactable);
		EXPECT_EQ(dialog.teamNameText->text, c.team == Players::Player1 ? "San Francisco" : "Pittsburgh");
		EXPECT_EQ(dialog.teamNamePanel->color,
			c.team == Players::Player1 ? (engine::Color{161, 48, 46, 255}) : (engine::Color{22, 16, 5, 255}));
		// The info panel is the team colour with 40 taken off each channel, stopping at 0, and
		// alpha 173: 161, 48, 46 gives 121, 8, 6, while 22, 16, 5 gives 0, 0, 0.
		EXPECT_EQ(dialog.infoPanel->color,
			c.team == Players::Player1 ? (engine::Color{121, 8, 6, 173}) : (engine::Color{0, 0, 0, 173}));
		EXPECT_EQ(SecondsUntilDone(shown), 0.5);  // the fade in
		EXPECT_TRUE(dialog.GetObject().IsActiveSelf());

		// Hiding is a routine as well, and the panel goes inactive only once its half-second fade
		// out is over.
		EXPECT_EQ(SecondsUntilDone(gameControl.StartRoutine(dialog.HideDialog())), 0.5);
		EXPECT_FALSE(dialog.GetObject().IsActiveSelf());
	}
}

TEST_F(DraftDialogsTest, EachCountUpdateRewritesAndBlinksTheNumberEvenOverARunningBlink)
{
	DraftDiscardsDialog &dialog = MakeDiscardsDialog();
	gameControl.activeTeam = Players::Player1;
	hand1.cardCount = 20;
	// The showing is run to its end first, so that the times measured below belong to the blink
	// alone.
	SecondsUntilDone(gameControl.StartRoutine(dialog.ShowDialog(Players::Player1)));
	engine::Text &count = *dialog.discardCountText;

	hand1.cardCount = 19;  // a discard
	engine::RoutineHandle blink = gameControl.StartRoutine(dialog.UpdateDiscardCount());
	EXPECT_EQ(count.text, "4");
	// The blink begins with the number fully transparent, in the same call that rewrites the text
	// and before any frame has passed.
	EXPECT_FLOAT_EQ(count.ColorAlpha(), 0.f);
	// A blink lasts five kBlinkDuration steps; the sixteenth of a second allows for steps that do
	// not end exactly on a frame.
	EXPECT_NEAR(SecondsUntilDone(blink), 5 * DraftDiscardsDialog::kBlinkDuration, 1. / 16.);
	EXPECT_FLOAT_EQ(count.ColorAlpha(), 1.f);

	// A second discard mid-blink, then an undo mid-blink: the number ends fully shown.
	hand1.cardCount = 18;
	engine::RoutineHandle first = gameControl.StartRoutine(dialog.UpdateDiscardCount());
	RunFor(0.5);
	// Proves that the first blink is still under way; without that the second would not overlap
	// it.
	EXPECT_LT(count.ColorAlpha(), 1.f);
	hand1.cardCount = 19;
	engine::RoutineHandle second = gameControl.StartRoutine(dialog.UpdateDiscardCount());
	EXPECT_EQ(count.text, "4");
	// Long enough for both blinks to finish. Their last writes must leave the number opaque,
	// whichever routine ends later, or it would stay faded until the next update.
	RunFor(3.);
	EXPECT_TRUE(first.IsDone());
	EXPECT_TRUE(second.IsDone());
	EXPECT_FLOAT_EQ(count.ColorAlpha(), 1.f);
}

TEST_F(DraftDialogsTest, TheDiscardButtonConfirmsOnceThroughTheMatchController)
{
	// Added to the GameControl's own object, where the panel's confirmation reaches it.
	DraftConfirmSpy &spy = gameControl.GetObject().AddComponent<DraftConfirmSpy>();
	DraftDiscardsDialog &dialog = MakeDiscardsDialog();
	gameControl.activeTeam = Players::Player1;
	// Fifteen cards mean nothing is left to discard, yet the button still starts unusable: the
	// panel waits for SetDiscardButtonUsable and does not decide from the count.
	hand1.cardCount = 15;
	SecondsUntilDone(gameControl.StartRoutine(dialog.ShowDialog(Players::Player1)));
	engine::Button &button = *dialog.discardButton;
	// This panel is built in code, so the click binding that the content file would supply is made
	// by hand.
	button.AddClickHandler([&dialog] { dialog.DiscardButtonPressed(); });
	EXPECT_FALSE(button.Press());  // unusable until the controller allows it
	dialog.SetDiscardButtonUsable(true);
	EXPECT_TRUE(button.Press());
	EXPECT_EQ(spy.confirmations, 1);
	// Confirming turns the button off, so the second press is refused and the count stays at one.
	EXPECT_FALSE(button.interactable);
	EXPECT_FALSE(button.Press());
	EXPECT_EQ(spy.confirmations, 1);
}

}  // namespace
}  // namespace gridiron::test
