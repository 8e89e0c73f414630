// DriveSummaryEntryStore.h
#pragma once

#include "core/DriveSummaryEntry.h"
#include "core/GameControl.h"

#include <array>
#include <string>
#include <utility>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

// The stored keys of one drive record: the six integers of a DriveSummaryEntry under
// "<Player1|Player2>Drive<index><field>", in the record's field order. Kept beside the plain
// record so that the record itself needs neither the store nor the match controller.
class DriveSummaryEntryStore {
public:
	// Writing and reading one record; a missing key reads 0.
	static void Save(const DriveSummaryEntry &entry, engine::PreferenceStore &store,
		GameControl::Players player, int index);
	static void Restore(DriveSummaryEntry &entry, const engine::PreferenceStore &store,
		GameControl::Players player, int index);

	// The stored fields' names and values, in the record's field order.
	static std::array<std::pair<const char *, int>, 6> Fields(const DriveSummaryEntry &entry);
	// The key of one field, e.g. Player2Drive3yards.
	static std::string Key(GameControl::Players player, int index, const char *field);
};

}  // namespace gridiron
