// DialogSteps.h
#pragma once

#include "core/GameControl.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

// The steps that the staged dialogs of field goals, penalties, injuries and two-point tries
// share beyond the bonus notices' ones: a panel's own background, a button's usability, the
// fade of a group or of a mark from transparent, and the chance as the dialogs write it.
class DialogSteps {
public:
	// The image on the panel's own object takes the colour.
	static void SetOwnColor(const engine::Ref<engine::SceneObject> &panel, engine::Color color);
	static void SetInteractable(const engine::Ref<engine::Button> &button, bool interactable);
	// Moves the object along its local x at once (a refused press moves its dialog aside).
	static void ShiftX(engine::SceneObject &object, float dx);
	// The team's background colour.
	static engine::Color TeamColor(const GameControl &control, GameControl::Players team);

	// Shows the object and fades its group alpha (or its image's material alpha) from 0 back to
	// what it was.
	static engine::Task<> FadeInGroup(engine::Ref<engine::SceneObject> panel, double duration);
	static engine::Task<> FadeInMark(engine::Ref<engine::SceneObject> mark, double duration);
	// A notice's reveal, cut short once the notice has been closed (a tween on a hidden panel
	// would never end); answers whether it was.
	static engine::Task<bool> StageUnlessClosed(
		engine::Task<> stage, engine::Ref<engine::SceneObject> notice);
	static engine::Task<> Pause(double seconds);

	// The penalty dialogs' staged build-up after their slide in: a pause, the action card's
	// mark fading in, a pause, then each panel sliding in by its offset after a pause.
	struct StagedPanel {
		engine::Ref<engine::SceneObject> panel;
		float offset = 0.f;
	};
	static engine::Task<> RevealPanels(engine::Ref<engine::SceneObject> mark, std::vector<StagedPanel> panels,
		double pause, double slide, double fade);

	// A percent with at most one decimal ("66.7", "50").
	static std::string FormatChance(float chance);
};

}  // namespace gridiron
