// Rotate.cpp
#include "table/Rotate.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

// Registers the spinning component, which reads its object's rotation once at start and afterwards
// writes back its own running angle.
const engine::ComponentRegistry::Registration<Rotate> kRotateType(
	"Rotate", [](auto &type) { type.Field("angle", &Rotate::angle); });

}  // namespace

std::unique_ptr<engine::Component> Rotate::Clone() const
{
	return std::make_unique<Rotate>(*this);
}

void Rotate::Start()
{
	// Overwrites any angle loaded through the registered field.
	angle = GetObject().LocalEuler();
}

void Rotate::Update(float dt)
{
	// A frame of 0.02 seconds adds 2 degrees.
	angle.y += dt * kDegreesPerSecond;
	GetObject().SetLocalEuler(angle);
}

}  // namespace gridiron
