// SeasonPanels.h
#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

// What the season screens' panels share: a panel object's label among its children and the
// image on its first child. A panel that lacks either is left as it is.
class SeasonPanels {
public:
	static void SetLabel(const engine::Ref<engine::SceneObject> &panel, std::string text);
	static void SetFirstChildColor(const engine::Ref<engine::SceneObject> &panel, engine::Color color);
};

}  // namespace gridiron
