// DraftDiscardsDialog.cpp
#include "table/DraftDiscardsDialog.h"

#include "core/HandRows.h"
#include "core/TeamInfo.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/UiTweens.h"
#include "table/MatchActions.h"
#include "table/TeamColors.h"
#include "table/UIPromptAnimations.h"

#include <string>

namespace gridiron {

namespace {

// Shows how many cards a side must still discard and passes the confirmation on to the match.
// ShowDialog colours the panel, writes the count and fades in; UpdateDiscardCount rewrites the
// count and blinks it. DiscardButtonPressed starts the resolving routine on the match controller,
// and HideDialog fades the panel out. The count is worked out from the active team's hand each
// time, not stored.
const engine::ComponentRegistry::Registration<DraftDiscardsDialog> kDraftDiscardsDialogType(
	"DraftDiscardsDialog", [](auto &type) {
		type.Field("gameControl", &DraftDiscardsDialog::gameControl)
			.Field("discardButton", &DraftDiscardsDialog::discardButton)
			.Field("infoPanel", &DraftDiscardsDialog::infoPanel)
			.Field("teamNamePanel", &DraftDiscardsDialog::teamNamePanel)
			.Field("discardButtonPanel", &DraftDiscardsDialog::discardButtonPanel)
			.Field("teamNameText", &DraftDiscardsDialog::teamNameText)
			.Field("discardCountText", &DraftDiscardsDialog::discardCountText)
			.Handler("DiscardButtonPressed", &DraftDiscardsDialog::DiscardButtonPressed);
	});

}  // namespace

engine::Task<> DraftDiscardsDialog::ShowDialog(GameControl::Players player)
{
	// gameControl must be set before this call; unlike the panels and texts, it is not checked.
	engine::Color color = TeamInfo::GetTeamBackgroundColor(gameControl->GetTeam(player));
	if(engine::Image *band = teamNamePanel.Get())
		band->color = TeamColors::NamePanelColor(color);
	if(engine::Image *body = infoPanel.Get())
		body->color = TeamColors::ContentPanelColor(color);
	if(engine::Text *name = teamNameText.Get())
		name->text = gameControl->GetTeamName(player);
	WriteCount();
	// While the solo AI is active there is nobody to press the button, so its panel is hidden.
	if(engine::SceneObject *buttonPanel = discardButtonPanel.Get())
		buttonPanel->SetActive(!gameControl->IsSoloAIActive());

	GetObject().SetActive(true);
	// Each showing starts with the button unusable, until SetDiscardButtonUsable(true) is called.
	SetDiscardButtonUsable(false);
	UIPromptAnimations *animations = GetObject().GetComponent<UIPromptAnimations>();
	if(!animations)
	{
		engine::Log::Write("DraftDiscardsDialog.ShowDialog() - no UIPromptAnimations; shown without fading");
		co_return;
	}
	co_await animations->FadeIn();
}

engine::Task<> DraftDiscardsDialog::HideDialog()
{
	UIPromptAnimations *animations = GetObject().GetComponent<UIPromptAnimations>();
	if(!animations)
	{
		// With no animations there is nothing to wait for, so the panel goes at once.
		GetObject().SetActive(false);
		co_return;
	}
	co_await animations->FadeOut();
}

engine::Task<> DraftDiscardsDialog::UpdateDiscardCount()
{
	WriteCount();
	engine::Text *label = discardCountText.Get();
	if(!label)
		co_return;
	// Only a label that is not blinking shows its true alpha, so it is recorded just then.
	if(countBlink.IsDone())
		countRestAlpha = label->ColorAlpha();
	else
	{
		countBlink.Kill();
		// The blink runs from 0 to the alpha the label has when it starts. Cut off at 0.4 and not
		// restored, a label resting at 1 would settle at 0.4.
		label->SetColorAlpha(countRestAlpha);
	}
	engine::TweenHandle blink = engine::UiTweens::FadeColor(
		*label, 0.f, kBlinkDuration, {.ease = engine::Ease::InOutFlash, .loops = kBlinkCount, .from = true});
	countBlink = blink;
	// Waits on its own handle, because a later call may replace countBlink meanwhile.
	co_await blink;
}

void DraftDiscardsDialog::DiscardButtonPressed()
{
	// Switched off before the routine starts, so a second press cannot start another.
	SetDiscardButtonUsable(false);
	// On the controller, so the confirmation outlives this panel, which the discards hide.
	GameControl *control = gameControl.Get();
	if(!control)
		return;
	control->StartRoutine(
		MatchActions::Of(control).ResolveDraftDiscards(), "GameControl.ResolveDraftDiscards");
}

void DraftDiscardsDialog::SetDiscardButtonUsable(bool usable)
{
	if(engine::Button *button = discardButton.Get())
		button->interactable = usable;
}

int DraftDiscardsDialog::DiscardsLeft() const
{
	const HandRows *hand = gameControl->GetHandManager(gameControl->activeTeam);
	// Three cards over kHandSize give 3 and a hand of exactly that size gives 0. A smaller hand
	// gives a negative number, and a missing one counts as empty.
	return (hand ? hand->GetHandCardCount() : 0) - kHandSize;
}

std::unique_ptr<engine::Component> DraftDiscardsDialog::Clone() const
{
	return std::make_unique<DraftDiscardsDialog>(*this);
}

void DraftDiscardsDialog::RemapReferences(const engine::CloneMap &map)
{
	engine::ComponentRegistry::Global().RemapReferences(*this, map);
}

void DraftDiscardsDialog::WriteCount()
{
	if(engine::Text *label = discardCountText.Get())
		label->text = std::to_string(DiscardsLeft());
}

}  // namespace gridiron
