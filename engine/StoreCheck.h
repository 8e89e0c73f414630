// StoreCheck.h
// Reads a family of stored keys for a restore that takes them all or none: a saved game is
// outside input, and a damaged one must be refused whole, never half loaded. Every read checks
// that the key is there and holds an integer within its range; the first failure is kept as
// the reason, in one line, and every read after it gives the low end of its range, so that a
// family's reader runs to its end without tests of its own and then looks at Failed().
// Relations between the values read (a count against the entries stored, a phase against the
// half) are checked with Require.
//
//   engine::StoreCheck check(store);
//   const int count = check.Int("player1DriveSummaryCount", {0, 1000});
//   check.Require(!check.Has("Player1Drive" + std::to_string(count) + "numPlays"), "...");
//   if(check.Failed()) ... log check.Reason(), change nothing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class StoreCheck {
public:
	// The values a key may hold, both ends included.
	struct Range {
		int low;
		int high;
		bool Contains(int value) const { return value >= low && value <= high; }
		friend bool operator==(const Range &, const Range &) = default;
	};

	explicit StoreCheck(const PreferenceStore &store);

	// Reading. A flag is any integer, true when not 0.
	int Int(std::string_view key, Range range);
	bool Flag(std::string_view key);
	// Whether the key is there, of either kind; no failure either way.
	bool Has(std::string_view key) const;

	// A relation between values: fails with the reason when it does not hold. Returns holds.
	bool Require(bool holds, std::string_view reason);

	bool Failed() const { return !reason.empty(); }
	// Why the family is refused, e.g. "\"half\" holds 4, outside 1 to 3"; empty while none failed.
	const std::string &Reason() const { return reason; }

private:
	// The integer under the key, or the failure noted and nothing.
	bool Read(std::string_view key, int &value);

	const PreferenceStore &store;
	std::string reason;
};

}  // namespace engine
