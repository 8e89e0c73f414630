// DefensiveAudibleTarget.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class Text;
}  // namespace engine

namespace gridiron {

class GameControl;

// The label of a defensive-audible drop target: the last play of a half is played as a
// defensive audible, and the target says so while it is due.
class DefensiveAudibleTarget : public engine::Component {
public:
	static constexpr const char *kLastPlayText = "Play Last Card of Half";
	static constexpr const char *kAudibleText = "Play\nDefensive\nAudible";

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<engine::Text> textField;
	engine::Ref<GameControl> gameControl;

protected:
	// Each showing writes the label for the phase.
	void OnShown() override;
};

}  // namespace gridiron
