// AudiblePrompt.cpp
#include "table/AudiblePrompt.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/MatchActions.h"
#include "table/TutorialHooks.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Asks about saving an audible and handles the refusal. ShowDialog returns to its caller with the
// prompt still up; it goes away through HideDialog, whose fade is a separate routine on
// gameControl. No either refuses the save and hides the prompt, or, in the tutorial's first half,
// only starts the coach's objection.
const engine::ComponentRegistry::Registration<AudiblePrompt> kAudiblePromptType(
	"AudiblePrompt", [](auto &type) {
		type.Field("pauseTime", &AudiblePrompt::pauseTime)
			.Field("gameControl", &AudiblePrompt::gameControl)
			.Field("backgroundPanel", &AudiblePrompt::backgroundPanel)
			.Handler("NoButtonPressed", &AudiblePrompt::NoButtonPressed);
	});

}  // namespace

engine::Task<> AudiblePrompt::ShowDialog(TeamInfo::Teams team)
{
	engine::Ref<AudiblePrompt> self(*this);
	backgroundPanel->color = TeamInfo::GetTeamBackgroundColor(team);
	userChoice = UserChoices::None;
	GetObject().SetActive(true);
	co_await GetObject().GetComponent<UIPromptAnimations>()->FadeIn();
	// The prompt may be destroyed during the fade, and pauseTime is a member, so it is read only
	// after this test.
	if(!self)
		co_return;
	co_await engine::Seconds(pauseTime);
}

void AudiblePrompt::HideDialog()
{
	gameControl->StartRoutine(HideDialogRoutine(), "AudiblePrompt.HideDialogRoutine");
}

void AudiblePrompt::NoButtonPressed()
{
	// This branch returns before userChoice is touched, so the question stays open.
	if(Tutorial().IsTutorialEnabled() && gameControl->half == 1)
	{
		gameControl->StartRoutine(RefuseRefusal(), "AudiblePrompt.RefuseRefusal");
		return;
	}
	userChoice = UserChoices::No;
	// Only starts the fade; the refusal below does not wait for it to finish.
	HideDialog();
	MatchActions::Of(gameControl.Get()).RefuseAudibleSave();
}

void AudiblePrompt::OnHidden()
{
	userChoice = UserChoices::None;
}

engine::Task<> AudiblePrompt::HideDialogRoutine()
{
	engine::Ref<AudiblePrompt> self(*this);
	// A second hide of a prompt already gone ends here without starting a fade.
	if(!GetObject().IsActiveSelf())
		co_return;
	engine::RoutineHandle fade = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->FadeOut(), "AudiblePrompt.FadeOut");
	co_await fade;
	if(self)
		GetObject().SetActive(false);
}

engine::Task<> AudiblePrompt::RefuseRefusal()
{
	engine::Ref<AudiblePrompt> self(*this);
	engine::SceneObject &panel = GetObject();
	engine::Vec3 position = panel.LocalPosition();
	panel.SetLocalPosition({position.x - kRefusalShift, position.y, position.z});
	co_await Tutorial().BadPlayDetectedRoutine(TutorialHooks::BadPlay::BadSaveAudibleRefuse);
	if(!self)
		co_return;
	// Read again after the wait, so a move made meanwhile is kept: from x = 50 the prompt goes to
	// -150 and returns to 50, but if something moved it to -100 it ends at 100.
	position = panel.LocalPosition();
	panel.SetLocalPosition({position.x + kRefusalShift, position.y, position.z});
}

TutorialHooks &AudiblePrompt::Tutorial() const
{
	return TutorialHooks::Of(gameControl.Get());
}

}  // namespace gridiron
