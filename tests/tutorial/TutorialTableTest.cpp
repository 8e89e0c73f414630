// TutorialTableTest.cpp
// The tutorial on the match table as GamePlay.json builds it: the controller on the match
// controller's object, where the match and the table find it; the lesson dialog and the
// recommendation notice hidden under the UI root, which lets cards be dragged while they show;
// the dialog wired to the controller, the scoreboard, the coin toss and the dialogs whose
// controls it switches; its Next and Prev bound; and normal play switching the real table.
#include "core/Deck.h"
#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "table/CancelAudibleDialog.h"
#include "table/InjuryNotify.h"
#include "table/QZUI.h"
#include "table/ResolvePlayNotify.h"
#include "tests/match/LoadedMatchTable.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace gridiron::test {
namespace {

class TutorialTableTest : public testing::Test {
protected:
	engine::SceneObject &Object(const std::string &path) { return table.Object(path); }
	template <class T>
	T &Get(const std::string &path)
	{
		return table.Get<T>(path);
	}

	LoadedMatchTable table;
};

TEST_F(TutorialTableTest, TheDialogAndTheNoticeSitHiddenUnderTheUIRootAndWired)
{
	engine::SceneObject &panel = Object("QZUI/TutorialScriptedDialog2");
	engine::SceneObject &notice = Object("QZUI/TutorialCardPlayNotify2");
	EXPECT_FALSE(panel.IsActiveSelf());
	EXPECT_FALSE(notice.IsActiveSelf());
	auto &dialog = Get<TutorialScriptedDialog>("QZUI/TutorialScriptedDialog2");
	EXPECT_EQ(dialog.gameControl.Get(), &Get<GameControl>("GameControl"));
	// The match and the table find the tutorial on the controller's object, wired to the dialog.
	auto &tutorial = Get<Tutorial>("GameControl");
	EXPECT_EQ(&MatchTutorial::Of(&Get<GameControl>("GameControl")), &tutorial);
	EXPECT_EQ(&TutorialHooks::Of(&Get<GameControl>("GameControl")), &tutorial);
	EXPECT_EQ(tutorial.tutorialScriptedDialog.Get(), &dialog);
	EXPECT_EQ(tutorial.gameControl.Get(), &Get<GameControl>("GameControl"));
	EXPECT_FALSE(tutorial.IsTutorialEnabled());
	EXPECT_EQ(dialog.scoreboard.Get(), &Object("TableCanvas/Scoreboard"));
	EXPECT_EQ(dialog.coinFlipGoFirstDialog.Get(), &Object("QZUI/CoinFlipGoFirst"));
	EXPECT_EQ(dialog.coinTossImagePanel.Get(), &Object("QZUI/CoinFlipGoFirst/ResultImage"));
	EXPECT_EQ(dialog.coinTossGoFirstInSecondHalfButton.Get(),
		&Get<engine::Button>("QZUI/CoinFlipGoFirst/SecondHalfButton"));
	EXPECT_EQ(dialog.resolvePlayNotify.Get(), &Get<ResolvePlayNotify>("QZUI/ResolvePlayNotify"));
	EXPECT_EQ(dialog.cancelAudibleDialog.Get(), &Get<CancelAudibleDialog>("QZUI/CancelAudibleDialog"));
	EXPECT_EQ(dialog.injuryNotify.Get(), &Get<InjuryNotify>("QZUI/InjuryNotify"));
	for(const void *reference : {static_cast<const void *>(dialog.noPenaltyNotify.Get()),
			static_cast<const void *>(dialog.penaltyDefenseDialog.Get()),
			static_cast<const void *>(dialog.twoPointConversionDialog.Get()),
			static_cast<const void *>(dialog.zoomDialog.Get()),
			static_cast<const void *>(dialog.textPanel.Get()),
			static_cast<const void *>(dialog.buttonPanel.Get()),
			static_cast<const void *>(dialog.cardCloseupImage.Get()),
			static_cast<const void *>(dialog.cardCloseUpPanel.Get()),
			static_cast<const void *>(dialog.tutorialText.Get())})
		EXPECT_NE(reference, nullptr);

	// Next and Prev move the lesson's step, and each sits in a holder of its own.
	dialog.currentStep = TutorialStates::Section7_2;
	dialog.nextButton->interactable = true;
	dialog.prevButton->interactable = true;
	panel.SetActive(true);
	ASSERT_TRUE(dialog.nextButton->Press());
	EXPECT_EQ(dialog.currentStep, TutorialStates::Section7_3);
	ASSERT_TRUE(dialog.prevButton->Press());
	ASSERT_TRUE(dialog.prevButton->Press());
	EXPECT_EQ(dialog.currentStep, TutorialStates::Section7_1);
	EXPECT_TRUE(dialog.lastMoveWasRewind);
	EXPECT_NE(dialog.nextButton->GetObject().GetParent(), dialog.buttonPanel.Get());
	EXPECT_NE(dialog.nextButton->GetObject().GetParent(), dialog.prevButton->GetObject().GetParent());

	// Cards can still be dragged and tapped while the lesson and the recommendation show.
	notice.SetActive(true);
	EXPECT_FALSE(Get<QZUI>("QZUI").IsUIDialogActive());
}

TEST_F(TutorialTableTest, NormalPlaySwitchesPlayerOnesDecksAndTheDialogsControlsOfTheTable)
{
	auto &dialog = Get<TutorialScriptedDialog>("QZUI/TutorialScriptedDialog2");
	auto &teamDeck = Get<Deck>("player1Deck");
	auto &savedAudible = Get<Deck>("player1SavedAudibleDeck");
	auto &otherDeck = Get<Deck>("player2Deck");
	auto &resolvePlay = Get<ResolvePlayNotify>("QZUI/ResolvePlayNotify");
	ASSERT_TRUE(teamDeck.zoomEnabled && savedAudible.zoomEnabled);

	dialog.DisableNormalPlay();
	EXPECT_FALSE(teamDeck.zoomEnabled);
	EXPECT_FALSE(savedAudible.zoomEnabled);
	EXPECT_TRUE(otherDeck.zoomEnabled);
	EXPECT_FALSE(resolvePlay.runPlayButton->interactable);
	EXPECT_FALSE(resolvePlay.continueButton->interactable);
	EXPECT_FALSE(resolvePlay.offensiveAudibleButton->interactable);
	EXPECT_FALSE(dialog.cancelAudibleDialog->cancelButton->interactable);
	EXPECT_FALSE(dialog.injuryNotify->okButton->interactable);

	dialog.EnableNormalPlay();
	EXPECT_TRUE(teamDeck.zoomEnabled);
	EXPECT_TRUE(savedAudible.zoomEnabled);
	EXPECT_TRUE(resolvePlay.runPlayButton->interactable);
	EXPECT_TRUE(resolvePlay.continueButton->interactable);
	EXPECT_TRUE(dialog.cancelAudibleDialog->cancelButton->interactable);
	EXPECT_TRUE(dialog.injuryNotify->okButton->interactable);
	// The play-resolution dialog is not up, so its audible button is left off.
	EXPECT_FALSE(resolvePlay.offensiveAudibleButton->interactable);
}

}  // namespace
}  // namespace gridiron::test
