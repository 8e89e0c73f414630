// DeckTestScene.h
// The small table the deck tests play on: an engine with a scripted random source and a
// memory store, a match controller that hosts the long routines, decks built in code with
// slots that carry a card, a quad and a flight, a recording row, sound player, UI root and
// card chooser, and a few fixture cards. The deck object names are the ones proposed for the
// match table, fixed here once.
#pragma once

#include "core/CardRow.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/DeckCardChooser.h"
#include "core/DeckSoundPlayer.h"
#include "core/DeckUIRoot.h"
#include "core/GameControl.h"
#include "core/ObjectAnimator.h"
#include "core/PlayerCard.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/QuadRenderer.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScriptedRandom.h"
#include "engine/Task.h"
#include "engine/Vec3.h"
#include "tests/core/DeckFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

inline void PrintTo(const Vec3 &v, std::ostream *out)
{
	*out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace engine

namespace gridiron::test {

// The scene-object names of the table's decks and piles; they prefix the stored keys.
namespace deckNames {
inline constexpr const char *kActionDeck = "actionDeck";
inline constexpr const char *kActionDeckDiscards = "actionDeckDiscards";
inline constexpr const char *kPlayDeck = "playDeck";
inline constexpr const char *kPlayer1Deck = "player1Deck";
inline constexpr const char *kPlayer2Deck = "player2Deck";
inline constexpr const char *kPlayer1InPlayDiscards = "player1InPlayDiscards";
inline constexpr const char *kPlayer2InPlayDiscards = "player2InPlayDiscards";
inline constexpr const char *kPlayer1Discards = "player1Discards";
inline constexpr const char *kPlayer2Discards = "player2Discards";
inline constexpr const char *kPlayer1SavedAudibleDeck = "player1SavedAudibleDeck";
inline constexpr const char *kPlayer2SavedAudibleDeck = "player2SavedAudibleDeck";
inline constexpr const char *kInjuredPlayerDeck = "injuredPlayerDeck";
}  // namespace deckNames

// A hand row that records the deals it receives; each deal ends at once.
class RecordingRow : public CardRow {
public:
	struct Deal {
		std::vector<int> ids;
		bool sorted = false;
		bool animate = false;
		bool showFaceUp = false;
		double time = 0.;
	};

	engine::Task<> ReceiveDeal(std::vector<int> cardIds, bool animate, bool showFaceUp) override
	{
		deals.push_back({std::move(cardIds), false, animate, showFaceUp, GetEngine().Now()});
		co_return;
	}
	engine::Task<> ReceiveDealSorted(std::vector<int> cardIds, bool showFaceUp, bool animate) override
	{
		deals.push_back({std::move(cardIds), true, animate, showFaceUp, GetEngine().Now()});
		co_return;
	}
	bool IsZoomEnabled() const override { return zoomEnabled; }
	void Zoom(int selectedCardId) override { zoomed.push_back(selectedCardId); }

	std::vector<Deal> deals;
	std::vector<int> zoomed;
	bool zoomEnabled = true;
};

class CountingSound : public engine::Component, public DeckSoundPlayer {
public:
	void PlayCardDropSound() override { ++drops; }

	int drops = 0;
};

class SwitchableUIRoot : public engine::Component, public DeckUIRoot {
public:
	bool IsUIDialogActive() const override { return dialogActive; }

	bool dialogActive = false;
};

class RecordingChooser : public engine::Component, public DeckCardChooser {
public:
	struct Call {
		DialogModes mode;
		const Deck *deck;
		int cardId;
	};

	void ShowDialog(DialogModes mode, Deck &deck, int selectedCardId) override
	{
		calls.push_back({mode, &deck, selectedCardId});
	}

	std::vector<Call> calls;
};

class DeckTestScene : public testing::Test {
protected:
	DeckTestScene()
		: engine(random)
		, table(Scene().CreateObject("Table"))
		, control(table.AddComponent<GameControl>())
		, sound(Scene().CreateObject("SoundAudio").AddComponent<CountingSound>())
		, uiRoot(Scene().CreateObject("QZUI").AddComponent<SwitchableUIRoot>())
		, cards(MakeFixtureCards())
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
	}

	engine::Scene &Scene() { return engine.Scenes().ActiveScene(); }

	// A deck of the kind with `slots` slots of the card kind, spaced one unit apart along x,
	// wired to the controller, the sound player and the UI root. The deck object is shown only
	// once its slots are set, so that its creation hides them.
	template <class DeckKind = Deck, class CardKind = DeckCard>
	DeckKind &MakeDeck(const std::string &name, int slots, engine::Vec3 position = {})
	{
		auto &deck = MakeHiddenDeck<DeckKind, CardKind>(Scene(), name, slots, position, cards, control);
		deck.soundAudio = sound.GetObject();
		deck.qzUI = uiRoot.GetObject();
		deck.GetObject().SetActive(true);
		return deck;
	}

	// A row object under the table's scene root.
	RecordingRow &MakeRow(const std::string &name)
	{
		return Scene().CreateObject(name).AddComponent<RecordingRow>();
	}

	// Slot states, bottom first.
	static std::vector<bool> Shown(const Deck &deck)
	{
		std::vector<bool> shown;
		for(const auto &slot : deck.cards)
			shown.push_back(slot->IsActiveSelf());
		return shown;
	}
	static std::vector<int> ShownIds(const Deck &deck)
	{
		std::vector<int> ids;
		for(int i = 0; i < static_cast<int>(deck.cards.size()); ++i)
			if(deck.cards[static_cast<std::size_t>(i)]->IsActiveSelf())
				ids.push_back(deck.GetCardAt(i).cardId);
		return ids;
	}
	// Shows exactly the given slots with the given ids (face down), leaving the count alone.
	static void ShowSlots(Deck &deck, const std::vector<std::pair<int, int>> &slotIds)
	{
		for(const auto &[slot, id] : slotIds)
		{
			deck.GetCardAt(slot).cardId = id;
			deck.GetCardAt(slot).ShowBack();
		}
	}

	void Step(int frames = 1, double dt = 1. / 60.)
	{
		for(int i = 0; i < frames; ++i)
			engine.Step(dt);
	}
	// Steps until the routine is done, within a budget; returns the frames stepped.
	int StepUntilDone(const engine::RoutineHandle &handle, double dt = 1. / 60., int budget = 2000)
	{
		return test::StepUntilDone(engine, handle, dt, budget);
	}

	engine::ScriptedRandom random{};
	engine::Engine engine;
	engine::SceneObject &table;
	GameControl &control;
	CountingSound &sound;
	SwitchableUIRoot &uiRoot;
	PlayerCardDictionary cards;
};

}  // namespace gridiron::test
