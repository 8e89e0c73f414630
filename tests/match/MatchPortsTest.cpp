// MatchPortsTest.cpp
// The match's ports over the loaded table, each implemented by a recording fake on the match
// controller's object in place of the table's own, switched off: the tutorial's first-half refusal of a card
// other than the recommended one, its lesson chain at the preview by the lessons taught and the threat, its
// rules of the toss and of the set-up's first lesson; the save of the game as the move passes to the human
// but never in tutorial mode, and its erasure at the end; a season game's set-up, its simulated
// games stepped with each card, and the season's end of a game. The table's own implementations
// are found there, and without them the match takes the ports' none forms.
#include "tests/match/MatchTestTable.h"

#include "tests/match/FakeTutorial.h"

#include "ai/AI.h"
#include "core/GameSettings.h"
#include "engine/Text.h"
#include "match/MatchCoach.h"
#include "match/MatchSaver.h"
#include "match/MatchSeason.h"
#include "match/MatchTutorial.h"
#include "table/QuicksimScores.h"
#include "table/Scoreboard.h"
#include "table/ScoreboardSeason.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;
using Lesson = TutorialLesson;
using Step = TutorialStates;
using BadPlay = TutorialHooks::BadPlay;

// What the fakes of the saver and the season were asked, kept beyond the table, which the end
// of a match may take down with them.
struct SaverCalls {
	int saves = 0;
	int erasures = 0;
};
struct SeasonCalls {
	std::vector<std::pair<TeamInfo::Teams, int>> newSeasons;
	int restores = 0;
	int byeWeeks = 0;
	int schedules = 0;
	int quicksimSetups = 0;
	int steps = 0;
	int recordings = 0;
	int seasonEnds = 0;
	int writesAtRecording = -1;  // the store's writes when the results were recorded
};

class FakeSaver : public engine::Component, public MatchSaver {
public:
	void Save() override { ++calls->saves; }
	engine::Task<bool> LoadGame() override { co_return false; }
	void EraseSave() override
	{
		++calls->erasures;
		GetEngine().Store().Flush();
	}
	bool SaveExists() const override { return false; }

	std::shared_ptr<SaverCalls> calls = std::make_shared<SaverCalls>();
};

class FakeRecords : public ScoreboardSeason {
public:
	ScoreboardTeamRecord GetTeamSeasonRecord(TeamInfo::Teams team) const override
	{
		return team == TeamInfo::Teams::Pittsburgh ? ScoreboardTeamRecord{3, 1, 0}
												   : ScoreboardTeamRecord{2, 2, 1};
	}
};

// A season of four whose week pairs San Francisco with Pittsburgh.
class FakeSeason : public engine::Component, public MatchSeason {
public:
	bool NewSeason(TeamInfo::Teams playersTeam, int teamCount) override
	{
		calls->newSeasons.emplace_back(playersTeam, teamCount);
		return true;
	}
	bool RestoreSeason() override
	{
		++calls->restores;
		return true;
	}
	bool ProcessByeWeek() override
	{
		++calls->byeWeeks;
		return false;
	}
	std::optional<Fixture> ThisWeeksGame() const override
	{
		return Fixture{TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::Pittsburgh, false};
	}
	std::vector<TeamInfo::Teams> LeagueTeams() const override
	{
		return {TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::Pittsburgh, TeamInfo::Teams::Dallas,
			TeamInfo::Teams::NewEngland};
	}
	engine::Task<> ShowSchedule() override
	{
		++calls->schedules;
		co_return;
	}
	void SetupQuicksims() override { ++calls->quicksimSetups; }
	void StepAllGames() override { ++calls->steps; }
	bool IsGameMustWin() const override { return false; }
	const ScoreboardSeason *ScoreboardRecords() const override { return &records; }
	const QuicksimScores &SimulatedWeek() const override { return QuicksimScores::EmptyWeek(); }
	void RecordResults() override
	{
		++calls->recordings;
		calls->writesAtRecording = static_cast<int>(GetEngine().Store().WriteCount());
	}
	engine::Task<AfterMatch> EndOfSeasonGame() override
	{
		++calls->seasonEnds;
		co_return after;
	}

	std::shared_ptr<SeasonCalls> calls = std::make_shared<SeasonCalls>();
	AfterMatch after = AfterMatch::BackToStart;
	FakeRecords records;
};

TEST(MatchPortsTest, TheTableFindsItsOwnImplementationsAndWithoutThemTheNoneForms)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	EXPECT_EQ(&MatchCoach::Of(&control), control.GetObject().GetComponent<AI>());
	EXPECT_NE(&MatchTutorial::Of(&control), &MatchTutorial::None());
	EXPECT_EQ(&TutorialHooks::Of(&control), static_cast<TutorialHooks *>(&MatchTutorial::Of(&control)));
	EXPECT_NE(&MatchSeason::Of(&control), &MatchSeason::None());
	EXPECT_NE(&MatchSaver::Of(&control), &MatchSaver::None());
	EXPECT_EQ(&MatchCoach::Of(nullptr), &MatchCoach::None());

	// A switched-off implementation gives way to the none form, or to another.
	for(MatchSaver *saver : control.GetObject().GetComponents<MatchSaver>())
		dynamic_cast<engine::Component &>(*saver).SetEnabled(false);
	EXPECT_EQ(&MatchSaver::Of(&control), &MatchSaver::None());
	FakeTutorial &tutorial = Replace<FakeTutorial, MatchTutorial>(control);
	EXPECT_EQ(&MatchTutorial::Of(&control), &tutorial);
	EXPECT_EQ(&TutorialHooks::Of(&control), &tutorial) << "the table asks the match's tutorial";
}

TEST(MatchPortsTest, TheTutorialsFirstHalfPlaysOnlyTheRecommendedCardAndNeverSaves)
{
	for(int half : {1, 2})
	{
		SCOPED_TRACE(half);
		MatchTestTable table;
		GameControl &control = *table.control;
		FakeTutorial &tutorial = Replace<FakeTutorial, MatchTutorial>(control);
		const std::shared_ptr<SaverCalls> saver = Replace<FakeSaver, MatchSaver>(control).calls;
		// The human's card and the computer's answer stop each other cold.
		const auto pair = table.FindQuietPair();
		ASSERT_TRUE(pair);
		const auto [human, computer] = *pair;
		const int other = MatchTestTable::CardBesides(*pair);
		tutorial.enabled = true;
		// The first half recommends the card played; the second half's advice is only advice.
		tutorial.recommended = half == 1 ? human : other;
		control.half = half;
		control.activeTeam = Players::Player1;
		table.DealHand(Players::Player1, {other, human});
		table.DealHand(Players::Player2, {computer});

		if(half == 1)
		{
			table.PlayFromHand(Players::Player1, other);
			EXPECT_EQ(tutorial.refusals, std::vector<BadPlay>{BadPlay::BadCardPlay});
			EXPECT_NE(table.Hand(Players::Player1).GetCardForId(other), nullptr)
				<< "the card stays in the hand";
			EXPECT_EQ(table.InPlay(Players::Player1).GetCardCount(), 0);
		}
		table.PlayFromHand(Players::Player1, human);
		EXPECT_EQ(table.InPlay(Players::Player1).GetTopCardId(), human);
		EXPECT_EQ(tutorial.refusals.size(), half == 1 ? 1u : 0u);
		EXPECT_EQ(tutorial.recommended, -1) << "a card played spends the recommendation";
		// The computer answered and the move is the human's again, with the recommendation
		// asked for, but the game is not saved.
		EXPECT_EQ(control.activeTeam, Players::Player1);
		EXPECT_EQ(table.InPlay(Players::Player2).GetCardCount(), 1);
		EXPECT_GE(tutorial.recommendations, 1);
		EXPECT_EQ(saver->saves, 0);
	}
}

TEST(MatchPortsTest, TheGameIsSavedAsTheMovePassesToTheHumanAndErasedAtTheEnd)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	const std::shared_ptr<SaverCalls> saver = Replace<FakeSaver, MatchSaver>(control).calls;
	control.activeTeam = Players::Player2;
	table.DealHand(Players::Player1, {40, 41});
	table.DealHand(Players::Player2, {42, 43});

	table.PlayFromHand(Players::Player2, 42);
	EXPECT_EQ(control.activeTeam, Players::Player1);
	EXPECT_EQ(saver->saves, 1);
	EXPECT_EQ(saver->erasures, 0);

	control.gameState = GameStates::GameOver;
	table.Run(control.DoEndOfGameProcessing(), "GameControl.DoEndOfGameProcessing");
	EXPECT_EQ(saver->erasures, 1);
	EXPECT_EQ(table.scenesLoaded, std::vector<std::string>{"Splash"});
}

// The preview of player 1's threat against player 2's card opens the first lesson of the
// chain whose guard holds, by the lessons taught and the threat; none when none holds.
TEST(MatchPortsTest, ThePreviewOpensTheFirstDueLessonOfItsChain)
{
	const std::set<Step> chain = {Step::Section7_1, Step::Section12_1, Step::Section14_1, Step::Section17_1,
		Step::Section19_1, Step::Section23_1, Step::Section25_1, Step::Section26_1, Step::Section28_1,
		Step::Section30_1, Step::Section31_1, Step::Section32_1, Step::Section34_1, Step::Safeties_1};
	std::set<Lesson> upTo29;
	for(Lesson lesson :
		{Lesson::Lesson7, Lesson::Lesson12, Lesson::Lesson14, Lesson::Lesson16, Lesson::Lesson17,
			Lesson::Lesson18, Lesson::Lesson19, Lesson::Lesson20, Lesson::Lesson21, Lesson::Lesson21B,
			Lesson::Lesson22, Lesson::Lesson23, Lesson::Lesson24, Lesson::Lesson24B, Lesson::Lesson25,
			Lesson::Lesson26, Lesson::Lesson27, Lesson::Lesson28, Lesson::Lesson29, Lesson::LessonSafeties})
		upTo29.insert(lesson);
	struct Case {
		const char *name;
		std::set<Lesson> taught;
		int threat;
		int drivePlays;  // player 1's cards in play, the threat on top
		std::vector<Step> opened;
	};
	const std::vector<Case> cases = {
		{"the first preview", {}, 5, 1, {Step::Section7_1}},
		{"after 7, 12 and 14, nothing before 16",
			{Lesson::Lesson7, Lesson::Lesson12, Lesson::Lesson14, Lesson::LessonSafeties}, 5, 1, {}},
		{"16 taught: 17 on the drive's fourth play",
			{Lesson::Lesson7, Lesson::Lesson12, Lesson::Lesson14, Lesson::Lesson16, Lesson::LessonSafeties},
			5, 4, {Step::Section17_1}},
		{"16 and 18 taught: 17 comes before 19",
			{Lesson::Lesson7, Lesson::Lesson12, Lesson::Lesson14, Lesson::Lesson16, Lesson::Lesson18,
				Lesson::LessonSafeties},
			5, 4, {Step::Section17_1}},
		{"16 taught: not before the drive's fourth play",
			{Lesson::Lesson7, Lesson::Lesson12, Lesson::Lesson14, Lesson::Lesson16, Lesson::LessonSafeties},
			5, 2, {}},
		{"29 taught: 30 with card 9", upTo29, 9, 1, {Step::Section30_1}},
		{"29 taught: not with another card", upTo29, 5, 1, {}},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		MatchTestTable table({.actionDeck = {1, 9, 1, 9, 1, 9}});  // no penalty, no injury
		GameControl &control = *table.control;
		FakeTutorial &tutorial = Replace<FakeTutorial, MatchTutorial>(control);
		tutorial.enabled = true;
		tutorial.taught = c.taught;
		control.activeTeam = Players::Player2;  // player 1 attacks
		std::vector<int> drive(static_cast<std::size_t>(c.drivePlays - 1), 50);
		std::iota(drive.begin(), drive.end(), 50);
		drive.push_back(c.threat);
		table.PutInPlay(Players::Player1, drive);
		table.PutInPlay(Players::Player2, {31});
		table.DealHand(Players::Player1, {40, 41, 42});
		table.DealHand(Players::Player2, {43, 44, 45});

		table.Run(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");

		std::vector<Step> opened;
		std::copy_if(tutorial.lessons.begin(), tutorial.lessons.end(), std::back_inserter(opened),
			[&chain](Step step) { return chain.contains(step); });
		EXPECT_EQ(opened, c.opened);
	}
}

TEST(MatchPortsTest, TheTutorialsSetUpTossesOnlyAfterItsFirstLessonAndPlayer1WinsTheToss)
{
	for(bool firstLessonEnded : {false, true})
	{
		SCOPED_TRACE(firstLessonEnded);
		MatchTestTable table(MatchTestTable::AsLoaded());
		GameControl &control = *table.control;
		FakeTutorial &tutorial = Replace<FakeTutorial, MatchTutorial>(control);
		tutorial.step = firstLessonEnded ? Step::End1 : Step::Section1_3;
		GameSettings &launch = table.Scene().CreateObject("GameSettings").AddComponent<GameSettings>();
		launch.launchType = GameSettings::LaunchTypes::Tutorial;
		launch.team1 = TeamInfo::Teams::SanFrancisco;
		launch.team2 = TeamInfo::Teams::NewEngland;
		launch.gameType = GameControl::GameType::SoloVsAI;
		launch.soloMode = GameControl::SoloMode::SingleGame;
		table.random.Push(1);  // the coin falls tails; the player calls heads

		engine::RoutineHandle setup = table.Start(control.Setup(), "GameControl.Setup");
		table.RunUntil([&] { return setup.IsDone(); }, "the set-up");

		EXPECT_TRUE(tutorial.enabled) << "the tutorial's launch switches tutorial mode on";
		ASSERT_FALSE(tutorial.lessons.empty());
		EXPECT_EQ(tutorial.lessons.front(), Step::Section1_1);
		EXPECT_EQ(table.Shown("CoinFlipHeadsTails"), firstLessonEnded ? 1 : 0);
		EXPECT_EQ(table.Shown("CoinFlipGoFirst"), firstLessonEnded ? 1 : 0) << "player 1 wins whatever fell";
		EXPECT_EQ(table.Shown("CoinFlipAIWin"), 0);
	}
}

// A season game: its opponent and records come from the season, its schedule is shown, the
// week's games are set up after the toss and stepped with every card played.
TEST(MatchPortsTest, ASeasonGameIsSetUpAndSteppedByTheSeason)
{
	MatchTestTable table({.start = MatchTestTable::Start::AsLoaded, .answers = {.makesMoves = true}});
	GameControl &control = *table.control;
	const std::shared_ptr<SeasonCalls> season = Replace<FakeSeason, MatchSeason>(control).calls;
	GameSettings &launch = table.Scene().CreateObject("GameSettings").AddComponent<GameSettings>();
	launch.launchType = GameSettings::LaunchTypes::StartNew;
	launch.team1 = TeamInfo::Teams::SanFrancisco;
	launch.gameType = GameControl::GameType::SoloVsAI;
	launch.soloMode = GameControl::SoloMode::Season;
	launch.seasonTeamCount = 4;

	const engine::RoutineHandle setup = table.Start(control.Setup(), "GameControl.Setup");
	table.RunUntil(
		[&] { return table.log.Count("Entering GameControl.PlayCard") >= 3; }, "three cards played");
	EXPECT_TRUE(setup.IsDone());

	ASSERT_EQ(season->newSeasons.size(), 1u);
	EXPECT_EQ(season->newSeasons.front(), std::make_pair(TeamInfo::Teams::SanFrancisco, 4));
	EXPECT_EQ(control.soloMode, GameControl::SoloMode::Season);
	EXPECT_EQ(control.GetTeam(Players::Player2), TeamInfo::Teams::Pittsburgh);
	EXPECT_EQ(season->schedules, 1);
	EXPECT_EQ(season->quicksimSetups, 1);
	EXPECT_EQ(season->steps, table.log.Count("Entering GameControl.PlayCard"));
	EXPECT_GE(season->steps, 3);
	const std::vector<engine::Text *> texts =
		control.scoreboard->GetObject().GetComponentsInChildren<engine::Text>(true);
	EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const engine::Text *text) {
		return text->text == "(3-1)";
	})) << "the opponent's record on the scoreboard";
}

// The end of a season game: the results are recorded before the erase is written, the
// season's end (which erases its own save) returns to the start scene, and a next game sets the
// table up again for the season's next week.
TEST(MatchPortsTest, TheEndOfASeasonGameFollowsTheSeason)
{
	for(MatchSeason::AfterMatch after :
		{MatchSeason::AfterMatch::SeasonOver, MatchSeason::AfterMatch::NextGame})
	{
		MatchTestTable end;
		GameControl &ending = *end.control;
		FakeSeason &fake = Replace<FakeSeason, MatchSeason>(ending);
		const std::shared_ptr<SeasonCalls> seasonCalls = fake.calls;
		const std::shared_ptr<SaverCalls> saver = Replace<FakeSaver, MatchSaver>(ending).calls;
		GameSettings &settings = end.Scene().CreateObject("GameSettings").AddComponent<GameSettings>();
		ending.gameSettings = &settings;
		fake.after = after;
		ending.soloMode = GameControl::SoloMode::Season;
		ending.gameState = GameStates::GameOver;
		const int writesBefore = static_cast<int>(end.engine.Store().WriteCount());
		end.Run(ending.DoEndOfGameProcessing(), "GameControl.DoEndOfGameProcessing");
		end.runner.RunFrames(1);  // the load asked for comes at the end of a frame
		EXPECT_EQ(seasonCalls->recordings, 1);
		EXPECT_EQ(seasonCalls->seasonEnds, 1);
		EXPECT_EQ(seasonCalls->writesAtRecording, writesBefore);
		EXPECT_EQ(saver->erasures, 1);
		if(after == MatchSeason::AfterMatch::SeasonOver)
		{
			EXPECT_EQ(end.scenesLoaded, std::vector<std::string>{"Splash"});
			continue;
		}
		EXPECT_TRUE(end.scenesLoaded.empty());
		end.RunUntil([&] { return seasonCalls->restores == 1; }, "the next game's set-up");
		EXPECT_EQ(settings.launchType, GameSettings::LaunchTypes::ResumeSeason);
		EXPECT_EQ(seasonCalls->byeWeeks, 1);
	}
}

}  // namespace
}  // namespace gridiron
