// TeamFieldNames.cpp
#include "shell/TeamFieldNames.h"

#include "core/CardContentNames.h"

#include <string>

namespace gridiron {

const engine::EnumNames<TeamInfo::Teams> &TeamFieldNames::Get()
{
	// Made on first use, so that registrations in any file may ask during static start-up.
	static const engine::EnumNames<TeamInfo::Teams> names = [] {
		engine::EnumNames<TeamInfo::Teams> made;
		for(int value = 0; value <= static_cast<int>(TeamInfo::Teams::None); ++value)
		{
			const auto team = static_cast<TeamInfo::Teams>(value);
			made.emplace_back(std::string(CardContentNames::Name(team)), team);
		}
		return made;
	}();
	return names;
}

}  // namespace gridiron
