// DeckCard.h
#pragma once

#include "engine/Component.h"
#include "engine/ComponentRegistryBuilder.h"
#include "engine/OwnComponent.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"
#include "engine/Vec3.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Finger;
class QuadRenderer;
}  // namespace engine

namespace gridiron {

class CardDictionary;
class ObjectAnimator;

// One card object on the table: a slot of a deck, or a card of a hand row. It carries the
// card id it shows and whether its face is up, puts the face or the back on the object's
// quad, masks it, switches its dragging on and off (only ever while movement is allowed),
// answers taps by opening the card chooser of its deck or row, and saves itself under a key
// prefix. Showing a face or a back shows the object; hiding the card hides it and leaves
// cardId and display as they were.
//
// The stored keys are a fixed format: the last of the five, "_movementEnabled", holds the
// face-up flag, and restoring takes the face from it alone; movementEnabled itself is never
// stored. cardDictionary is a plain pointer because the dictionaries are not scene
// components: whoever builds the table sets it (Deck::SetCardDictionary for a deck's slots).
class DeckCard : public engine::Component {
public:
	enum class DisplayType { Back = 0, Face = 1 };

	// Seconds of AnimateToPosition.
	static constexpr double dealDuration = 0.6;

	// The scene names of DisplayType.
	static const engine::EnumNames<DisplayType> &DisplayTypeNames();
	// The fields the scene sets, for the registrations of DeckCard and its kinds.
	template <class T>
	static void DescribeFields(engine::ComponentRegistryBuilder<T> &type)
	{
		type.Field("cardId", &DeckCard::cardId)
			.Field("isFaceUp", &DeckCard::isFaceUp)
			.Field("display", &DeckCard::display, DisplayTypeNames())
			.Field("movementAllowed", &DeckCard::movementAllowed)
			.Field("movementEnabled", &DeckCard::movementEnabled);
	}

	// Showing. Both throw std::logic_error without a card dictionary; ShowFace throws
	// std::out_of_range for an id the dictionary does not know.
	virtual void ShowFace();
	virtual void ShowBack();
	void HideCard();

	// Masking and movement.
	void Mask();
	void Unmask();
	void EnableMovement();
	void DisableMovement();

	// The rendered size of the card object (0 without a quad).
	float GetWidth() const;
	float GetHeight() const;
	// The flight animator on the card's object (nullptr without one).
	ObjectAnimator *Animator() const;

	// A move of the local position over dealDuration with out-back easing, kept in activeTween.
	engine::Task<> AnimateToPosition(engine::Vec3 newLocalPosition);

	// Tap to zoom.
	bool IsZoomEnabled() const;
	void OnFingerTap(engine::Finger &finger);

	// Stored keys under a prefix: the prefix and each of these endings, which are in byte
	// order, with the values in the same order.
	static constexpr std::array<std::string_view, 5> kSavedFields = {
		"_cardId", "_display", "_isFaceUp", "_movementAllowed", "_movementEnabled"};
	std::array<int, kSavedFields.size()> SavedValues() const;
	void Restore(const std::string &prefix);

	std::unique_ptr<Component> Clone() const override;

	int cardId = 0;
	bool isFaceUp = false;
	DisplayType display = DisplayType::Back;
	const CardDictionary *cardDictionary = nullptr;  // faces and backs
	bool movementAllowed = false;                    // the card may ever be dragged
	bool movementEnabled = false;                    // dragging is on now
	engine::TweenHandle activeTween;                 // the running AnimateToPosition

protected:
	// Tap listening: the kinds that answer taps say so; they listen while shown.
	virtual bool ListensToTaps() const { return false; }
	void OnShown() override;
	void OnHidden() override;

	// Shows the object with one side of the card on its quad.
	void ShowSide(bool face, const std::string &texture);
	// The dictionary, or std::logic_error naming the caller.
	const CardDictionary &RequireDictionary(const char *caller) const;
	// A copy of this card's fields into a clone.
	void CopyFieldsTo(DeckCard &copy) const;

private:
	engine::QuadRenderer *Renderer() const;

	int tapSubscription = 0;
	// Looked up on every show, hide, mask and hand step: found once.
	engine::OwnComponent<engine::QuadRenderer> renderer;
	engine::OwnComponent<ObjectAnimator> animator;
};

}  // namespace gridiron
