// AIPlayingOffensiveAudibleNotify.cpp
#include "table/AIPlayingOffensiveAudibleNotify.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Fills in the player's team, then awaits the base class's slide, so a caller that awaits
// ShowDialog is held until the notice is over. The scene fields are those of the base class.
const engine::ComponentRegistry::Registration<AIPlayingOffensiveAudibleNotify>
	kAIPlayingOffensiveAudibleNotifyType(
		"AIPlayingOffensiveAudibleNotify", [](auto &type) { TeamNotify::DescribeTeamFields(type); });

}  // namespace

engine::Task<> AIPlayingOffensiveAudibleNotify::ShowDialog(GameControl::Players player)
{
	ShowTeam(player);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> AIPlayingOffensiveAudibleNotify::Clone() const
{
	// Built from this exact type, so the copy is not cut down to the base.
	return std::make_unique<AIPlayingOffensiveAudibleNotify>(*this);
}

}  // namespace gridiron
