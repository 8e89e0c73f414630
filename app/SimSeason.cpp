// SimSeason.cpp
#include "app/SimSeason.h"

#include "ai/AI.h"
#include "app/SimPlayer.h"
#include "app/SimPlayerHook.h"
#include "app/SimPolicy.h"
#include "app/SimTable.h"
#include "app/SimTranscript.h"
#include "app/SimWatchedStore.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"
#include "season/PlayerStats.h"
#include "season/SeasonSchedule.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gridiron {

namespace {

using States = GameControl::GameStates;
using WeekType = WeeklySchedule::WeekType;

// Plays a whole season without a window, from the start scene's menus through each match and back,
// then checks what the season left in the store. One loop drives it: at the table a SimTableRun
// takes the frames, elsewhere the engine is stepped while a menu player answers the start scene.
// The loop ends when the title screen has nothing more to offer. The kill mode plays the season
// once in full, then again as a chain of child processes that are killed at game saves and resumed
// from files, and compares the two lists of games.
constexpr const char *kScheduleViewer = "QZUI/ScheduleViewerDialog";
// The longest stay in the start scene: its intro and a few menus take seconds.
constexpr int kStartSceneBudget = 60 * 60 * 2;
// More children killed than any season has game saves means the chain makes no progress.
constexpr int kMostKills = 20000;

// What the wipe before every save and the end of a season keep.
bool KeptAcrossSeasons(const std::string &key)
{
	// CheckEnd treats any other key found after the season as a failure, so a new lasting setting
	// has to be named here.
	static constexpr std::array<const char *, 6> kKept = {"Champion", "rateAppPromptCount",
		"showedPrivacyPolicy", "musicVolume", "effectsVolume", "useInjuries"};
	for(const char *kept : kKept)
		if(key == kept)
			return true;
	return key.starts_with("Stats");
}

std::string WeekName(WeekType type)
{
	// Each name begins with its own blank, so that Line can append it directly and a regular week
	// adds nothing.
	switch(type)
	{
	case WeekType::RegularSeason:
		return "";
	case WeekType::WildCard:
		return " (wild card)";
	case WeekType::SemiFinal:
		return " (semifinal)";
	case WeekType::VantorBowl:
		return " (Vantor Bowl)";
	}
	return " (?)";
}

PlayerStats StatsOf(const SimSeason::Entries &entries)
{
	PlayerStats stats;
	// The records are read by the game's own Restore, from a store that lives just for this call.
	stats.Restore(engine::MemoryStore(entries));
	return stats;
}

// The difference between two records, as the season's games should have made it.
std::optional<std::string> CheckRecord(
	const std::string &whose, const Stats &before, const Stats &after, const Stats &change)
{
	struct Count {
		const char *name;
		int Stats::*field;
	};
	// Pairs each printed name with a pointer to its field, so one loop can compare them all.
	static constexpr std::array<Count, 9> kCounts = {{{"games won", &Stats::gamesWon},
		{"games lost", &Stats::gamesLost}, {"games tied", &Stats::gamesTied},
		{"points scored", &Stats::pointsScored}, {"points conceded", &Stats::pointsConceded},
		{"seasons played", &Stats::seasonsPlayed}, {"seasons won", &Stats::seasonsWon},
		{"seasons in the final", &Stats::seasonsFinal}, {"seasons in the playoffs", &Stats::seasonsPlayoff}}};
	// With 10 games won before and 9 in this season, the record must now hold 19; the first count
	// that differs is reported.
	for(const Count &count : kCounts)
		if(after.*count.field - before.*count.field != change.*count.field)
			return whose + " " + count.name + " went from " + std::to_string(before.*count.field) + " to "
				   + std::to_string(after.*count.field) + ", where the season's games make it "
				   + std::to_string(before.*count.field + change.*count.field);
	return std::nullopt;
}

std::string ReadFile(const std::filesystem::path &path)
{
	// A file that cannot be opened gives an empty text.
	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// Replaces the file whole, so that a kill never leaves half of it.
void WriteFile(const std::filesystem::path &path, const std::string &text)
{
	// The temporary file lies in the target's own folder, so the rename stays within one file
	// system and swaps the name in one step.
	const std::filesystem::path temporary = path.string() + ".tmp";
	{
		// The inner block closes the stream, and so writes out its buffer, before the rename.
		std::ofstream out(temporary, std::ios::trunc);
		out << text;
	}
	std::filesystem::rename(temporary, path);
}

// A saved game with its rows' cards as sets: a restore deals a row in an order of its own.
struct SavedGame {
	// Each row holds its cards as texts of their fields. A multiset keeps equal cards apart, so
	// losing one of two still shows as a difference.
	std::map<std::string, std::multiset<std::string>> rows;
	SimSeason::Entries rest;
	friend bool operator==(const SavedGame &, const SavedGame &) = default;
};

// Splits a save into cards by row and everything else. A key ending in "handType" names a row by
// what stands before it. For a row "X", the key "X_Card3_a" adds the field "_a" to card 3.
SavedGame Canonical(const SimSeason::Entries &saved)
{
	constexpr std::string_view kRowMark = "handType";
	constexpr std::string_view kCardMark = "_Card";
	std::vector<std::string> rowNames;
	// The row names need a pass of their own, as a card's key can be assigned only when they are
	// all known.
	for(const auto &[key, value] : saved)
		if(key.ends_with(kRowMark))
			rowNames.push_back(key.substr(0, key.size() - kRowMark.size()));
	SavedGame game;
	std::map<std::string, std::map<std::string, std::string>> cards;  // row and index to its fields
	for(const auto &[key, value] : saved)
	{
		const std::string text = std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
																	: std::to_string(std::get<float>(value));
		bool inRow = false;
		for(const std::string &row : rowNames)
		{
			const std::string mark = row + std::string(kCardMark);
			// The position just after the mark must hold a digit, so "X_CardCount" is not taken
			// for a card and stays with the rest.
			const std::size_t digits = mark.size();
			if(!key.starts_with(mark) || digits >= key.size()
				|| !std::isdigit(static_cast<unsigned char>(key[digits])))
				continue;
			// The index runs up to the next underscore; a key without one names no field and also
			// stays with the rest.
			const std::size_t field = key.find('_', digits);
			if(field == std::string::npos)
				continue;
			cards[row][key.substr(digits, field - digits)] += key.substr(field) + "=" + text + ";";
			inRow = true;
			break;
		}
		if(!inRow)
			game.rest.emplace(key, value);
	}
	// The index is dropped here, which is what makes two deals of the same cards equal.
	for(const auto &[row, byIndex] : cards)
		for(const auto &[index, fields] : byIndex)
			game.rows[row].insert(fields);
	return game;
}

bool SameGame(const SimSeason::Entries &a, const SimSeason::Entries &b)
{
	return Canonical(a) == Canonical(b);
}

}  // namespace

std::string SimSeason::Game::Line() const
{
	// Weeks count from 0 and are shown from 1. PlayKilled compares games by this text, so whatever
	// is left out of it is not compared there.
	return "week " + std::to_string(week + 1) + WeekName(weekType) + ": " + TeamInfo::GetTeamDescription(team)
		   + " " + std::to_string(score) + ", " + TeamInfo::GetTeamDescription(opponent) + " "
		   + std::to_string(opponentScore);
}

std::string SimSeason::Game::Record() const
{
	std::ostringstream line;
	// Seven numbers parted by blanks, in the order FromRecord reads them; the two must change
	// together.
	line << week << ' ' << static_cast<int>(weekType) << ' ' << static_cast<int>(team) << ' '
		 << static_cast<int>(opponent) << ' ' << (playerIsTeam2 ? 1 : 0) << ' ' << score << ' '
		 << opponentScore;
	return line.str();
}

std::optional<SimSeason::Game> SimSeason::Game::FromRecord(const std::string &record)
{
	std::istringstream line(record);
	Game game;
	int type = 0;
	int ownTeam = 0;
	int other = 0;
	int second = 0;
	// A line with fewer than seven readable numbers gives no game. The enum values are cast back
	// without a range check.
	if(!(line >> game.week >> type >> ownTeam >> other >> second >> game.score >> game.opponentScore))
		return std::nullopt;
	game.weekType = static_cast<WeekType>(type);
	game.team = static_cast<Teams>(ownTeam);
	game.opponent = static_cast<Teams>(other);
	game.playerIsTeam2 = second != 0;
	return game;
}

TeamInfo::Teams SimSeason::TeamOf(std::uint64_t seed)
{
	const std::vector<Teams> league = TeamInfo::GetActiveTeams();
	// The seed wraps round the list: in a league of 4, seed 5 picks index 1. The same seed and
	// list give the same team, which the killed run relies on.
	return league[seed % league.size()];
}

// Runs one season, or the rest of one when resumed. Failures come back as a result with a reason,
// including exceptions thrown while a scene loads or steps.
SimSeason::Result SimSeason::Play(const Settings &settings)
{
	Result result;
	result.team = TeamOf(settings.seed);
	SimTranscript transcript(settings.transcript);
	// The exit for each return, so that a failed season also carries its transcript and a one-line
	// reason.
	auto finish = [&](bool passed, std::string reason) {
		result.passed = passed;
		result.reason = SimTableRun::OneLine(std::move(reason));
		result.transcript = transcript.Lines();
		return result;
	};
	std::string error;
	// Doubling the seed keeps the sides and neighbouring seasons apart: seed 7 gives 14 and 15,
	// seed 8 gives 16 and 17.
	std::optional<SimPolicy> p1 = SimPolicy::Parse(settings.p1, settings.seed * 2, error);
	std::optional<SimPolicy> p2 = SimPolicy::Parse(settings.p2, settings.seed * 2 + 1, error);
	if(!p1 || !p2)
		return finish(false, error);

	engine::SeededRandom random(settings.seed);
	engine::LogCapture log(SimWatch::Shows);
	std::function<void(const Entries &, const std::string &)> onGameSave;
	// The policies' draws are joined when the save happens, so they belong to the same moment as
	// the saved game.
	if(settings.onGameSave)
		onGameSave = [&settings, &p1, &p2](const Entries &saved, const std::string &engineDraw) {
			settings.onGameSave(saved, SimPolicy::JoinDraws(engineDraw, *p1, *p2));
		};
	std::unique_ptr<engine::PreferenceStore> store;
	// Stays null while the store is being opened, so a rename made during opening is not reported
	// as a save.
	engine::FileStore *opened = nullptr;
	if(settings.storeFolder.empty())
		store = std::make_unique<SimWatchedStore>(random, onGameSave);
	else
	{
		// The file store tells of a game save once its file is in place.
		engine::FileStore::SystemCalls calls;
		calls.rename = [&opened, &random, &onGameSave](const char *from, const char *to) {
			const int renamed = ::rename(from, to);
			// A save counts as a game save when the store holds "gameState". Telling of it after a
			// successful rename means that a process killed in the callback leaves the new file
			// behind.
			if(renamed == 0 && opened && onGameSave && opened->Snapshot().count("gameState"))
				onGameSave(opened->Snapshot(), random.State());
			return renamed;
		};
		engine::FileStore::OpenResult open = engine::FileStore::Open(
			settings.storeFolder, engine::FileStore::Durability::Synced, std::move(calls));
		if(!open.store)
			return finish(false, "the file store cannot be opened: " + open.error);
		// The plain pointer is taken before ownership moves on to the table; moving a unique_ptr
		// leaves the object where it is.
		opened = open.store.get();
		store = std::move(open.store);
	}
	SimTable table(random, settings.contentRoot, std::move(store));
	engine::Engine &engine = table.engine;
	// A resumed game's policies take the draws of its save at once, before the player can choose
	// anything; the engine takes its own again once the game is loaded, while its schedule is
	// shown and before anything else draws: the load deals the week's simulated games afresh
	// before it puts their saved cards back, draws the uninterrupted game never took.
	if(settings.resumed && !SimPolicy::RestoreDraws(settings.resumeDraw, random, *p1, *p2))
		return finish(false, "the resumed draws' state cannot be read");
	// Stays true until the engine has taken its draws again; a season that ends with it still set
	// fails.
	bool drawsPending = settings.resumed;
	auto takeDraws = [&]() {
		drawsPending = false;
		return SimPolicy::RestoreEngineDraw(settings.resumeDraw, random);
	};
	if(!settings.resumed)
	{
		// Seeds with remainder 0 or 1 modulo 4 play with injuries, 2 or 3 without. A resumed
		// season keeps what its store holds. PlayKilled builds the same two keys for its own
		// check.
		engine.Store().SetInt("useInjuries", settings.seed % 4 < 2 ? 1 : 0);
		// A returning player: the first run's privacy notice was closed long ago.
		engine.Store().SetInt("showedPrivacyPolicy", 1);
	}
	// Taken after the settings above, as the starting point for the season's change in the
	// records.
	const Entries before = engine.Store().Snapshot();

	SimTableRun::Options runOptions;
	runOptions.season = true;
	runOptions.frameBudget = settings.frameBudgetPerGame;
	std::unique_ptr<SimTableRun> match;
	std::unique_ptr<SimPlayer> menus;
	std::unique_ptr<SimPlayerHook> menuHook;
	const engine::Scene *menuScene = nullptr;
	std::int64_t menuFrames = 0;
	// A resumed season counts as started, so the menu player does not begin a new one.
	bool seasonStarted = settings.resumed;
	std::optional<Game> game;  // the game on the table, once its week is known
	bool gameRecorded = false;
	std::string lastStandIn;
	const std::int64_t firstFrame = engine.FrameCount();

	try
	{
		engine.Scenes().LoadScene("Splash");
	}
	catch(const std::exception &failure)
	{
		return finish(false, std::string("the start scene failed to load: ") + failure.what());
	}
	for(;;)
	{
		result.frames = engine.FrameCount() - firstFrame;
		const std::string scene = engine.Scenes().ActiveSceneName();
		if(scene == "GamePlay")
		{
			// The menu player belongs to the start scene and goes with it. The hook was built on
			// that player, so it is dropped first.
			menuHook.reset();
			menus.reset();
			// Clearing the pointer makes the next start scene get a fresh player, even if it
			// should lie at the same address.
			menuScene = nullptr;
			if(!match)
			{
				try
				{
					table.Adopt();
				}
				catch(const std::exception &failure)
				{
					return finish(false, failure.what());
				}
			}
			// The table's set-up starts a frame or two after the menus loaded it; the match is
			// watched from then on.
			if(!match && table.control->RunningRoutineCount() > 0)
			{
				GameControl &control = *table.control;
				p1->SetMatch(&control);
				// The second side's cards are chosen by its policy through the computer coach.
				// With "coach" the AI is left to choose for itself.
				if(AI *coach = control.GetObject().GetComponent<AI>();
					coach && p2->GetKind() != SimPolicy::Kind::Coach)
					coach->SetCardPolicy(
						[&p2](PlayerHand &hand) -> DeckCard & { return p2->ChooseCard(hand); });
				match = std::make_unique<SimTableRun>(table, log, *p1, transcript, runOptions);
				// The next game must be identified afresh, or its score would be stored under the
				// last game's week.
				game.reset();
				gameRecorded = false;
			}
		}
		// Tests the match and not the scene, so a match that has just left the table is still
		// stepped once and can report it.
		if(match)
		{
			const GameControl &control = match->Control();
			// The game is identified while it is being played. Before play the table may not be
			// set up, and at the end the schedule may have moved on.
			if(!game && match->OnTable() && control.seasonSchedule && control.gameState != States::Idle
				&& control.gameState != States::GameOver)
			{
				const SeasonSchedule &season = *control.seasonSchedule;
				game = Game{};
				game->week = season.currentWeek;
				game->team = control.GetTeam(GameControl::Players::Player1);
				game->opponent = control.GetTeam(GameControl::Players::Player2);
				// Outside the schedule the week's type keeps its default.
				if(season.currentWeek < season.GetScheduleLength())
				{
					const WeeklySchedule &week = season.GetWeeklySchedule(season.currentWeek);
					game->weekType = week.weekType;
					// Which side of the fixture the player has matters at the end, where a tied
					// final goes to the second team.
					if(const ScheduledGame *fixture = week.FindGame(game->team))
						game->playerIsTeam2 = fixture->team2 == game->team;
				}
			}
			// Stands before the step, so the first frame after the schedule appears already uses
			// the restored draws.
			if(drawsPending && match->OnTable())
				if(const engine::SceneObject *viewer = engine.Scenes().FindObject(kScheduleViewer, true);
					viewer && viewer->IsActiveInHierarchy() && !takeDraws())
					return finish(false, "the resumed draws' state cannot be read");
			const SimTableRun::Outcome outcome = match->Step();
			// Kept beyond the match, because the end check may name it in its reason.
			if(!match->Watch().LastStandIn().empty())
				lastStandIn = match->Watch().LastStandIn();
			// A finished game may stay on the table for many frames, and the flag records it once.
			// This comes before the outcome is looked at, so a game that ends and leaves in the
			// same step is not lost.
			if(match->GameOver() && !gameRecorded)
			{
				gameRecorded = true;
				if(!game)
					return finish(false, "a game on the table that is no season game ended "
											 + std::to_string(match->Player1Score()) + "-"
											 + std::to_string(match->Player2Score()));
				game->score = match->Player1Score();
				game->opponentScore = match->Player2Score();
				result.games.push_back(*game);
				transcript.Add(engine.FrameCount(), game->Line());
				if(settings.onGame)
					settings.onGame(*game);
			}
			// A failure before the game was identified is reported as week 0.
			if(outcome == SimTableRun::Outcome::Failed)
				return finish(
					false, "week " + std::to_string(game ? game->week + 1 : 0) + ": " + match->Reason());
			// Either way this match is done. The next one is built when the table's routines run
			// again.
			if(outcome == SimTableRun::Outcome::TableLeft || outcome == SimTableRun::Outcome::NextGame)
				match.reset();
			continue;
		}

		// Off the table the debug lines are only looked through for a stand-in's.
		for(const std::string &line : log.Lines())
			if(SimWatch::IsStandIn(line))
				lastStandIn = line;
		// Cleared on each pass, so a line is looked through once.
		log.Clear();
		engine::HeadlessRunner &runner = table.runner;
		if(scene == "Splash")
		{
			const engine::Scene &active = engine.Scenes().ActiveScene();
			// A start scene at another address is a new one and needs its own player, with a new
			// frame count.
			if(menuScene != &active)
			{
				menuHook.reset();
				SimPlayer::MenuAnswers answers;
				answers.team = result.team;
				answers.seasonTeamCount = settings.teamCount;
				answers.startsSeason = !seasonStarted;
				menus = std::make_unique<SimPlayer>(active, *p1, transcript, answers);
				menuHook = std::make_unique<SimPlayerHook>(engine, *menus, *p1);
				menuScene = &active;
				menuFrames = 0;
			}
			// A menu player knows only its own presses, so the fact is carried over to the players
			// of later start scenes.
			seasonStarted = seasonStarted || menus->StartedSeason();
			// The way out of the loop for a season that has run its course; the other exits return
			// a failure.
			if(menus->MenusOfferNothing())
				break;
			if(++menuFrames > kStartSceneBudget)
				return finish(false, "the start scene offered nothing to go on with and no new season");
		}
		try
		{
			// Frames in which nothing is due are skipped in one go, and still count towards the
			// start scene's limit of 7200.
			if(const std::int64_t idle = runner.IdleFrames(kStartSceneBudget); idle > 0)
			{
				runner.SkipFrames(idle);
				menuFrames += idle;
			}
			else
				engine.Step(runner.FrameTime());
		}
		catch(const std::exception &failure)
		{
			return finish(false, std::string("unhandled failure in scene ") + scene + ": " + failure.what());
		}
	}

	if(drawsPending)
		return finish(false, "the resumed game never showed its schedule, where it takes its save's draws");
	// A killed season is checked by its parent, because a resumed child's first snapshot is from
	// the middle of the season, not its start.
	if(!settings.checksEnd)
		return finish(true, "");
	if(std::optional<std::string> fault =
			CheckEnd(before, engine.Store().Snapshot(), result.team, result.games))
		return finish(false, *fault + (lastStandIn.empty() ? "" : "; last stand-in: " + lastStandIn));
	return finish(true, "");
}

// Compares the store before and after a season with what its games should have left. The leftover
// keys are checked first, then the championship, then the overall record and the team's own.
std::optional<std::string> SimSeason::CheckEnd(
	const Entries &before, const Entries &after, Teams team, const std::vector<Game> &games)
{
	if(games.empty())
		return "no season game was played";
	for(const auto &[key, value] : after)
		if(!KeptAcrossSeasons(key))
			return "the key \"" + key + "\" is still stored after the season's end";
	// The last game tells how far the team came, so the list must be in the order of play.
	const Game &last = games.back();
	const bool madeFinal = last.weekType == WeekType::VantorBowl;
	// A final at 20-20 counts as won when the player's team is the fixture's second team, and as
	// lost otherwise.
	const bool wonFinal =
		madeFinal
		&& (last.score > last.opponentScore || (last.score == last.opponentScore && last.playerIsTeam2));
	const auto champion = after.find("Champion");
	if(wonFinal && (champion == after.end() || champion->second != Entries::mapped_type(1)))
		return std::string("the player's team won the final, but \"Champion\" is not 1");
	if(!wonFinal && champion != after.end())
		return std::string("the player's team did not win the final, but \"Champion\" is stored");

	// Builds the expected change from the games alone. Games of 21-14 and 10-10 give one win, one
	// tie, 31 points scored and 24 conceded.
	Stats change;
	bool madePlayoffs = false;
	for(const Game &game : games)
	{
		change.gamesWon += game.score > game.opponentScore ? 1 : 0;
		change.gamesLost += game.score < game.opponentScore ? 1 : 0;
		change.gamesTied += game.score == game.opponentScore ? 1 : 0;
		change.pointsScored += game.score;
		change.pointsConceded += game.opponentScore;
		// One game outside the regular season is enough to count as having reached the playoffs.
		madePlayoffs = madePlayoffs || game.weekType != WeekType::RegularSeason;
	}
	change.seasonsPlayed = 1;
	change.seasonsWon = wonFinal ? 1 : 0;
	change.seasonsFinal = madeFinal ? 1 : 0;
	change.seasonsPlayoff = madePlayoffs ? 1 : 0;
	const PlayerStats was = StatsOf(before);
	const PlayerStats now = StatsOf(after);
	if(std::optional<std::string> fault = CheckRecord("overall", was.overallStats, now.overallStats, change))
		return fault;
	// The team's number is its index in the records, so it is held against the array's size before
	// use.
	const auto index = static_cast<std::size_t>(team);
	if(index >= now.singleTeamStats.size())
		return std::string("the player's team has no record of its own");
	return CheckRecord(TeamInfo::GetTeamDescription(team) + "'s", was.singleTeamStats[index],
		now.singleTeamStats[index], change);
}

SimSeason::Result SimSeason::PlayKilled(const Settings &settings)
{
	// The uninterrupted season comes first, as the measure for the other. If it fails, its own
	// result is returned and no child is started.
	Result whole = Play(settings);
	if(!whole.passed)
		return whole;
	Result result;
	result.team = whole.team;
	auto fail = [&result](std::string reason) {
		result.reason = std::move(reason);
		return result;
	};
	if(settings.p1 == "random" || settings.p2 == "random")
		return fail("the kill mode needs policies without draws of their own");

	// The process id keeps seasons running at the same time out of each other's folders. A folder
	// left under the same id is emptied first.
	const std::filesystem::path folder =
		std::filesystem::temp_directory_path() / ("gridiron-season-kill-" + std::to_string(::getpid()));
	std::filesystem::remove_all(folder);
	std::filesystem::create_directories(folder);
	const std::filesystem::path drawFile = folder / "draw";
	const std::filesystem::path gamesFile = folder / "games";
	const std::filesystem::path reasonFile = folder / "reason";
	// Removes the folder on each return of the parent. A child ends by _exit or a kill, neither of
	// which runs destructors, so the files survive for the next child.
	struct Cleanup {
		std::filesystem::path folder;
		~Cleanup()
		{
			// The form with an error code does not throw for file errors, which would end the
			// program if it happened in a destructor during unwinding.
			std::error_code ignored;
			std::filesystem::remove_all(folder, ignored);
		}
	} cleanup{folder};

	for(;;)
	{
		// Text still in the buffer would be copied into the child and could be printed twice.
		std::fflush(stdout);
		const pid_t child = fork();
		if(child < 0)
			return fail("fork failed");
		if(child == 0)
		{
			Settings part = settings;
			part.storeFolder = folder / "store";
			// The first child starts the season, and each later one goes on from the store and
			// draws of the kill before it.
			part.resumed = result.kills > 0;
			part.resumeDraw = part.resumed ? ReadFile(drawFile) : std::string();
			part.checksEnd = false;
			part.transcript = false;
			std::optional<Entries> resumedFrom;
			int savesSeen = 0;
			part.onGameSave = [&](const Entries &saved, const std::string &draw) {
				// A resumed game may save again at the very point it went on from, its rows dealt
				// in another order and the draws of the deal spent: no progress to kill at.
				if(resumedFrom && SameGame(saved, *resumedFrom))
					return;
				// With killEvery at 3, two new saves pass and the third kills. The count starts
				// again in each child.
				if(++savesSeen < settings.killEvery)
					return;
				// The store's file is already in place, so writing the draws before the kill
				// leaves a matching pair for the next child.
				WriteFile(drawFile, draw);
				::raise(SIGKILL);
			};
			part.onGame = [&gamesFile](const Game &game) {
				// The stream is closed at the end of the statement, so the line has left the
				// process before a later kill can come.
				std::ofstream(gamesFile, std::ios::app) << game.Record() << '\n';
			};
			if(part.resumed)
			{
				// The store the child goes on from, as the file holds it; closed again at once.
				if(engine::FileStore::OpenResult open = engine::FileStore::Open(part.storeFolder); open.store)
					resumedFrom = open.store->Snapshot();
			}
			const Result played = Play(part);
			// Written before the exit, since the parent can otherwise see only the exit code.
			WriteFile(reasonFile, played.reason);
			// Leaves without the parent's clean-up, which would delete the folder.
			_exit(played.passed ? 0 : 1);
		}
		int status = 0;
		waitpid(child, &status, 0);
		// Only the planned signal leads to another child; a crash by a different signal falls
		// through to the failure below.
		if(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
		{
			if(++result.kills > kMostKills)
				return fail(
					"the kills make no progress: " + std::to_string(result.kills) + " children killed");
			continue;
		}
		if(!WIFEXITED(status) || WEXITSTATUS(status) != 0)
			return fail("the season resumed after " + std::to_string(result.kills)
						+ " kills failed: " + ReadFile(reasonFile));
		break;
	}

	// The children append to one file in turn, so it holds the season's games in the order of
	// play.
	std::istringstream records(ReadFile(gamesFile));
	for(std::string line; std::getline(records, line);)
		if(std::optional<Game> game = Game::FromRecord(line))
			result.games.push_back(*game);
	// Opened once the last child has ended, to see what the whole chain left behind.
	engine::FileStore::OpenResult open = engine::FileStore::Open(folder / "store");
	if(!open.store)
		return fail("the store left behind cannot be opened: " + open.error);
	// The season's starting point: the chain began with an empty folder, to which the first child
	// added these two settings.
	Entries before;
	before["useInjuries"] = settings.seed % 4 < 2 ? 1 : 0;
	before["showedPrivacyPolicy"] = 1;
	if(std::optional<std::string> fault = CheckEnd(before, open.store->Snapshot(), result.team, result.games))
		return fail("after " + std::to_string(result.kills) + " kills: " + *fault);
	// Set before the comparison, so a season that ended in good order but with other games can be
	// told from one that broke.
	result.endedSound = true;
	// Runs to the longer list, so a missing or extra game is compared with "no game" and reported.
	for(std::size_t i = 0; i < std::max(result.games.size(), whole.games.size()); ++i)
	{
		const std::string resumed = i < result.games.size() ? result.games[i].Line() : "no game";
		const std::string played = i < whole.games.size() ? whole.games[i].Line() : "no game";
		if(resumed != played)
		{
			std::string reason = "the season ended otherwise after " + std::to_string(result.kills);
			reason.append(" kills: game ").append(std::to_string(i + 1)).append(" was ").append(played);
			return fail(reason.append(" uninterrupted, ").append(resumed).append(" resumed"));
		}
	}
	result.passed = true;
	return result;
}

}  // namespace gridiron
