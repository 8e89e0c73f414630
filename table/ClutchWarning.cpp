// ClutchWarning.cpp
#include "table/ClutchWarning.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

#include <string>

namespace gridiron {

namespace {

// Shows a yardage badge by writing its label and switching its own object on, and hides it by
// switching that object off.
const engine::ComponentRegistry::Registration<ClutchWarning> kClutchWarningType(
	"ClutchWarning", [](auto &type) { type.Field("clutchYardageTxt", &ClutchWarning::clutchYardageTxt); });

}  // namespace

void ClutchWarning::Show(int clutchYards)
{
	// The label is written before the badge appears, so an old number never shows; 5 becomes "+5".
	if(clutchYardageTxt)
		clutchYardageTxt->text = "+" + std::to_string(clutchYards);
	GetObject().SetActive(true);
}

void ClutchWarning::Hide()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
