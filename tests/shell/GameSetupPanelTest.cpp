// GameSetupPanelTest.cpp
// The new-game panel as the start scene holds it: the teams reset on every showing, the three
// toggles and their labels, the team picker's set of teams and its content height in a single
// game and in a season, a choice made, and the picker closed without one, which leaves the
// button's team as it was; the statistics of a team opened from the picker; the season-length
// dialog's choices, height and default; and the league rules' texts.
#include "shell/GameSetupPanel.h"
#include "core/GameSettings.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "shell/LeagueRulesNotify.h"
#include "shell/SeasonLengthDialog.h"
#include "shell/TeamSelectionButton.h"
#include "shell/TeamSelectionDialog.h"
#include "tests/shell/SplashTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Teams = TeamInfo::Teams;

constexpr const char *kPanel = "MenuCanvas/GameSetupPanel";
constexpr const char *kPicker = "MenuCanvas/TeamSelectionDialog";
constexpr const char *kContent = "MenuCanvas/TeamSelectionDialog/Viewport/Content";

const std::vector<std::string> kLeaguePanels = {"Dallas", "NewEngland", "Philadelphia", "SanFrancisco",
	"GreenBay", "Chicago", "Atlanta", "Pittsburgh", "Seattle", "Denver"};

std::string At(const std::string &child)
{
	return std::string(kPanel) + "/" + child;
}

// The start scene with the new-game panel open.
class PanelScene : public SplashTestScene {
public:
	PanelScene()
	{
		FinishIntro();
		Click("MenuCanvas/TitleScreen/RightColumn/StartButton");
		RunUntil([this] { return Shown(kPanel); }, "the new-game panel");
		runner.RunFrames(1);
	}

	std::string Label(const std::string &button) { return Get<engine::Text>(At(button) + "/Label").text; }
	TeamSelectionButton &Team(int which)
	{
		return Get<TeamSelectionButton>(At(which == 1 ? "Team1Button" : "Team2Group/Team2Button"));
	}
	// The picker's panels shown, by team, in their order from the top.
	std::vector<std::string> PickerTeams()
	{
		std::vector<std::pair<float, std::string>> rows;
		for(const std::string &team : kLeaguePanels)
		{
			engine::SceneObject &row = Object(std::string(kContent) + "/" + team + "Panel");
			if(row.IsActiveSelf())
				rows.emplace_back(-row.LocalPosition().y, team);
		}
		std::sort(rows.begin(), rows.end());
		std::vector<std::string> teams;
		for(std::size_t i = 0; i < rows.size(); ++i)
		{
			EXPECT_FLOAT_EQ(rows[i].first, 100.f * static_cast<float>(i)) << rows[i].second << " closes up";
			teams.push_back(rows[i].second);
		}
		return teams;
	}
	float ContentHeight() { return Get<engine::UIRect>(kContent).sizeDelta.y; }
};

std::vector<std::string> LeagueWithout(const std::string &team)
{
	std::vector<std::string> rest;
	for(const std::string &candidate : kLeaguePanels)
		if(candidate != team)
			rest.push_back(candidate);
	return rest;
}

TEST(GameSetupPanelTest, TheTogglesChangeTheirLabelsAndWhatGoesWithThem)
{
	PanelScene scene;
	EXPECT_EQ(scene.Label("Team1Button"), "Dallas");
	EXPECT_EQ(scene.Label("Team2Group/Team2Button"), "New England(AI)");

	// One player: the free agents, whose button cannot be pressed.
	scene.Click(At("NumberOfPlayersButton"));
	EXPECT_EQ(scene.Label("NumberOfPlayersButton"), "1");
	EXPECT_EQ(scene.Team(2).GetSelectedTeamId(), Teams::FreeAgents);
	EXPECT_EQ(scene.Label("Team2Group/Team2Button"), "All Stars(AI)");
	EXPECT_FALSE(scene.Press(At("Team2Group/Team2Button")));
	// Two again: New England against Dallas, Dallas against anyone else.
	scene.Click(At("NumberOfPlayersButton"));
	EXPECT_EQ(scene.Label("NumberOfPlayersButton"), "2");
	EXPECT_EQ(scene.Team(2).GetSelectedTeamId(), Teams::NewEngland);
	scene.Team(1).SetSelectedTeamId(Teams::Chicago);
	scene.Click(At("NumberOfPlayersButton"));
	scene.Click(At("NumberOfPlayersButton"));
	EXPECT_EQ(scene.Team(2).GetSelectedTeamId(), Teams::Dallas);
	EXPECT_TRUE(scene.Get<engine::Button>(At("Team2Group/Team2Button")).IsInteractable());

	scene.Click(At("StartWithButton"));
	EXPECT_EQ(scene.Label("StartWithButton"), "Stars Only");
	// A season hides the opponent and is always played with full teams.
	scene.Click(At("GameTypeButton"));
	EXPECT_EQ(scene.Label("GameTypeButton"), "Full Season");
	EXPECT_FALSE(scene.Shown(At("Team2Group")));
	EXPECT_FALSE(scene.Shown(At("AtPanel")));
	EXPECT_EQ(scene.Label("StartWithButton"), "Full Teams");
	EXPECT_FALSE(scene.Press(At("StartWithButton")));
	EXPECT_FLOAT_EQ(scene.Get<engine::Text>(At("StartWithButton/Label")).ColorAlpha(), 0.4f)
		<< "looks unusable";
	// Back to one game: the opponent returns, full teams stay until pressed.
	scene.Click(At("GameTypeButton"));
	EXPECT_EQ(scene.Label("GameTypeButton"), "One Game");
	EXPECT_TRUE(scene.Shown(At("Team2Group")));
	EXPECT_TRUE(scene.Shown(At("AtPanel")));
	EXPECT_EQ(scene.Label("StartWithButton"), "Full Teams");
	EXPECT_FLOAT_EQ(scene.Get<engine::Text>(At("StartWithButton/Label")).ColorAlpha(), 1.f);
	scene.Click(At("StartWithButton"));
	EXPECT_EQ(scene.Label("StartWithButton"), "Stars Only");

	// Showing the panel again resets the teams and keeps the other choices.
	scene.Get<GameSetupPanel>(kPanel).ShowDialog();
	EXPECT_EQ(scene.Team(1).GetSelectedTeamId(), Teams::Dallas);
	EXPECT_EQ(scene.Team(2).GetSelectedTeamId(), Teams::NewEngland);
	EXPECT_EQ(scene.Label("StartWithButton"), "Stars Only");
}

// The free agents have no team deck of their own to deal: a single game against them would
// stop at its set-up on an empty table, so it cannot be started; a season, which draws its
// opponents from the league, can.
TEST(GameSetupPanelTest, ASingleGameAgainstTheFreeAgentsCannotStart)
{
	PanelScene scene;
	const std::string start = At("StartGameButton");
	EXPECT_TRUE(scene.Get<engine::Button>(start).IsInteractable());
	scene.Click(At("NumberOfPlayersButton"));
	ASSERT_EQ(scene.Team(2).GetSelectedTeamId(), Teams::FreeAgents);
	EXPECT_FALSE(scene.Press(start));
	EXPECT_FLOAT_EQ(scene.Get<engine::Text>(start + "/Label").ColorAlpha(), 0.4f) << "looks unusable";
	// Called all the same (a handler bound elsewhere): nothing is launched.
	const GameSettings &settings = scene.Get<GameSettings>("GameSettings");
	const Teams team1Before = settings.team1;
	ASSERT_NE(team1Before, Teams::Dallas);
	scene.Get<GameSetupPanel>(kPanel).StartGameButtonPressed();
	scene.runner.RunFor(2.);
	EXPECT_TRUE(scene.Shown(kPanel));
	EXPECT_EQ(settings.team1, team1Before) << "the launch settings untouched";

	scene.Click(At("GameTypeButton"));
	EXPECT_TRUE(scene.Get<engine::Button>(start).IsInteractable()) << "a season";
	scene.Click(At("GameTypeButton"));
	EXPECT_FALSE(scene.Get<engine::Button>(start).IsInteractable());
	scene.Click(At("NumberOfPlayersButton"));
	EXPECT_TRUE(scene.Get<engine::Button>(start).IsInteractable()) << "two players, New England";
}

TEST(GameSetupPanelTest, ThePickerLeavesOutTheOtherTeamInASingleGameAndOffersEveryTeamInASeason)
{
	PanelScene scene;
	scene.log.Clear();
	scene.Click(At("Team1Button"));
	ASSERT_TRUE(scene.Shown(kPicker));
	EXPECT_FALSE(scene.Shown(kPanel)) << "hidden while the picker runs";
	EXPECT_EQ(scene.PickerTeams(), LeagueWithout("NewEngland"));
	EXPECT_FLOAT_EQ(scene.ContentHeight(), 900.f);
	EXPECT_EQ(scene.LinesWith("Entering TeamSelectionDialog.EnableTeamButtons()").size(), 1u);
	EXPECT_EQ(
		scene.LinesWith("TeamSelectionDialog.EnableTeamButtons() - verifying button for team ").size(), 10u);
	EXPECT_EQ(scene.LinesWith("GameSetupPanel.SelectTeam() - opening team selection dialog.").size(), 1u);

	scene.Click(std::string(kContent) + "/ChicagoPanel/TeamButton");
	scene.runner.RunFrames(1);
	EXPECT_FALSE(scene.Shown(kPicker));
	EXPECT_TRUE(scene.Shown(kPanel));
	EXPECT_EQ(scene.Team(1).GetSelectedTeamId(), Teams::Chicago);
	EXPECT_EQ(scene.Label("Team1Button"), "Chicago");
	EXPECT_EQ(scene.LinesWith("GameSetupPanel.SelectTeam() - selectedTeam = Chicago").size(), 1u);
	EXPECT_EQ(scene.LinesWith("GameSetupPanel.Team1ButtonPressed() - selectedTeam = Chicago").size(), 1u);

	// The opponent's picker leaves out Chicago now.
	scene.Click(At("Team2Group/Team2Button"));
	EXPECT_EQ(scene.PickerTeams(), LeagueWithout("Chicago"));
	scene.Click(std::string(kContent) + "/DenverPanel/TeamButton");
	scene.runner.RunFrames(1);
	EXPECT_EQ(scene.Label("Team2Group/Team2Button"), "Denver(AI)");

	// A season: every league team, a row of 100 each.
	scene.Click(At("GameTypeButton"));
	scene.Click(At("Team1Button"));
	EXPECT_EQ(scene.PickerTeams(), kLeaguePanels);
	EXPECT_FLOAT_EQ(scene.ContentHeight(), 1000.f);
}

TEST(GameSetupPanelTest, ThePickerClosedWithoutAChoiceLeavesTheButtonsTeam)
{
	PanelScene scene;
	scene.Click(At("Team1Button"));
	scene.Click(std::string(kPicker) + "/CloseButton");
	scene.runner.RunFrames(1);
	EXPECT_TRUE(scene.Shown(kPanel));
	EXPECT_EQ(scene.Team(1).GetSelectedTeamId(), Teams::Dallas);
	EXPECT_EQ(scene.Label("Team1Button"), "Dallas");
	EXPECT_EQ(scene.LinesWith("GameSetupPanel.Team1ButtonPressed() - selectedTeam = None").size(), 1u);
	EXPECT_EQ(scene.LinesWith("closed without a choice; the button keeps Dallas").size(), 1u);
	// The same for the opponent's button, hidden some other way.
	scene.Click(At("Team2Group/Team2Button"));
	scene.Object(kPicker).SetActive(false);
	scene.runner.RunFrames(2);
	EXPECT_EQ(scene.Team(2).GetSelectedTeamId(), Teams::NewEngland);

	// The launch names both teams, never None.
	scene.Click(At("StartGameButton"));
	scene.RunUntil([&] { return scene.engine.Scenes().ActiveSceneName() == "GamePlay"; }, "the table");
	EXPECT_EQ(GameSettings::Instance()->team1, Teams::Dallas);
	EXPECT_EQ(GameSettings::Instance()->team2, Teams::NewEngland);
}

TEST(GameSetupPanelTest, ATeamsStatisticsButtonShowsItsStoredRecordBesideTheOverallOne)
{
	SplashTestScene plain([](engine::PreferenceStore &store) {
		store.SetInt("StatsGamesWon", 9);
		store.SetInt("StatsGamesLost", 4);
		store.SetInt("StatsGamesTied", 1);
		store.SetInt("StatsPointsScored", 300);
		store.SetInt("StatsPointsConceded", 250);
		store.SetInt("StatsSeasonsPlayed", 2);
		store.SetInt("StatsSeasonsWon", 1);
		store.SetInt("StatsTeam6GamesWon", 3);
		store.SetInt("StatsTeam6GamesLost", 1);
		store.SetInt("StatsTeam6PointsScored", 31);
		store.SetInt("StatsTeam6PointsConceded", 7);
	});
	plain.FinishIntro();
	plain.Click("MenuCanvas/TitleScreen/RightColumn/StartButton");
	plain.RunUntil([&] { return plain.Shown(kPanel); }, "the new-game panel");
	plain.Click(At("Team1Button"));
	plain.Click(std::string(kContent) + "/ChicagoPanel/StatsButton");
	const std::string dialog = "MenuCanvas/PlayerStatsDialog";
	ASSERT_TRUE(plain.Shown(dialog));
	EXPECT_TRUE(plain.Shown(kPicker)) << "the picker stays under the statistics";
	const auto text = [&](const std::string &label) {
		return plain.Get<engine::Text>(dialog + "/" + label).text;
	};
	EXPECT_EQ(text("TeamStatsPanel/TeamName"), "Chicago");
	const std::vector<std::string> overall = {"14", "9-4-1", "21-17", "2", "1", "0", "0"};
	const std::vector<std::string> team = {"4", "3-1-0", "7-1", "0", "0", "0", "0"};
	for(int i = 0; i < 7; ++i)
	{
		EXPECT_EQ(text("Overall" + std::to_string(i)), overall[static_cast<std::size_t>(i)]) << i;
		EXPECT_EQ(text("Team" + std::to_string(i)), team[static_cast<std::size_t>(i)]) << i;
	}
	EXPECT_EQ(plain.Get<engine::Image>(dialog + "/TeamStatsPanel").color,
		TeamInfo::GetTeamBackgroundColor(Teams::Chicago));
	// Every panel of the picker wears its team's colour on both buttons.
	EXPECT_EQ(plain.Get<engine::Image>(std::string(kContent) + "/ChicagoPanel/StatsButton").color,
		TeamInfo::GetTeamBackgroundColor(Teams::Chicago));
	EXPECT_EQ(plain.Get<engine::Image>(std::string(kContent) + "/DenverPanel/TeamButton").color,
		TeamInfo::GetTeamBackgroundColor(Teams::Denver));
	plain.Click(dialog + "/CloseButton");
	EXPECT_FALSE(plain.Shown(dialog));
}

TEST(GameSetupPanelTest, TheSeasonLengthOffersFourSizesAtItsHeightAndDefaultsToFourTeams)
{
	EXPECT_FLOAT_EQ(SeasonLengthDialog::DialogHeight(10), 400.f);
	EXPECT_FLOAT_EQ(SeasonLengthDialog::DialogHeight(8), 320.f);
	EXPECT_FLOAT_EQ(SeasonLengthDialog::DialogHeight(5), 160.f);
	EXPECT_FLOAT_EQ(SeasonLengthDialog::DialogHeight(4), 160.f);

	PanelScene scene;
	auto &length = scene.Get<SeasonLengthDialog>("MenuCanvas/SeasonLengthDialog");
	length.selectedTeamCount = 10;
	scene.log.Clear();
	length.ShowDialog();
	EXPECT_EQ(length.selectedTeamCount, 4);
	EXPECT_FLOAT_EQ(scene.Get<engine::UIRect>("MenuCanvas/SeasonLengthDialog").sizeDelta.y, 400.f);
	for(int count : {4, 6, 8, 10})
		EXPECT_TRUE(scene.Shown("MenuCanvas/SeasonLengthDialog/Length" + std::to_string(count))) << count;
	EXPECT_EQ(
		scene
			.LinesWith("SeasonLengthDialog.EnableSeasonLengthButtons() - verifying button for season length ")
			.size(),
		4u);
	// A league of six offers the two sizes it can fill.
	length.EnableSeasonLengthButtons(std::vector<Teams>(6, Teams::Dallas));
	EXPECT_TRUE(scene.Shown("MenuCanvas/SeasonLengthDialog/Length6"));
	EXPECT_FALSE(scene.Shown("MenuCanvas/SeasonLengthDialog/Length8"));

	// A season whose length dialog is closed without a choice has four teams.
	length.CloseDialog();
	scene.Click(At("GameTypeButton"));
	scene.Click(At("StartGameButton"));
	scene.RunUntil([&] { return scene.Shown("MenuCanvas/SeasonLengthDialog"); }, "the season length");
	scene.Object("MenuCanvas/SeasonLengthDialog").SetActive(false);
	scene.runner.RunFrames(2);
	ASSERT_TRUE(scene.Shown("MenuCanvas/LeagueRulesNotify"));
	EXPECT_EQ(GameSettings::Instance()->seasonTeamCount, 4);
	EXPECT_EQ(scene.Get<engine::Text>("MenuCanvas/LeagueRulesNotify/SeasonLength").text, "6 Game Season");
}

TEST(GameSetupPanelTest, TheLeagueRulesNameTheSeasonsGamesAndPlayoffs)
{
	struct Case {
		int teams;
		const char *length;
		std::optional<std::string> playoffs;
	};
	const Case cases[] = {
		{4, "6 Game Season", "\u2022 Top 2 Teams"},
		{6, "10 Game Season", "\u2022 Top 3 Teams\n\u2022 Top Earns 1st Round Bye"},
		{8, "14 Game Season", "\u2022 Top 4 Teams"},
		{10, "18 Game Season", "\u2022 Top 6 Teams\n\u2022 Top 2 Earn 1st Round Bye"},
		{5, "8 Game Season", std::nullopt},
	};
	for(const Case &c : cases)
	{
		EXPECT_EQ(LeagueRulesNotify::SeasonLengthText(c.teams), c.length);
		EXPECT_EQ(LeagueRulesNotify::PlayoffsText(c.teams), c.playoffs) << c.teams;
	}
	// A count without playoff lines leaves the last ones shown.
	PanelScene scene;
	auto &rules = scene.Get<LeagueRulesNotify>("MenuCanvas/LeagueRulesNotify");
	rules.ShowDialog(10);
	rules.ShowDialog(5);
	EXPECT_EQ(scene.Get<engine::Text>("MenuCanvas/LeagueRulesNotify/SeasonLength").text, "8 Game Season");
	EXPECT_EQ(scene.Get<engine::Text>("MenuCanvas/LeagueRulesNotify/Playoffs").text,
		"\u2022 Top 6 Teams\n\u2022 Top 2 Earn 1st Round Bye");
	scene.Click("MenuCanvas/LeagueRulesNotify/ExitButton");
	EXPECT_FALSE(scene.Shown("MenuCanvas/LeagueRulesNotify"));
}

}  // namespace
}  // namespace gridiron::test
