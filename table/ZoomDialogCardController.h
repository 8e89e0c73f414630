// ZoomDialogCardController.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TweenHandle.h"

#include <memory>

namespace engine {
class CloneMap;
class SceneObject;
}  // namespace engine

namespace gridiron {

class PlayerCardDictionary;

// One slot of the card chooser: a picture of one card, face or back, that a press enlarges
// and lifts or brings back, and a control turns upside down. Hiding the slot (also with the
// whole chooser) finishes its animations and brings it back to its size, unzoomed.
class ZoomDialogCardController final : public engine::Component {
public:
	static constexpr float kZoomScale = 1.4f;
	static constexpr float kZoomHeight = 56.f;

	// Showing: the card's face or the dictionary's back shows the slot; hiding leaves it face
	// down. ShowFace throws std::out_of_range for an id the dictionary does not know.
	void ShowFace();
	void ShowBack();
	void HideCard();

	// The press on the card toggles the zoom; the turn control turns it by 180 degrees.
	void FingerDown();
	void ZoomIn();
	void ZoomOut();
	void Rotate();

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const engine::CloneMap &map) override;

	int cardId = 0;
	bool isFaceUp = false;
	bool movementEnabled = false;  // carried along from the table card; nothing reads it
	// Not a scene component: whoever builds the table sets it.
	const PlayerCardDictionary *playerCardDictionary = nullptr;
	engine::Ref<engine::SceneObject> zoomInIcon;
	engine::Ref<engine::SceneObject> zoomOutIcon;
	bool zoomed = false;
	engine::TweenHandle scaleTween;
	engine::TweenHandle moveTween;
	engine::TweenHandle rotateTween;
	float rotateDuration = 0.5f;
	float scaleDuration = 1.f;
	float moveDuration = 1.f;

protected:
	void OnHidden() override;

private:
	void ShowPicture(const std::string &texture);
	void SetIcons(bool zoomInShown);
};

}  // namespace gridiron
