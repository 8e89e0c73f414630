// MatchSeason.cpp
#include "match/MatchSeason.h"

#include "table/MatchPorts.h"
#include "table/QuicksimScores.h"

namespace gridiron {

namespace {

// A table without a season: none is made or restored, and a season game ends as a single
// game does.
class NoSeason final : public MatchSeason {
public:
	bool NewSeason(TeamInfo::Teams, int) override { return false; }
	bool RestoreSeason() override { return false; }
	bool ProcessByeWeek() override { return false; }
	std::optional<Fixture> ThisWeeksGame() const override { return std::nullopt; }
	std::vector<TeamInfo::Teams> LeagueTeams() const override { return {}; }
	engine::Task<> ShowSchedule() override { co_return; }
	void SetupQuicksims() override {}
	void StepAllGames() override {}
	bool IsGameMustWin() const override { return false; }
	const ScoreboardSeason *ScoreboardRecords() const override { return nullptr; }
	const QuicksimScores &SimulatedWeek() const override { return QuicksimScores::EmptyWeek(); }
	void RecordResults() override {}
	engine::Task<AfterMatch> EndOfSeasonGame() override { co_return AfterMatch::BackToStart; }
};

}  // namespace

MatchSeason &MatchSeason::Of(const GameControl *control)
{
	return PortOn<MatchSeason>(control);
}

MatchSeason &MatchSeason::None()
{
	static NoSeason none;
	return none;
}

}  // namespace gridiron
