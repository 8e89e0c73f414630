// DefensiveAudibleTarget.cpp
#include "table/DefensiveAudibleTarget.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/QuadRenderer.h"
#include "engine/Text.h"
#include "table/DropTargetTextures.h"

namespace gridiron {

namespace {

// Chooses the label's wording at each showing and gives the target's own quad the texture keyed by
// that same wording, so that text and picture change together.
const engine::ComponentRegistry::Registration<DefensiveAudibleTarget> kDefensiveAudibleTargetType(
	"DefensiveAudibleTarget", [](auto &type) {
		type.Field("textField", &DefensiveAudibleTarget::textField)
			.Field("gameControl", &DefensiveAudibleTarget::gameControl);
	});

}  // namespace

std::unique_ptr<engine::Component> DefensiveAudibleTarget::Clone() const
{
	return std::make_unique<DefensiveAudibleTarget>(*this);
}

void DefensiveAudibleTarget::OnShown()
{
	engine::Text *label = textField.Get();
	// Without a text field the picture stays as it was too, since its key is read from the label.
	if(!label)
		return;
	const GameControl *control = gameControl.Get();
	// An unset controller counts as an ordinary phase and gives the audible wording.
	label->text = control && control->gameState == GameControl::GameStates::LastPlayOfHalf ? kLastPlayText
																						   : kAudibleText;
	// The table draws its labels on the target's own picture.
	if(auto *picture = GetObject().GetComponent<engine::QuadRenderer>())
		picture->texture = DropTargetTextures::KeyFor(label->text);
}

}  // namespace gridiron
