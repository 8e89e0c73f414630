// InjuryDraftPool.h
#pragma once

#include "table/DraftPool.h"

namespace gridiron {

// The row of the three candidates of an injury replacement. It starts as the other draft
// rows do, measuring the view and keeping its place.
class InjuryDraftPool : public DraftPool {};

}  // namespace gridiron
