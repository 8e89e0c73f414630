// BonusYardageStages.h
#pragma once

#include "core/PlayerCard.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

class GameControl;

// The steps that the two bonus notices share: colouring and labelling their text panels, the
// slide of a panel in from the left, the fade of the action card's mark, and the notice's
// own slide in and out.
class BonusYardageStages {
public:
	// How far, in canvas units, the text panels and the action card slide in from the left.
	static constexpr float kPanelSlide = 340.f;
	static constexpr float kCardSlide = 1500.f;

	// A text panel's first child carries its background; its label lies among its children.
	static void SetPanelColor(const engine::Ref<engine::SceneObject> &panel, engine::Color color);
	static void SetPanelText(const engine::Ref<engine::SceneObject> &panel, const std::string &text);
	static void SetShown(const engine::Ref<engine::SceneObject> &object, bool shown);
	static void SetShown(const engine::Ref<engine::Image> &image, bool shown);
	// The offence's team colour.
	static engine::Color OffenceColor(const GameControl &control);

	// Shows the panel and brings it from `distance` units left of its place back to it.
	static engine::Task<> SlideInFromLeft(
		engine::Ref<engine::SceneObject> panel, float distance, double duration);
	// Shows the mark for the play type (pass for a pass, run otherwise) and fades it in from
	// transparent to its own alpha.
	static engine::Task<> FadeHighlighter(engine::Ref<engine::Image> runMark,
		engine::Ref<engine::Image> passMark, PlayerCard::PlayType playType, double duration);
	// The notice's own slides: in, waited for; out on the match controller, waited for.
	static engine::Task<> SlideNoticeIn(engine::Ref<engine::SceneObject> notice);
	static engine::Task<> SlideNoticeOut(
		engine::Ref<engine::SceneObject> notice, engine::Ref<GameControl> control);
};

}  // namespace gridiron
