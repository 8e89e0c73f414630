// AudibleNotify.cpp
#include "table/AudibleNotify.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Sets the notice up for the player's team and then awaits the base class's slide, which
// ShowDialog's caller waits out as well.
const engine::ComponentRegistry::Registration<AudibleNotify> kAudibleNotifyType(
	"AudibleNotify", [](auto &type) { TeamNotify::DescribeTeamFields(type); });

}  // namespace

engine::Task<> AudibleNotify::ShowDialog(GameControl::Players player)
{
	ShowTeam(player);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> AudibleNotify::Clone() const
{
	// The copy is of this class, not of its base.
	return std::make_unique<AudibleNotify>(*this);
}

}  // namespace gridiron
