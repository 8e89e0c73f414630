// DraftPickNotify.cpp
#include "table/DraftPickNotify.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Fills a team banner with the number of the coming pick and plays it through once. The team and
// the message are both set before the slide begins, so the banner does not come in with the text
// of the pick before.
const engine::ComponentRegistry::Registration<DraftPickNotify> kDraftPickNotifyType(
	"DraftPickNotify", [](auto &type) {
		TeamNotify::DescribeTeamFields(type);
		type.Field("messageText", &DraftPickNotify::messageText);
	});

}  // namespace

std::string DraftPickNotify::GetMessage(int draftPick, int maxDraftPick)
{
	// draftPick counts from zero: 0 of 5 reads "Draft Pick 1 of 5".
	return "Draft Pick " + std::to_string(draftPick + 1) + " of " + std::to_string(maxDraftPick);
}

engine::Task<> DraftPickNotify::ShowDialog(GameControl::Players player, int draftPick, int maxDraftPick)
{
	ShowTeam(player);
	if(engine::Text *label = messageText.Get())
		label->text = GetMessage(draftPick, maxDraftPick);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> DraftPickNotify::Clone() const
{
	return std::make_unique<DraftPickNotify>(*this);
}

}  // namespace gridiron
