// ZoomDialogCardController.cpp
#include "table/ZoomDialogCardController.h"

#include "core/PlayerCardDictionary.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

// The card dictionary and the three tween handles are not registered here; the dictionary has to
// be set from code before a face or back can be shown.
const engine::ComponentRegistry::Registration<ZoomDialogCardController> kZoomDialogCardControllerType(
	"ZoomDialogCardController", [](auto &type) {
		type.Field("cardId", &ZoomDialogCardController::cardId)
			.Field("isFaceUp", &ZoomDialogCardController::isFaceUp)
			.Field("movementEnabled", &ZoomDialogCardController::movementEnabled)
			.Field("zoomInIcon", &ZoomDialogCardController::zoomInIcon)
			.Field("zoomOutIcon", &ZoomDialogCardController::zoomOutIcon)
			.Field("zoomed", &ZoomDialogCardController::zoomed)
			.Field("rotateDuration", &ZoomDialogCardController::rotateDuration)
			.Field("scaleDuration", &ZoomDialogCardController::scaleDuration)
			.Field("moveDuration", &ZoomDialogCardController::moveDuration)
			.Handler("FingerDown", &ZoomDialogCardController::FingerDown)
			.Handler("Rotate", &ZoomDialogCardController::Rotate);
	});

engine::TweenSettings Eased(engine::Ease ease)
{
	engine::TweenSettings settings;
	settings.ease = ease;
	return settings;
}

}  // namespace

void ZoomDialogCardController::ShowFace()
{
	// The check comes before any change, so a slot without a dictionary throws with its side and
	// picture as they were.
	if(!playerCardDictionary)
		throw std::logic_error(
			"ZoomDialogCardController.ShowFace() - " + GetObject().GetName() + " has no card dictionary");
	isFaceUp = true;
	ShowPicture(playerCardDictionary->GetFace(cardId));
}

void ZoomDialogCardController::ShowBack()
{
	if(!playerCardDictionary)
		throw std::logic_error(
			"ZoomDialogCardController.ShowBack() - " + GetObject().GetName() + " has no card dictionary");
	isFaceUp = false;
	ShowPicture(playerCardDictionary->back);
}

void ZoomDialogCardController::HideCard()
{
	// Hiding resets the side but keeps cardId, so a later ShowFace brings back the same card.
	isFaceUp = false;
	GetObject().SetActive(false);
}

void ZoomDialogCardController::FingerDown()
{
	engine::Log::Write("Finger Down");
	if(zoomed)
	{
		// The flag changes at the press, while the tweens may still be running, so a second press
		// in mid-animation already starts the opposite zoom.
		ZoomOut();
		zoomed = false;
	}
	else
	{
		ZoomIn();
		zoomed = true;
	}
}

void ZoomDialogCardController::ZoomIn()
{
	engine::SceneObject &object = GetObject();
	// ZoomIn and ZoomOut leave the zoomed flag to FingerDown. The handles are kept so that
	// OnHidden can finish the animations.
	scaleTween = engine::Tweens::Scale(object, kZoomScale, scaleDuration, Eased(engine::Ease::InExpo));
	moveTween = engine::Tweens::MoveLocalY(object, kZoomHeight, moveDuration, Eased(engine::Ease::InExpo));
	SetIcons(false);
}

void ZoomDialogCardController::ZoomOut()
{
	engine::SceneObject &object = GetObject();
	scaleTween = engine::Tweens::Scale(object, 1.f, scaleDuration, Eased(engine::Ease::OutExpo));
	moveTween = engine::Tweens::MoveLocalY(object, 0.f, moveDuration, Eased(engine::Ease::InExpo));
	SetIcons(true);
}

void ZoomDialogCardController::Rotate()
{
	engine::SceneObject &object = GetObject();
	engine::Vec3 angles = object.LocalEuler();
	// The target is relative to the present angle: from 0 the card turns to 180, and from 180 to
	// 360, which is upright again.
	angles.z += 180.f;
	rotateTween = engine::Tweens::Rotate(object, angles, rotateDuration, Eased(engine::Ease::OutQuad));
}

std::unique_ptr<engine::Component> ZoomDialogCardController::Clone() const
{
	// The member-wise copy also takes the tween handles, which belong to the original's
	// animations. They are cleared so that hiding the copy does not complete them.
	auto copy = std::make_unique<ZoomDialogCardController>(*this);
	copy->scaleTween = {};
	copy->moveTween = {};
	copy->rotateTween = {};
	return copy;
}

void ZoomDialogCardController::RemapReferences(const engine::CloneMap &map)
{
	zoomInIcon = map.Remap(zoomInIcon);
	zoomOutIcon = map.Remap(zoomOutIcon);
}

void ZoomDialogCardController::OnHidden()
{
	// Running tweens are completed before the scale is reset; a zoom-in completed afterwards would
	// put the scale back to 1.4.
	for(const engine::TweenHandle *tween : {&scaleTween, &moveTween, &rotateTween})
		if(tween->IsPlaying())
			tween->Complete();
	GetObject().SetLocalScale(1.f);
	zoomed = false;
	SetIcons(true);
}

void ZoomDialogCardController::ShowPicture(const std::string &texture)
{
	engine::SceneObject &object = GetObject();
	if(auto *image = object.GetComponent<engine::Image>())
		image->sprite = texture;
	object.SetActive(true);
}

void ZoomDialogCardController::SetIcons(bool zoomInShown)
{
	// An icon reference that resolves to nothing is skipped, so a slot may have one icon or none.
	if(engine::SceneObject *in = zoomInIcon.Get())
		in->SetActive(zoomInShown);
	if(engine::SceneObject *out = zoomOutIcon.Get())
		out->SetActive(!zoomInShown);
}

}  // namespace gridiron
