// NoHuddleNotify.cpp
#include "table/NoHuddleNotify.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Runs a team notice in two steps: the team's details are filled in first, then the inherited
// slide in, pause and slide out is awaited to its end.
const engine::ComponentRegistry::Registration<NoHuddleNotify> kNoHuddleNotifyType(
	"NoHuddleNotify", [](auto &type) { TeamNotify::DescribeTeamFields(type); });

}  // namespace

engine::Task<> NoHuddleNotify::ShowDialog(GameControl::Players player)
{
	ShowTeam(player);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> NoHuddleNotify::Clone() const
{
	return std::make_unique<NoHuddleNotify>(*this);
}

}  // namespace gridiron
