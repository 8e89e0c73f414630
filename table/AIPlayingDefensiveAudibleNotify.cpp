// AIPlayingDefensiveAudibleNotify.cpp
#include "table/AIPlayingDefensiveAudibleNotify.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Plays the notice in two steps the base class provides: the team is filled in first, then the
// slide runs, and the awaiting caller goes on once it has ended.
const engine::ComponentRegistry::Registration<AIPlayingDefensiveAudibleNotify>
	kAIPlayingDefensiveAudibleNotifyType(
		"AIPlayingDefensiveAudibleNotify", [](auto &type) { TeamNotify::DescribeTeamFields(type); });

}  // namespace

engine::Task<> AIPlayingDefensiveAudibleNotify::ShowDialog(GameControl::Players player)
{
	ShowTeam(player);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> AIPlayingDefensiveAudibleNotify::Clone() const
{
	// Copying as this class keeps the clone's ShowDialog and its field values.
	return std::make_unique<AIPlayingDefensiveAudibleNotify>(*this);
}

}  // namespace gridiron
