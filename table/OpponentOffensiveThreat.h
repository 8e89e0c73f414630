// OpponentOffensiveThreat.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec3.h"

#include <memory>

namespace engine {
class Finger;
}  // namespace engine

namespace gridiron {

class GameControl;
class PlayerCardDictionary;

// The offensive threat on the table: the top card of the offence's in-play pile, face up, that
// the team to move must answer. A tap on it (not one that began over the UI) opens the card
// chooser on it; it asks no dialog whether taps are blocked. Without a card it is hidden, and
// each new card also takes down the pass-too-long and clutch warnings of the previous one.
// Shown, it lies right over that card on its pile (a hair nearer the viewer), so that the
// table never shows the same card twice; a card on no pile's top leaves it at its own place.
class OpponentOffensiveThreat final : public engine::Component {
public:
	// Shows the card's face (ids above 0) or hides the card.
	void SetCard(int cardId);
	// Opens the chooser on the threat.
	void Zoom();
	// The tap handler.
	void OnFingerTap(engine::Finger &finger);

	std::unique_ptr<Component> Clone() const override;

	// Where a threat card showing cardId lies: right over the in-play pile whose top card it
	// is, or at home when no pile's top card is.
	static engine::Vec3 PlaceOver(const GameControl *control, int cardId, engine::Vec3 home);

	// Not a scene component: whoever builds the table sets it.
	const PlayerCardDictionary *playerDictionary = nullptr;
	int cardId = -1;  // -1 for none
	engine::Ref<GameControl> gameControl;

protected:
	void Start() override;
	void OnDestroyed() override;

private:
	// Over the in-play pile whose top card it shows, or at its place in the scene.
	void PlaceOverItsPile();

	int tapSubscription = 0;
	bool placeKnown = false;
	engine::Vec3 homePosition;  // its world position in the scene
};

}  // namespace gridiron
