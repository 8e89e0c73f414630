// AudibleSavedNotify.cpp
#include "table/AudibleSavedNotify.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/TeamColors.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Shows and removes the saved-card notice in two separate calls. ShowDialog ends with the notice
// still on screen, so its caller can do other work before it awaits CloseDialog.
const engine::ComponentRegistry::Registration<AudibleSavedNotify> kAudibleSavedNotifyType(
	"AudibleSavedNotify", [](auto &type) {
		type.Field("backgroundPanel", &AudibleSavedNotify::backgroundPanel)
			.Field("pauseTime", &AudibleSavedNotify::pauseTime);
	});

}  // namespace

engine::Task<> AudibleSavedNotify::ShowDialog(TeamInfo::Teams team)
{
	engine::Ref<AudibleSavedNotify> self(*this);
	// Coloured before the object is activated, so the last team's shade is not seen.
	backgroundPanel->color = TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(team));
	GetObject().SetActive(true);
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideInLeft();
	// The object may be gone after the slide, and pauseTime belongs to it.
	if(!self)
		co_return;
	co_await engine::Seconds(pauseTime);
}

engine::Task<> AudibleSavedNotify::CloseDialog()
{
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideOutLeft();
}

}  // namespace gridiron
