// SavedGameWipe.cpp
#include "saves/SavedGameWipe.h"

#include "core/TeamInfo.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace gridiron {

namespace {

// The career record's words in stored order: five game words, written once a game has been
// counted, then four season words, written once a season has.
constexpr std::array<const char *, 9> kStatsWords = {"GamesWon", "GamesLost", "GamesTied", "PointsScored",
	"PointsConceded", "SeasonsPlayed", "SeasonsWon", "SeasonsFinal", "SeasonsPlayoff"};
constexpr std::size_t kGameWords = 5;
constexpr int kStatsTeams = static_cast<int>(TeamInfo::Teams::None) + 1;

using Record = std::array<int, kStatsWords.size()>;

// The overall record's prefix, then each team's by its number.
std::string StatsPrefix(int team)
{
	return team < 0 ? "Stats" : "StatsTeam" + std::to_string(team);
}

// Reads a kept value, its default when it lies outside the range; says so once a wipe.
class KeptReader {
public:
	explicit KeptReader(const engine::PreferenceStore &store)
		: store(store)
	{}
	~KeptReader()
	{
		if(!damaged.empty())
			engine::Log::Write(
				"SaveRestoreGame.DeleteAll() - kept values out of range read as their defaults: " + damaged);
	}
	KeptReader(const KeptReader &) = delete;
	KeptReader &operator=(const KeptReader &) = delete;

	int Int(const std::string &key, int defaultValue, int low, int high)
	{
		const int value = store.GetInt(key, defaultValue);
		if(value >= low && value <= high)
			return value;
		Note(key);
		return defaultValue;
	}
	float Real(const std::string &key, float defaultValue)
	{
		const float value = store.GetFloat(key, defaultValue);
		if(value >= 0.f && value <= 1.f)
			return value;
		Note(key);
		return defaultValue;
	}

private:
	void Note(const std::string &key) { damaged += (damaged.empty() ? "\"" : ", \"") + key + "\""; }

	const engine::PreferenceStore &store;
	std::string damaged;
};

void WriteRecord(engine::PreferenceStore &store, const std::string &prefix, const Record &record)
{
	const bool games = record[0] + record[1] + record[2] > 0;
	const bool seasons = record[5] > 0;
	for(std::size_t w = 0; w < kStatsWords.size(); ++w)
		if(w < kGameWords ? games : seasons)
			store.SetInt(prefix + kStatsWords[w], record[w]);
}

}  // namespace

void SavedGameWipe::Run(engine::PreferenceStore &store, std::span<const std::string_view> spared)
{
	std::vector<Record> records;
	float musicVolume = 1.f;
	float effectsVolume = 1.f;
	int useInjuries = 1;
	int showedPrivacyPolicy = 1;
	int rateAppPromptCount = 0;
	int champion = 0;
	{
		KeptReader read(store);
		musicVolume = read.Real("musicVolume", 1.f);
		effectsVolume = read.Real("effectsVolume", 1.f);
		useInjuries = read.Int("useInjuries", 1, INT_MIN, INT_MAX);
		showedPrivacyPolicy = read.Int("showedPrivacyPolicy", 1, INT_MIN, INT_MAX);
		// Its reader treats a negative count as 0; the value is kept as it stands.
		rateAppPromptCount = read.Int("rateAppPromptCount", 0, INT_MIN, INT_MAX);
		records.reserve(kStatsTeams + 1);
		for(int team = -1; team < kStatsTeams; ++team)
		{
			Record record{};
			std::string key = StatsPrefix(team);
			const std::size_t prefix = key.size();
			for(std::size_t w = 0; w < kStatsWords.size(); ++w)
			{
				key.resize(prefix);
				key.append(kStatsWords[w]);
				record[w] = read.Int(key, 0, 0, INT_MAX);
			}
			records.push_back(record);
		}
		// A season's champion (a team number) or 1 for a season the player won.
		champion = read.Int("Champion", 0, 0, static_cast<int>(TeamInfo::Teams::None));
	}

	if(spared.empty())
		store.DeleteAll();
	else
		store.DeleteAllExcept(spared);

	if(champion != 0)
		store.SetInt("Champion", champion);
	store.SetInt("rateAppPromptCount", rateAppPromptCount);
	store.SetInt("showedPrivacyPolicy", showedPrivacyPolicy != 0 ? 1 : 0);
	store.SetFloat("musicVolume", musicVolume);
	store.SetFloat("effectsVolume", effectsVolume);
	store.SetInt("useInjuries", useInjuries != 0 ? 1 : 0);
	// The overall record first, then each team's by its number.
	for(std::size_t i = 0; i < records.size(); ++i)
		WriteRecord(store, StatsPrefix(static_cast<int>(i) - 1), records[i]);
}

}  // namespace gridiron
