// ZoomDialogSceneTest.cpp
// The chooser's scene file: every reference bound, the slot row long enough for the longest
// row or deck that can be zoomed (a halftime hand: the 20 cards of a team deck and 5 picks),
// slot 0 drawn in front, and its controls bound to their handlers.
#include "table/ZoomDialog.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/LogCapture.h"
#include "engine/QuadRenderer.h"
#include "engine/Text.h"
#include "table/ZoomDialogCardController.h"
#include "tests/table/HandTestScene.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace gridiron::test {
namespace {

// The most slots of a deck whose cards answer taps in the table's scene.
int LargestZoomableDeck()
{
	// The shipped scene is read instead of a number kept here, so a deck that grows past the
	// chooser's row in the content makes the slot check fail.
	std::ifstream file(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content/scenes/GamePlay.json");
	nlohmann::json scene = nlohmann::json::parse(file);
	int largest = 0;
	for(const auto &object : scene["objects"])
		for(const auto &component : object.value("components", nlohmann::json::array()))
		{
			// A component without a type reads as "" and is passed over. The contains checks must
			// come before the lookup, since operator[] on a constant json value is undefined for a
			// missing key.
			const std::string type = component.value("type", "");
			if((type == "TeamDeck" || type == "InPlayDiscards") && component.contains("fields")
				&& component["fields"].contains("cards"))
				largest = std::max(largest, static_cast<int>(component["fields"]["cards"].size()));
		}
	return largest;
}

class ZoomDialogSceneTest : public ScoreboardDialogsScene {
protected:
	ZoomDialogSceneTest()
	{
		Load("dialogs/ZoomDialog");
		chooser = &Get<ZoomDialog>("ZoomCanvas/ZoomDialog");
		// The match controller and the dictionaries are set by hand, so the binding test leaves
		// them out. The dictionary member is built before this body runs, so its address can be
		// handed out here.
		chooser->gameControl = engine::Ref<GameControl>(*control);
		chooser->playerCardDictionary = &dictionary;
		for(const auto &slot : chooser->cards)
			slot->playerCardDictionary = &dictionary;
	}

	engine::LogCapture quiet;
	PlayerCardDictionary dictionary = MakeRowFixtureCards();
	ZoomDialog *chooser = nullptr;
};

TEST_F(ZoomDialogSceneTest, EveryPartIsBoundAndTheRowIsLongEnough)
{
	// A halftime hand needs 25 slots. A deck with more slots raises that bar, and a scene without
	// a matching deck yields 0, which leaves 25 standing.
	constexpr int kHalftimeHand = 20 + 5;
	EXPECT_GE(static_cast<int>(chooser->cards.size()), std::max(kHalftimeHand, LargestZoomableDeck()));
	for(const auto *button : {&chooser->leftButton, &chooser->rightButton, &chooser->playNormalButton,
			&chooser->playDefAudibleButton, &chooser->playOffAudibleButton, &chooser->saveAudibleButton,
			&chooser->draftButton, &chooser->discardButton, &chooser->undoDiscardButton,
			&chooser->injuryReplacementButton, &chooser->closeButton})
	{
		// This has to stop the test on an unbound button, because the next line reads through the
		// reference. A count of 1 rules out both a missing handler and one bound twice.
		ASSERT_TRUE(button->Get() != nullptr);
		EXPECT_EQ((*button)->onClick.size(), 1u) << (*button)->GetObject().GetName();
	}
	ASSERT_NE(chooser->cardCountTxt.Get(), nullptr);
	// Starting one above slot 0's index lets slot 0 pass; after that the indices must fall
	// strictly. Three slots at 2, 1, 0 are compared with 3, 2, 1.
	int previousIndex = chooser->cards[0]->GetObject().GetSiblingIndex() + 1;
	for(const auto &slot : chooser->cards)
	{
		ASSERT_NE(slot.Get(), nullptr);
		EXPECT_NE(slot->zoomInIcon.Get(), nullptr);
		EXPECT_NE(slot->zoomOutIcon.Get(), nullptr);
		EXPECT_LT(slot->GetObject().GetSiblingIndex(), previousIndex) << "slot 0 is drawn last, in front";
		previousIndex = slot->GetObject().GetSiblingIndex();
	}
}

TEST_F(ZoomDialogSceneTest, TheControlsReachTheirHandlers)
{
	engine::SceneObject &deckObject = scene->CreateObject("player1InPlayDiscards");
	deckObject.SetActive(false);
	auto &deck = deckObject.AddComponent<Deck>();
	for(int i = 0; i < 3; ++i)
	{
		engine::SceneObject &slot = deckObject.CreateChild("Slot" + std::to_string(i));
		slot.AddComponent<DeckCard>().cardDictionary = &dictionary;
		slot.AddComponent<engine::QuadRenderer>();
		deck.cards.emplace_back(slot);
	}
	deckObject.SetActive(true);
	for(int id : {4, 5, 6})
		deck.AddCard(id, true);
	// Opening on card 5 turns the deck's 4, 5, 6 into 5, 6, 4, so the right arrow brings 6 to slot
	// 0 and the left arrow brings 5 back.
	chooser->ShowDialog(DeckCardChooser::DialogModes::Other, deck, 5);
	runner.RunFrames(40);
	EXPECT_EQ(chooser->cardCountTxt->text, "Card 1 of 3");
	EXPECT_TRUE(chooser->rightButton->Press());
	EXPECT_EQ(chooser->cardCountTxt->text, "Card 2 of 3");
	EXPECT_EQ(chooser->cards[0]->cardId, 6);
	EXPECT_TRUE(chooser->leftButton->Press());
	EXPECT_EQ(chooser->cards[0]->cardId, 5);

	engine::Button *press = chooser->cards[0]->GetObject().GetComponent<engine::Button>();
	ASSERT_NE(press, nullptr);
	EXPECT_TRUE(press->Press());
	EXPECT_TRUE(chooser->cards[0]->zoomed);

	// The front card is still zoomed at this point, so the last check shows that closing also
	// undoes the zoom.
	EXPECT_TRUE(chooser->closeButton->Press());
	runner.RunFrames(40);
	EXPECT_FALSE(chooser->GetObject().IsActiveSelf());
	EXPECT_FALSE(chooser->cards[0]->zoomed);
}

}  // namespace
}  // namespace gridiron::test
