// DropDraftPickTooltip.cpp
#include "table/DropDraftPickTooltip.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

// Shows and hides a hint by switching its whole scene object on or off. Both calls set a state and
// do not toggle it, so repeating one changes nothing.
const engine::ComponentRegistry::Registration<DropDraftPickTooltip> kDropDraftPickTooltipType(
	"DropDraftPickTooltip", [](auto &) {});

}  // namespace

void DropDraftPickTooltip::ShowTooltip()
{
	GetObject().SetActive(true);
}

void DropDraftPickTooltip::HideTooltip()
{
	GetObject().SetActive(false);
}

std::unique_ptr<engine::Component> DropDraftPickTooltip::Clone() const
{
	return std::make_unique<DropDraftPickTooltip>(*this);
}

}  // namespace gridiron
