// SimTestTable.h
// The GamePlay table loaded headless for the driver's tests, with its match controller (the
// scene's own, or one added as the rows' host while the scene has none) and the shipped
// player cards on the rows.
#pragma once

#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/CardContentLoader.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "table/PlayerHand.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {

// Loads the GamePlay scene into an engine with an in-memory store and gives tests short ways to
// step it, look up objects and deal cards. The constructor ends with control set: the scene's own
// GameControl if it has one, otherwise a new one, which is then wired by hand to the hands and
// decks under the scene's roots. Only in that second case are content, players and actions filled.
// The rows and decks then hold pointers to those members, so a table must stay where it was built.
// Lookups throw instead of returning null, which ends the test at the wrong path.
class SimTestTable {
public:
	SimTestTable()
	{
		// Set before the scene loads, so that it already holds during the load and the two frames
		// stepped below.
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		Step(2);
		engine::SceneObject &object = Object("GameControl");
		control = object.GetComponent<GameControl>();
		if(control)
			return;
		// A table without its wiring yet: the rows' host and the cards, as the match set-up gives them.
		control = &object.AddComponent<GameControl>();
		content = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
		players = CardContentLoader::MakePlayerCardDictionary(content);
		actions = CardContentLoader::MakeActionCardDictionary(content);
		for(int i = 0; i < Scene().RootCount(); ++i)
		{
			for(PlayerHand *row : Scene().GetRoot(i).GetComponentsInChildren<PlayerHand>(true))
			{
				row->gameControl = *control;
				row->playerDictionary = &players;
			}
			for(Deck *deck : Scene().GetRoot(i).GetComponentsInChildren<Deck>(true))
			{
				deck->gameControl = *control;
				const bool actionCards =
					dynamic_cast<ActionDeck *>(deck) || dynamic_cast<ActionDeckDiscards *>(deck);
				// The two dictionaries are different classes, so one side is cast to the common
				// base to give the conditional a single type.
				deck->SetCardDictionary(
					actionCards ? static_cast<const CardDictionary *>(&actions) : &players);
			}
		}
	}

	void Step(int frames)
	{
		for(int i = 0; i < frames; ++i)
			engine.Step(1. / 60.);
	}
	engine::Scene &Scene() { return engine.Scenes().ActiveScene(); }
	engine::SceneObject &Object(const std::string &path)
	{
		engine::SceneObject *object = engine.Scenes().FindObject(path, true);
		if(!object)
			throw std::runtime_error("the table has no " + path);
		return *object;
	}
	template <class T>
	T &Get(const std::string &path)
	{
		T *component = Object(path).GetComponent<T>();
		if(!component)
			throw std::runtime_error(path + " lacks the component");
		return *component;
	}
	PlayerHand &Hand1() { return Get<PlayerHand>("player1HandManager/player1HandGroup/player1Hand"); }
	// The routine has to finish within one frame. The assertion returns from Deal alone, so the
	// calling test carries on after a failure.
	void Deal(PlayerHand &row, std::vector<int> ids)
	{
		engine::RoutineHandle deal =
			control->StartRoutine(row.ReceiveDeal(std::move(ids), false, true), "deal");
		Step(1);
		ASSERT_TRUE(deal.IsDone());
	}

	// Declared before the engine, so it is constructed first and outlives the engine's
	// destruction.
	engine::LogCapture quietLog;
	engine::Engine engine;
	GameControl *control = nullptr;
	CardContent content;
	PlayerCardDictionary players;
	ActionCardDictionary actions;
};

}  // namespace gridiron
