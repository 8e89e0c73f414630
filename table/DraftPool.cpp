// DraftPool.cpp
#include "table/DraftPool.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Describes itself with the hand's own fields and replaces only the start, which measures the
// screen and records the position.
const engine::ComponentRegistry::Registration<DraftPool> kDraftPoolType(
	"DraftPool", [](auto &type) { PlayerHand::DescribeFields(type); });

}  // namespace

void DraftPool::Start()
{
	MeasureScreen("DraftPool.Start()");
	RecordStartPosition();
}

}  // namespace gridiron
