// MatchSeason.cpp
#include "match/MatchSeason.h"

#include "engine/Log.h"
#include "table/MatchPorts.h"
#include "table/QuicksimScores.h"

namespace gridiron {

namespace {

// Each routine the season would carry out says in one line that it is not built yet.
class NoSeason final : public MatchSeason {
public:
	bool NewSeason(TeamInfo::Teams, int) override
	{
		engine::Log::Write(
			"GameControl.Setup() - SeasonSchedule is not built yet; a single game against team2");
		return false;
	}
	bool RestoreSeason() override
	{
		engine::Log::Write(
			"GameControl.Setup() - SeasonSchedule.Restore is not built yet; the default match");
		return false;
	}
	bool ProcessByeWeek() override { return false; }
	std::optional<Fixture> ThisWeeksGame() const override { return std::nullopt; }
	std::vector<TeamInfo::Teams> LeagueTeams() const override { return {}; }
	engine::Task<> ShowSchedule() override { co_return; }
	void SetupQuicksims() override
	{
		engine::Log::Write(
			"GameControl.SetupQuicksims() - QuicksimWeek is not built yet; no simulated games");
	}
	void StepAllGames() override
	{
		engine::Log::Write("GameControl.PlayCard() - the week's simulated games are not built yet");
	}
	bool IsGameMustWin() const override
	{
		engine::Log::Write(
			"GameControl.SetupForStartOfHalf() - SeasonSchedule.IsGameMustWin is not built yet; no notice");
		return false;
	}
	const ScoreboardSeason *ScoreboardRecords() const override { return nullptr; }
	const QuicksimScores &SimulatedWeek() const override { return QuicksimScores::EmptyWeek(); }
	engine::Task<AfterMatch> EndOfSeasonGame() override
	{
		engine::Log::Write(
			"GameControl.DoEndOfGameProcessing() - the season is not built yet; the result is not "
			"recorded and the season ends here");
		co_return AfterMatch::BackToStart;
	}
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
