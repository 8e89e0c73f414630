// TeamFieldNames.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/FieldCodec.h"

namespace gridiron {

// The team names the menus' scene fields take ("Dallas", "NewEngland"...), the enumeration's
// own, for the registrations of the components that name a team.
class TeamFieldNames {
public:
	static const engine::EnumNames<TeamInfo::Teams> &Get();
};

}  // namespace gridiron
