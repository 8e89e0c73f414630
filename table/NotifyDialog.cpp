// NotifyDialog.cpp
#include "table/NotifyDialog.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Sets up the inherited team notice for one player and then waits out its whole animation, so a
// caller awaiting ShowDialog resumes only after the notice is done.
const engine::ComponentRegistry::Registration<NotifyDialog> kNotifyDialogType(
	"NotifyDialog", [](auto &type) { TeamNotify::DescribeTeamFields(type); });

}  // namespace

engine::Task<> NotifyDialog::ShowDialog(GameControl::Players player)
{
	ShowTeam(player);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> NotifyDialog::Clone() const
{
	return std::make_unique<NotifyDialog>(*this);
}

}  // namespace gridiron
