// DraftDiscards.cpp
#include "table/DraftDiscards.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the discards row with the fields PlayerHand describes, and at start measures the
// screen before recording the row's start position.
const engine::ComponentRegistry::Registration<DraftDiscards> kDraftDiscardsType(
	"DraftDiscards", [](auto &type) { PlayerHand::DescribeFields(type); });

}  // namespace

void DraftDiscards::Start()
{
	MeasureScreen("DraftDiscards.Start()");
	RecordStartPosition();
}

}  // namespace gridiron
