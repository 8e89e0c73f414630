// PhysicsLayerMask.h
// Which object layers a ray cast looks at, by layer name ("Cards", "DropTargets"...): every
// layer, only the listed ones, or every layer but the listed ones. Default-constructed it
// takes every layer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PhysicsLayerMask {
public:
	// The layer that scenes give to objects which rays should pass through.
	static constexpr std::string_view kIgnoreRaycast = "Ignore Raycast";

	PhysicsLayerMask() = default;

	// Makers.
	static PhysicsLayerMask All() { return {}; }
	static PhysicsLayerMask Only(std::vector<std::string> layers) { return {false, std::move(layers)}; }
	static PhysicsLayerMask AllExcept(std::vector<std::string> layers) { return {true, std::move(layers)}; }

	// The test.
	bool Contains(std::string_view layer) const
	{
		for(const std::string &listed : layers)
			if(listed == layer)
				return !excluding;
		return excluding;
	}

private:
	PhysicsLayerMask(bool excluding, std::vector<std::string> layers)
		: excluding(excluding)
		, layers(std::move(layers))
	{}

	// true: the listed layers are left out; false: only they are taken.
	bool excluding = true;
	std::vector<std::string> layers;
};

}  // namespace engine
