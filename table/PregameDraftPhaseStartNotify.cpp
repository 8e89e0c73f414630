// PregameDraftPhaseStartNotify.cpp
#include "table/PregameDraftPhaseStartNotify.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

// Shows the notice by switching its own object on, and the OK button's handler, registered here,
// switches it off again; the object's active flag is the only answer a caller has to watch.
const engine::ComponentRegistry::Registration<PregameDraftPhaseStartNotify> kPregameDraftPhaseStartNotifyType(
	"PregameDraftPhaseStartNotify",
	[](auto &type) { type.Handler("OKButtonPressed", &PregameDraftPhaseStartNotify::OKButtonPressed); });

}  // namespace

void PregameDraftPhaseStartNotify::ShowDialog()
{
	GetObject().SetActive(true);
}

void PregameDraftPhaseStartNotify::OKButtonPressed()
{
	GetObject().SetActive(false);
}

std::unique_ptr<engine::Component> PregameDraftPhaseStartNotify::Clone() const
{
	return std::make_unique<PregameDraftPhaseStartNotify>(*this);
}

}  // namespace gridiron
