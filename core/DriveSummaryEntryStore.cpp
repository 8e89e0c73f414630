// DriveSummaryEntryStore.cpp
#include "core/DriveSummaryEntryStore.h"

#include "engine/PreferenceStore.h"

namespace gridiron {

// Writes and reads one drive record as six separate integers in a preference store. Save walks the
// list that Fields builds, while Restore names each field itself, so a stored field has to be
// spelled the same in both. The two meet in Key, which builds the same string for the same player,
// index and field and so lets a saved record be found again.
void DriveSummaryEntryStore::Save(
	const DriveSummaryEntry &entry, engine::PreferenceStore &store, GameControl::Players player, int index)
{
	for(const auto &[field, value] : Fields(entry))
		store.SetInt(Key(player, index, field), value);
}

std::array<std::pair<const char *, int>, 6> DriveSummaryEntryStore::Fields(const DriveSummaryEntry &entry)
{
	return {{{"numPlays", entry.numPlays}, {"yards", entry.yards}, {"runPlayCnt", entry.runPlayCnt},
		{"passPlayCnt", entry.passPlayCnt}, {"maulPlayCnt", entry.maulPlayCnt},
		{"driveResult", static_cast<int>(entry.driveResult)}}};
}

void DriveSummaryEntryStore::Restore(
	DriveSummaryEntry &entry, const engine::PreferenceStore &store, GameControl::Players player, int index)
{
	entry.numPlays = store.GetInt(Key(player, index, "numPlays"));
	entry.yards = store.GetInt(Key(player, index, "yards"));
	entry.runPlayCnt = store.GetInt(Key(player, index, "runPlayCnt"));
	entry.passPlayCnt = store.GetInt(Key(player, index, "passPlayCnt"));
	entry.maulPlayCnt = store.GetInt(Key(player, index, "maulPlayCnt"));
	// A value outside the enumeration is kept as it was stored; the summary shows it as an
	// empty result text.
	entry.driveResult =
		static_cast<DriveSummaryEntry::DriveResult>(store.GetInt(Key(player, index, "driveResult")));
}

std::string DriveSummaryEntryStore::Key(GameControl::Players player, int index, const char *field)
{
	// A player other than Player1 gets the second prefix. The index is written without padding, so
	// Player1, 12 and yards give Player1Drive12yards.
	std::string key = player == GameControl::Players::Player1 ? "Player1" : "Player2";
	key += "Drive";
	key += std::to_string(index);
	key += field;
	return key;
}

}  // namespace gridiron
