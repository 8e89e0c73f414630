// SavedGameWipe.cpp
#include "saves/SavedGameWipe.h"

#include "core/TeamInfo.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

namespace gridiron {

namespace {

// The career record's words in stored order: five game words, written once a game has been
// counted, then four season words, written once a season has.
constexpr std::array<const char *, 9> kStatsWords = {"GamesWon", "GamesLost", "GamesTied", "PointsScored",
	"PointsConceded", "SeasonsPlayed", "SeasonsWon", "SeasonsFinal", "SeasonsPlayoff"};
constexpr std::size_t kGameWords = 5;
constexpr int kStatsTeams = static_cast<int>(TeamInfo::Teams::None) + 1;

constexpr std::size_t kRecords = kStatsTeams + 1;

// The kept settings, each at its place among the kept values.
enum Setting : std::size_t {
	kChampion,
	kRateAppPromptCount,
	kShowedPrivacyPolicy,
	kMusicVolume,
	kEffectsVolume,
	kUseInjuries,
	kSettings
};
constexpr std::array<const char *, kSettings> kSettingKeys = {
	"Champion", "rateAppPromptCount", "showedPrivacyPolicy", "musicVolume", "effectsVolume", "useInjuries"};

// The place of a record's word among the kept values, after the settings; record 0 is the
// overall record, then each team's by its number.
constexpr std::size_t StatsPlace(std::size_t record, std::size_t word)
{
	return kSettings + record * kStatsWords.size() + word;
}
constexpr std::size_t kPlaces = StatsPlace(kRecords, 0);

// The overall record's prefix, then each team's by its number.
std::string StatsPrefix(int team)
{
	return team < 0 ? "Stats" : "StatsTeam" + std::to_string(team);
}

// Every key the wipe may keep, made once for the process, by its place and in byte order.
class KeptKeys {
public:
	static const KeptKeys &Get()
	{
		static const KeptKeys keys;
		return keys;
	}
	const std::string &At(std::size_t place) const { return byPlace[place]; }
	const std::vector<std::size_t> &PlacesInKeyOrder() const { return keyOrder; }

private:
	KeptKeys()
		: byPlace(kPlaces)
		, keyOrder(kPlaces)
	{
		for(std::size_t s = 0; s < kSettings; ++s)
			byPlace[s] = kSettingKeys[s];
		for(std::size_t r = 0; r < kRecords; ++r)
			for(std::size_t w = 0; w < kStatsWords.size(); ++w)
				byPlace[StatsPlace(r, w)] = StatsPrefix(static_cast<int>(r) - 1) + kStatsWords[w];
		std::iota(keyOrder.begin(), keyOrder.end(), std::size_t{0});
		std::ranges::sort(keyOrder, [this](std::size_t a, std::size_t b) { return byPlace[a] < byPlace[b]; });
	}

	std::vector<std::string> byPlace;
	std::vector<std::size_t> keyOrder;
};

// Reads the kept values, each its default when it lies outside its range; says so once a wipe.
// Every kept key is sought in one walk of the store in byte order, each from where the one
// before it was.
class KeptReader {
public:
	explicit KeptReader(const engine::PreferenceStore &store)
	{
		const engine::PreferenceStore::Entries &stored = store.Snapshot();
		auto it = stored.begin();
		for(std::size_t place : keys.PlacesInKeyOrder())
		{
			const std::string &key = keys.At(place);
			// The key sought is most often the next one stored, or not stored before it.
			if(it != stored.end() && it->first < key && ++it != stored.end() && it->first < key)
				it = stored.lower_bound(key);
			if(it != stored.end() && it->first == key)
				found[place] = &it->second;
		}
	}
	~KeptReader()
	{
		if(!damaged.empty())
			engine::Log::Write(
				"SaveRestoreGame.DeleteAll() - kept values out of range read as their defaults: " + damaged);
	}
	KeptReader(const KeptReader &) = delete;
	KeptReader &operator=(const KeptReader &) = delete;

	// A missing value, or one of the other kind, reads as the default, as the store reads it.
	int Int(std::size_t place, int defaultValue, int low, int high)
	{
		const int *stored = std::get_if<int>(found[place]);
		const int value = stored ? *stored : defaultValue;
		if(value >= low && value <= high)
			return value;
		Note(place);
		return defaultValue;
	}
	float Real(std::size_t place, float defaultValue)
	{
		const float *stored = std::get_if<float>(found[place]);
		const float value = stored ? *stored : defaultValue;
		if(value >= 0.f && value <= 1.f)
			return value;
		Note(place);
		return defaultValue;
	}

private:
	void Note(std::size_t place) { damaged += (damaged.empty() ? "\"" : ", \"") + keys.At(place) + "\""; }

	const KeptKeys &keys = KeptKeys::Get();
	std::array<const engine::PreferenceStore::Value *, kPlaces> found{};
	std::string damaged;
};

}  // namespace

void SavedGameWipe::Run(engine::PreferenceStore &store)
{
	SavedGameWipe wipe;
	store.ReplacePrefixed({}, wipe.Kept(store));
}

std::span<const engine::PreferenceStore::Entry> SavedGameWipe::Kept(const engine::PreferenceStore &store)
{
	const KeptKeys &keys = KeptKeys::Get();
	std::array<engine::PreferenceStore::Value, kPlaces> values{};
	std::array<bool, kPlaces> written{};
	auto keep = [&](std::size_t place, engine::PreferenceStore::Value value) {
		values[place] = value;
		written[place] = true;
	};
	{
		KeptReader read(store);
		const float musicVolume = read.Real(kMusicVolume, 1.f);
		const float effectsVolume = read.Real(kEffectsVolume, 1.f);
		const int useInjuries = read.Int(kUseInjuries, 1, INT_MIN, INT_MAX);
		const int showedPrivacyPolicy = read.Int(kShowedPrivacyPolicy, 1, INT_MIN, INT_MAX);
		// Its reader treats a negative count as 0; the value is kept as it stands.
		keep(kRateAppPromptCount, read.Int(kRateAppPromptCount, 0, INT_MIN, INT_MAX));
		keep(kShowedPrivacyPolicy, showedPrivacyPolicy != 0 ? 1 : 0);
		keep(kMusicVolume, musicVolume);
		keep(kEffectsVolume, effectsVolume);
		keep(kUseInjuries, useInjuries != 0 ? 1 : 0);
		// A record's game words are kept once a game has been counted, its season words once a
		// season has.
		for(std::size_t r = 0; r < kRecords; ++r)
		{
			std::array<int, kStatsWords.size()> record{};
			for(std::size_t w = 0; w < kStatsWords.size(); ++w)
				record[w] = read.Int(StatsPlace(r, w), 0, 0, INT_MAX);
			const bool games = record[0] + record[1] + record[2] > 0;
			const bool seasons = record[5] > 0;
			for(std::size_t w = 0; w < kStatsWords.size(); ++w)
				if(w < kGameWords ? games : seasons)
					keep(StatsPlace(r, w), record[w]);
		}
		// A season's champion (a team number) or 1 for a season the player won.
		if(const int champion = read.Int(kChampion, 0, 0, static_cast<int>(TeamInfo::Teams::None));
			champion != 0)
			keep(kChampion, champion);
	}
	kept.clear();
	for(std::size_t place : keys.PlacesInKeyOrder())
		if(written[place])
			kept.emplace_back(keys.At(place), values[place]);
	return kept;
}

}  // namespace gridiron
