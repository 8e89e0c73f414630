// Rotate.h
#pragma once

#include "engine/Component.h"
#include "engine/Vec3.h"

#include <memory>

namespace gridiron {

// Spins its object about the vertical axis at a steady 100 degrees a second, keeping the tilt
// about the other two axes that the object had when it started. The angle grows without
// wrapping, so the turn never jumps.
class Rotate : public engine::Component {
public:
	static constexpr float kDegreesPerSecond = 100.f;

	std::unique_ptr<Component> Clone() const override;

	engine::Vec3 angle;  // Euler angles in degrees

protected:
	void Start() override;
	void Update(float dt) override;
};

}  // namespace gridiron
