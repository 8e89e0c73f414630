// InjuryDraftPool.cpp
#include "table/InjuryDraftPool.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the injury candidates' row under its type name, with the fields that PlayerHand
// describes.
const engine::ComponentRegistry::Registration<InjuryDraftPool> kInjuryDraftPoolType(
	"InjuryDraftPool", [](auto &type) { PlayerHand::DescribeFields(type); });

}  // namespace

}  // namespace gridiron
