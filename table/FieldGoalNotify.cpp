// FieldGoalNotify.cpp
#include "table/FieldGoalNotify.h"

#include "engine/ComponentRegistry.h"

#include <string>

namespace gridiron {

namespace {

// Picks a fixed message for the outcome of a field-goal decision, writes it on the team's banner
// and plays the banner through once. Team and text are set before the slide starts.
const engine::ComponentRegistry::Registration<FieldGoalNotify> kFieldGoalNotifyType(
	"FieldGoalNotify", [](auto &type) {
		TeamNotify::DescribeTeamFields(type);
		type.Field("messageText", &FieldGoalNotify::messageText);
	});

}  // namespace

std::optional<std::string_view> FieldGoalNotify::GetMessage(DialogMode mode)
{
	switch(mode)
	{
	case DialogMode::Attempt:
		return "Field Goal Attempt";
	case DialogMode::NoAttemptMoreThan7:
		return "No Field Goal Attempt\n > 7 Required To Hit";
	case DialogMode::NoAttemptActionCardsDepleted:
		return "No Field Goal Attempt\n No Available Action Cards Succeed";
	}
	// Reached only by a value cast from outside the enumeration.
	return std::nullopt;
}

engine::Task<> FieldGoalNotify::ShowDialog(GameControl::Players player, DialogMode mode)
{
	ShowTeam(player);
	std::optional<std::string_view> message = GetMessage(mode);
	// Either a missing label or a missing message skips just the text; the banner still slides
	// with the team's colours and name.
	if(engine::Text *label = messageText.Get(); label && message)
		label->text = std::string(*message);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> FieldGoalNotify::Clone() const
{
	return std::make_unique<FieldGoalNotify>(*this);
}

}  // namespace gridiron
