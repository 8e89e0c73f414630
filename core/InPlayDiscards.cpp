// InPlayDiscards.cpp
#include "core/InPlayDiscards.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scheduler.h"

namespace gridiron {

namespace {

// Registers the in-play pile with Deck's own fields and keeps its badge current: NextUpdateDue
// asks for the next frame only while RoundelOutOfDate holds, and Update then brings the badge up
// to date.
const engine::ComponentRegistry::Registration<InPlayDiscards> kInPlayDiscardsType(
	"InPlayDiscards", [](auto &type) { Deck::DescribeFields(type); });

}  // namespace

int InPlayDiscards::GetTopCardIdx() const
{
	return Deck::GetTopCardIdx();
}

double InPlayDiscards::NextUpdateDue() const
{
	return RoundelOutOfDate() ? engine::Scheduler::kDueNextFrame : engine::Scheduler::kDueOnChange;
}

void InPlayDiscards::Update(float)
{
	UpdateRoundel();
}

}  // namespace gridiron
