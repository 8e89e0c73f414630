// DeckFixture.h
// What the deck tests' and the row tests' small tables share: fixture player cards, decks
// built in code, and stepping a routine to its end.
#pragma once

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/ObjectAnimator.h"
#include "core/PlayerCard.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Engine.h"
#include "engine/QuadRenderer.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Vec3.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {

// Fixture player cards from id 1 (ten unless told): id i is "Player i" with face "Face<i>", of
// Dallas, each then given what `adjust` sets; the backs are "Back" and "SolitaireBack".
inline PlayerCardDictionary MakeFixtureCards(
	int count = 10, const std::function<void(PlayerCard &)> &adjust = {})
{
	std::vector<PlayerCard> cards;
	for(int id = 1; id <= count; ++id)
	{
		PlayerCard card;
		card.cardId = id;
		card.cardName = "Player " + std::to_string(id);
		card.face = "Face" + std::to_string(id);
		card.teamId = TeamInfo::Teams::Dallas;
		if(adjust)
			adjust(card);
		cards.push_back(card);
	}
	PlayerCardDictionary dictionary(std::move(cards));
	dictionary.back = "Back";
	dictionary.solitaireBack = "SolitaireBack";
	return dictionary;
}

// A deck of the kind under the scene root with `slots` slots of the card kind, spaced one
// unit apart along x, each with a quad and a flight, reading the cards and wired to the
// controller. The deck object is left hidden: the caller wires the rest and then shows it,
// so that its creation hides the slots.
template <class DeckKind = Deck, class CardKind = DeckCard>
DeckKind &MakeHiddenDeck(engine::Scene &scene, const std::string &name, int slots, engine::Vec3 position,
	const PlayerCardDictionary &cards, GameControl &control)
{
	engine::SceneObject &object = scene.CreateObject(name);
	object.SetActive(false);
	object.SetLocalPosition(position);
	auto &deck = object.AddComponent<DeckKind>();
	for(int i = 0; i < slots; ++i)
	{
		engine::SceneObject &slot = object.CreateChild(name + "Slot" + std::to_string(i));
		slot.SetLocalPosition({static_cast<float>(i), 0.f, 0.f});
		slot.AddComponent<CardKind>().cardDictionary = &cards;
		slot.AddComponent<engine::QuadRenderer>();
		slot.AddComponent<ObjectAnimator>();
		deck.cards.emplace_back(slot);
	}
	deck.gameControl = control;
	return deck;
}

// Steps until the routine is done, within a budget of frames; returns the frames stepped.
inline int StepUntilDone(engine::Engine &engine, const engine::RoutineHandle &handle, double dt, int budget)
{
	int frames = 0;
	while(!handle.IsDone() && frames < budget)
	{
		engine.Step(dt);
		++frames;
	}
	EXPECT_TRUE(handle.IsDone()) << "routine still running after " << budget << " frames";
	return frames;
}

}  // namespace gridiron::test
