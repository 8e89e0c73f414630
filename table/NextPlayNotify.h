// NextPlayNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"
#include "engine/Vec3.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

class NextPlayReadings;
class PlayerCardDictionary;

// The drop-down strip before each play, in the offence's colour: the down and the yards to
// go, then, dropping out under it one after another, what the offence is showing, the type of
// its last play and the field-goal chance; in overtime which matchup is being resolved. It
// closes itself after a pause, or sooner when the player taps it or beside it. Its routines
// run on the match controller's object, so hiding the strip never stops the routine that
// shows it; one close at a time is let through, so a close by the player followed by the
// automatic one still leaves the strip back at its place.
class NextPlayNotify final : public engine::Component {
public:
	using Players = GameControl::Players;

	// Showing: ends once the strip's own hide routine has been started.
	engine::Task<> ShowDialog();
	// Closing early (the strip's button and the background beside it).
	void HideDialog();
	void OKButtonPressed();

	// "1st" to "4th" for an in-play pile of 1 to 4 cards, else empty.
	static std::string GetDownStr(int inPlayDiscardsCount);
	// A chance in percent with at most one decimal digit ("62.5", "50").
	static std::string FormatChance(float chance);

	// The holder object of a sub-panel (what is shown, hidden and moved).
	static engine::SceneObject *Holder(const engine::Ref<engine::SceneObject> &panel);

	engine::Ref<GameControl> gameControl;
	const PlayerCardDictionary *playerDictionary = nullptr;  // set with the match controller
	const NextPlayReadings *readings = nullptr;              // none: no threat shown, no chance
	engine::Ref<engine::SceneObject> downAndYardsPanel;
	engine::Ref<engine::SceneObject> offenseShowingPanel;
	engine::Ref<engine::SceneObject> lastPlayPanel;
	engine::Ref<engine::SceneObject> fGChancePanel;
	engine::Ref<engine::SceneObject> overtimePanel;
	engine::Vec3 originalPosition;
	float dropDownOpenTime = 0.5f;
	float dropDownCloseTime = 0.25f;
	float dialogPauseTime = 0.5f;

	// The drop of the first shown sub-panel, and what each further one adds.
	static constexpr float kFirstDrop = 105.f;
	static constexpr float kDropStep = 74.f;

private:
	// The fold-up and slide-out.
	engine::Task<> HideDialogRoutine();
	void StartHide();

	// A close has been started since the last showing.
	bool closing = false;
	engine::TweenHandle drop;
};

}  // namespace gridiron
