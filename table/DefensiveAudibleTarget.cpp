// DefensiveAudibleTarget.cpp
#include "table/DefensiveAudibleTarget.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/Text.h"

namespace gridiron {

namespace {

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
	if(!label)
		return;
	const GameControl *control = gameControl.Get();
	label->text = control && control->gameState == GameControl::GameStates::LastPlayOfHalf ? kLastPlayText
																						   : kAudibleText;
}

}  // namespace gridiron
