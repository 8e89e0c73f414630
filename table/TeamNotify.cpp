// TeamNotify.cpp
#include "table/TeamNotify.h"

#include "core/TeamInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/TeamColors.h"
#include "table/UIPromptAnimations.h"

#include <string>

namespace gridiron {

// Dresses a notice in its team's colours and name, then moves it across the screen. ShowTeam fills
// the panels from gameControl, leaving out a panel or text that is not set. SlideInPauseSlideOut
// shows the object and runs the motion. Neither calls the other, so ShowTeam has to run first for
// the notice to slide in with the right team.
void TeamNotify::ShowTeam(GameControl::Players player)
{
	TeamInfo::Teams team = gameControl->GetTeam(player);
	engine::Color color = TeamInfo::GetTeamBackgroundColor(team);
	if(engine::Image *band = teamNamePanel.Get())
		band->color = TeamColors::NamePanelColor(color);
	if(engine::Image *body = contentPanel.Get())
		body->color = TeamColors::ContentPanelColor(color);
	if(engine::Text *name = teamNameText.Get())
		name->text = gameControl->GetTeamName(player);
}

engine::Task<> TeamNotify::SlideInPauseSlideOut()
{
	// The notice can be destroyed during a wait, so each wait is followed by a check of this
	// reference before a member is touched.
	engine::Ref<TeamNotify> self(*this);
	GetObject().SetActive(true);
	UIPromptAnimations *animations = GetObject().GetComponent<UIPromptAnimations>();
	if(!animations)
	{
		// A content fault: the notice still shows for its pause instead of stalling the match.
		engine::Log::Write(TypeName() + ".ShowDialog() - notice \"" + GetObject().GetName()
						   + "\" has no UIPromptAnimations; shown without sliding");
		co_await engine::Seconds(pauseTime);
		if(self)
			GetObject().SetActive(false);
		co_return;
	}
	// The animation component is tracked separately, because it too may be gone after a wait.
	engine::Ref<UIPromptAnimations> motion(*animations);
	co_await animations->SlideInLeft();
	if(!self || !motion)
		co_return;
	co_await engine::Seconds(pauseTime);
	if(!self || !motion)
		co_return;
	co_await motion->SlideOutRight();
}

void TeamNotify::RemapReferences(const engine::CloneMap &map)
{
	engine::ComponentRegistry::Global().RemapReferences(*this, map);
}

}  // namespace gridiron
