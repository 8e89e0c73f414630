// HandManager.cpp
#include "table/HandManager.h"

#include "engine/Button.h"
#include "engine/CanvasScaler.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "table/CameraControl.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandGroup.h"

namespace gridiron {

namespace {

// Switches one player's table between the hand row and the saved-audible row and keeps the two
// view buttons in step with the cards. ButtonsToShow is the one place that compares buttons and
// row: Update applies its answer, and NextUpdateDue and IdleAfterChange use the same answer to
// decide whether another step is needed. SetActive hides the buttons itself, since no step runs
// while the object is off.
const engine::ComponentRegistry::Registration<HandManager> kHandManagerType("HandManager", [](auto &type) {
	type.Field("playerHand", &HandManager::playerHand)
		.Field("savedAudible", &HandManager::savedAudible)
		.Field("viewAudibleButton", &HandManager::viewAudibleButton)
		.Field("viewHandButton", &HandManager::viewHandButton)
		.Field("canvasScaler", &HandManager::canvasScaler)
		.Field("player", &HandManager::player, PlayerHand::PlayerNames())
		.Handler("ViewHandButtonPressed", &HandManager::ViewHandButtonPressed)
		.Handler("ViewAudibleButtonPressed", &HandManager::ViewAudibleButtonPressed);
});

// Null when the group is gone as well as when it has no hand, so callers need only one check.
PlayerHand *RowOf(const engine::Ref<PlayerHandGroup> &group)
{
	const PlayerHandGroup *alive = group.Get();
	return alive ? alive->hand.Get() : nullptr;
}

}  // namespace

void HandManager::SetActive(bool active)
{
	GetObject().SetActive(active);
	playerHand->SetActive(active);
	if(active)
		return;
	savedAudible->SetActive(false);
	// The view buttons switch rows this manager no longer shows (at the last play of a half the
	// saved audible lies on its pile), and its per-frame step, which would hide them, stops with
	// its object; shown, the step brings them back when the saved-audible row holds a card.
	if(player != GameControl::Players::Player1)
		return;
	for(const engine::Ref<engine::Button> &button : {viewAudibleButton, viewHandButton})
		if(engine::Button *target = button.Get())
			target->GetObject().SetActive(false);
}

void HandManager::ViewHandButtonPressed()
{
	playerHand->SetActive(true);
	savedAudible->SetActive(false);
}

void HandManager::ViewAudibleButtonPressed()
{
	playerHand->SetActive(false);
	savedAudible->SetActive(true);
}

PlayerHand *HandManager::GetHandRow() const
{
	return RowOf(playerHand);
}

PlayerHand *HandManager::GetSavedAudibleRow() const
{
	return RowOf(savedAudible);
}

// A missing row counts as an empty hand.
int HandManager::GetHandCardCount() const
{
	const PlayerHand *row = GetHandRow();
	return row ? row->GetCardCount() : 0;
}

void HandManager::Start()
{
	if(!CameraControl::IsIPad(engine::Screen::Of(GetEngine())))
		return;
	if(engine::CanvasScaler *scaler = canvasScaler.Get())
		scaler->matchWidthOrHeight = 0.f;
}

void HandManager::Update(float dt)
{
	(void)dt;
	// A value comes back only after both buttons were found, so they are used here without another
	// check.
	if(std::optional<bool> show = ButtonsToShow())
	{
		viewAudibleButton->GetObject().SetActive(*show);
		viewHandButton->GetObject().SetActive(*show);
	}
}

// Asks for the next frame while the buttons disagree with the row, and otherwise sleeps until
// something changes.
double HandManager::NextUpdateDue() const
{
	return ButtonsToShow() ? engine::Scheduler::kDueNextFrame : engine::Scheduler::kDueOnChange;
}

std::optional<bool> HandManager::ButtonsToShow() const
{
	if(player != GameControl::Players::Player1)
		return std::nullopt;
	engine::Button *audibleButton = viewAudibleButton.Get();
	engine::Button *handButton = viewHandButton.Get();
	const PlayerHand *row = GetSavedAudibleRow();
	if(!audibleButton || !handButton || !row)
		return std::nullopt;
	// The audible button speaks for both, as Update sets them together. Shown with 0 cards gives
	// false, hidden with 1 card gives true, and shown with 2 cards gives no value, so nothing is
	// touched.
	bool shown = audibleButton->GetObject().IsActiveInHierarchy();
	if(shown && row->GetCardCount() == 0)
		return false;
	if(!shown && row->GetCardCount() > 0)
		return true;
	return std::nullopt;
}

}  // namespace gridiron
