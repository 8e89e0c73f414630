// KnockedOutNotify.cpp
#include "table/KnockedOutNotify.h"

#include "engine/ComponentRegistry.h"
#include "engine/RoutineHandle.h"

#include <string>

namespace gridiron {

namespace {

// Puts one of two season-end messages into the team notice, then leaves the showing to
// NotifyDialog.
const engine::ComponentRegistry::Registration<KnockedOutNotify> kKnockedOutNotifyType(
	"KnockedOutNotify", [](auto &type) {
		TeamNotify::DescribeTeamFields(type);
		type.Field("messageText", &KnockedOutNotify::messageText);
	});

}  // namespace

engine::Task<> KnockedOutNotify::ShowDialog(GameControl::Players player, bool playoffs)
{
	// The text is set before the notice starts, so it never appears with an earlier message.
	if(engine::Text *message = messageText.Get())
		message->text = std::string(playoffs ? kEliminatedText : kMissedPlayoffsText);
	// The base must be named, because this class's own ShowDialog hides it.
	co_await gameControl->StartRoutine(NotifyDialog::ShowDialog(player), "NotifyDialog.ShowDialog");
}

std::unique_ptr<engine::Component> KnockedOutNotify::Clone() const
{
	return std::make_unique<KnockedOutNotify>(*this);
}

}  // namespace gridiron
