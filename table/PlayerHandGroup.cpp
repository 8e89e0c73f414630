// PlayerHandGroup.cpp
#include "table/PlayerHandGroup.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "table/PlayerHand.h"

namespace gridiron {

namespace {

// Registers the group under its scene name with its row as the one field; SetActive uses that row
// unchecked, so the scene must set it.
const engine::ComponentRegistry::Registration<PlayerHandGroup> kPlayerHandGroupType(
	"PlayerHandGroup", [](auto &type) { type.Field("hand", &PlayerHandGroup::hand); });

}  // namespace

void PlayerHandGroup::SetActive(bool active)
{
	hand->SetActive(active);
	GetObject().SetActive(active);
}

}  // namespace gridiron
