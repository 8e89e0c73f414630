// CommercialBreakNotify.cpp
#include "table/CommercialBreakNotify.h"

#include "core/TeamInfo.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Wait.h"
#include "table/MusicAudio.h"
#include "table/PanelWrites.h"
#include "table/QuicksimScores.h"
#include "table/SoundAudio.h"
#include "table/UIPromptAnimations.h"

#include <string>

namespace gridiron {

namespace {

using Players = GameControl::Players;

// Fills a break notice with the score, quarter scores and statistics of both teams, read from the
// match controller, and fades it in. When the week holds two or more other games, a separate
// endless routine of this component then shows them in turn. The OK button disables itself and
// starts the hiding routine on the match controller, which stops the rotation before it fades the
// notice out. ShowDialog ends when the notice is on screen, not when it is closed.
const engine::ComponentRegistry::Registration<CommercialBreakNotify> kCommercialBreakNotifyType(
	"CommercialBreakNotify", [](auto &type) {
		using N = CommercialBreakNotify;
		type.Field("textArea", &N::textArea)
			.Field("gameControl", &N::gameControl)
			.Field("quicksimScoresPanel", &N::quicksimScoresPanel)
			.Field("scoreTeam1Text", &N::scoreTeam1Text)
			.Field("scoreTeam2Text", &N::scoreTeam2Text)
			.Field("statsTeam1Text", &N::statsTeam1Text)
			.Field("statsTeam2Text", &N::statsTeam2Text)
			.Field("team1QuarterScores", &N::team1QuarterScores)
			.Field("team2QuarterScores", &N::team2QuarterScores)
			.Field("team1Score", &N::team1Score)
			.Field("team2Score", &N::team2Score)
			.Field("team1YardsStatText", &N::team1YardsStatText)
			.Field("team1BonusStatText", &N::team1BonusStatText)
			.Field("team1FGStatText", &N::team1FGStatText)
			.Field("team1StuffsStatText", &N::team1StuffsStatText)
			.Field("team1PenaltyStatText", &N::team1PenaltyStatText)
			.Field("team2YardsStatText", &N::team2YardsStatText)
			.Field("team2BonusStatText", &N::team2BonusStatText)
			.Field("team2FGStatText", &N::team2FGStatText)
			.Field("team2StuffsStatText", &N::team2StuffsStatText)
			.Field("team2PenaltyStatText", &N::team2PenaltyStatText)
			.Field("overtimeHeaderPanel", &N::overtimeHeaderPanel)
			.Field("overtimeTeam1ScorePanel", &N::overtimeTeam1ScorePanel)
			.Field("overtimeTeam2ScorePanel", &N::overtimeTeam2ScorePanel)
			.Field("headerPanel", &N::headerPanel)
			.Field("scoreboardTeam1Panel", &N::scoreboardTeam1Panel)
			.Field("scoreboardTeam2Panel", &N::scoreboardTeam2Panel)
			.Field("team1StatsHeaderPanel", &N::team1StatsHeaderPanel)
			.Field("team2StatsHeaderPanel", &N::team2StatsHeaderPanel)
			.Field("team1StatsYardsPanel", &N::team1StatsYardsPanel)
			.Field("team1StatsMismatchPanel", &N::team1StatsMismatchPanel)
			.Field("team1StatsFGPanel", &N::team1StatsFGPanel)
			.Field("team1StatsStuffsPanel", &N::team1StatsStuffsPanel)
			.Field("team1StatsPenaltyPanel", &N::team1StatsPenaltyPanel)
			.Field("team2StatsYardsPanel", &N::team2StatsYardsPanel)
			.Field("team2StatsMismatchPanel", &N::team2StatsMismatchPanel)
			.Field("team2StatsFGPanel", &N::team2StatsFGPanel)
			.Field("team2StatsStuffsPanel", &N::team2StatsStuffsPanel)
			.Field("team2StatsPenaltyPanel", &N::team2StatsPenaltyPanel)
			.Field("otherScoresPanel", &N::otherScoresPanel)
			.Field("exitButton", &N::exitButton)
			.Field("quicksimDisplayWaitTime", &N::quicksimDisplayWaitTime)
			.Handler("OkButtonPressed", &N::OkButtonPressed);
	});

// Joins two counts for one cell: 2 field goals made in 3 tries read "2/3".
std::string Pair(int first, int second)
{
	return std::to_string(first) + "/" + std::to_string(second);
}

}  // namespace

engine::Task<> CommercialBreakNotify::ShowDialog(DialogModes mode)
{
	// Kept to find out after the fade whether this component still exists.
	engine::Ref<CommercialBreakNotify> self(*this);
	GameControl &control = *gameControl;
	// HideDialog disabled the button at the last closing, so each showing has to enable it again.
	exitButton->interactable = true;

	const int score1 = control.GetScore(Players::Player1);
	const int score2 = control.GetScore(Players::Player2);
	// A level score has no winner and plays no sound: 21 to 21 is silent, 24 to 21 plays the sound
	// for Player1's team.
	if(mode == DialogModes::EndGame && score1 != score2 && control.soundAudio)
		control.soundAudio->PlayGameWonSound(
			control.GetTeam(score1 > score2 ? Players::Player1 : Players::Player2));
	SetMainText(mode);

	// The optional parts are switched off first and on again only where they apply, so nothing
	// from an earlier showing stays visible.
	SetShown(otherScoresPanel, false);
	SetShown(overtimeHeaderPanel, false);
	SetShown(overtimeTeam1ScorePanel, false);
	SetShown(overtimeTeam2ScorePanel, false);

	FillTeam(Players::Player1);
	FillTeam(Players::Player2);
	// Round 0 means that no overtime has been played, and its column stays hidden.
	if(control.overtimeRound >= 1)
	{
		SetShown(overtimeHeaderPanel, true);
		SetShown(overtimeTeam1ScorePanel, true);
		SetShown(overtimeTeam2ScorePanel, true);
	}

	const engine::Color offenceColor =
		TeamInfo::GetTeamBackgroundColor(control.GetTeam(control.GetOffensiveTeam()));
	// Only the final play takes the offence's colour; the other modes put the standard header
	// colour back, which also clears it from an earlier showing.
	SetColor(headerPanel, mode == DialogModes::FinalPlay ? offenceColor : kHeaderColor);

	const QuicksimScores &week = Week();
	// The first game is put in place before the notice fades in, so the panel does not appear
	// empty. A single game is enough for this; the rotation needs two.
	if(week.GetGameCount() >= 1 && quicksimScoresPanel)
	{
		SetShown(otherScoresPanel, true);
		engine::SceneObject &panel = *quicksimScoresPanel;
		// A showing closed while the panel was fading leaves its alpha part-way: start opaque.
		if(auto *group = panel.GetComponent<engine::CanvasGroup>())
			group->alpha = 1.f;
		panel.SetActive(true);
		week.InitializePanel(0, panel);
	}

	GetObject().SetActive(true);
	co_await GetObject().GetComponent<UIPromptAnimations>()->FadeIn();
	// The wait may outlast this component, and the lines below use its members, so a lost one ends
	// the routine here.
	if(!self)
		co_return;
	if(week.GetGameCount() >= 2 && quicksimScoresPanel)
		StartRoutine(ShowQuickSimGames(), "CommercialBreakNotify.ShowQuickSimGames");
	// The theme starts only after the fade, while the winner's sound was started before it.
	if(mode == DialogModes::EndGame && control.musicAudio)
		control.musicAudio->Play(MusicAudio::Sounds::ThemeSong);
}

void CommercialBreakNotify::SetMainText(DialogModes mode)
{
	switch(mode)
	{
	case DialogModes::StartOfQuarter:
		// Half 1 gives the 2nd quarter, and any other value gives the 4th. The 1st and 3rd
		// quarters have no text here.
		SetText(
			textArea, std::string("Start Of ") + (gameControl->half == 1 ? "2nd Quarter" : "4th Quarter"));
		break;
	case DialogModes::TwoMinWarning:
		SetText(textArea, "Two Minute Warning");
		break;
	case DialogModes::FinalPlay:
		SetText(
			textArea, gameControl->GetTeamName(gameControl->GetOffensiveTeam()) + " - Final play of half");
		break;
	case DialogModes::EndHalf:
		SetText(textArea, "Halftime");
		break;
	case DialogModes::EndGame:
		SetText(textArea, "Game Over");
		break;
	}
}

// Takes over with game 0 already on screen, so it waits and fades out before its loop starts at
// game 1. With three games the order is 0, 1, 2, 0 and so on. It has no end of its own and runs
// until HideDialogRoutine stops this component's routines. The score panel and its
// UIPromptAnimations must exist, as neither is checked here.
engine::Task<> CommercialBreakNotify::ShowQuickSimGames()
{
	engine::SceneObject &panel = *quicksimScoresPanel;
	UIPromptAnimations &motion = *panel.GetComponent<UIPromptAnimations>();
	co_await engine::Seconds(quicksimDisplayWaitTime);
	co_await motion.FadeOut();
	int index = 1;
	for(;;)
	{
		// The week is fetched anew on each round, so a replaced week is picked up, and the index
		// is tested against its current count: with two games, index 2 goes back to 0.
		const QuicksimScores &week = Week();
		if(index >= week.GetGameCount())
			index = 0;
		// The texts change between the fade out and the fade in, so the switch from one game to
		// the next is not seen.
		week.InitializePanel(index, panel);
		panel.SetActive(true);
		co_await motion.FadeIn();
		co_await engine::Seconds(quicksimDisplayWaitTime);
		co_await motion.FadeOut();
		++index;
	}
}

void CommercialBreakNotify::OkButtonPressed()
{
	HideDialog();
}

void CommercialBreakNotify::HideDialog()
{
	// Disabled at once, so a second press during the fade cannot start a second hiding routine.
	exitButton->interactable = false;
	// Started on the match controller because the routine stops all routines of this component,
	// and would be among them if it were started here.
	gameControl->StartRoutine(HideDialogRoutine(), "CommercialBreakNotify.HideDialogRoutine");
}

engine::Task<> CommercialBreakNotify::HideDialogRoutine()
{
	// The rotation is stopped before the fade, so it does not go on changing games behind a
	// closing notice.
	StopAllRoutines();
	co_await GetObject().GetComponent<UIPromptAnimations>()->FadeOut();
}

const QuicksimScores &CommercialBreakNotify::Week() const
{
	return quicksimWeek ? *quicksimWeek : QuicksimScores::EmptyWeek();
}

// Serves both teams with one body: the flag picks the matching text, panel or statistics from each
// pair. A new statistic therefore needs a field for each team and one line here.
void CommercialBreakNotify::FillTeam(Players player)
{
	GameControl &control = *gameControl;
	const bool first = player == Players::Player1;
	const std::string name = control.GetTeamName(player);
	SetText(first ? scoreTeam1Text : scoreTeam2Text, name);
	SetText(first ? statsTeam1Text : statsTeam2Text, name);
	SetText(first ? team1Score : team2Score, std::to_string(control.GetScore(player)));

	const std::array<int, 5> &quarters = first ? control.player1QuarterScores : control.player2QuarterScores;
	const std::vector<engine::Ref<engine::Text>> &cells = first ? team1QuarterScores : team2QuarterScores;
	// Stops at the shorter of the two lists: with four cells the fifth score is left out, and with
	// six the last cell keeps its text.
	for(std::size_t i = 0; i < quarters.size() && i < cells.size(); ++i)
		SetText(cells[i], std::to_string(quarters[i]));

	const TeamStats &stats = first ? control.player1TeamStats : control.player2TeamStats;
	SetText(first ? team1YardsStatText : team2YardsStatText, std::to_string(stats.yards));
	// The paired cells put the count first: 3 bonus draws for 25 yards read "3/25".
	SetText(first ? team1BonusStatText : team2BonusStatText, Pair(stats.bonusDraws, stats.bonusYards));
	SetText(first ? team1FGStatText : team2FGStatText, Pair(stats.fgMade, stats.fgTries));
	SetText(first ? team1StuffsStatText : team2StuffsStatText, std::to_string(stats.stuffs));
	SetText(first ? team1PenaltyStatText : team2PenaltyStatText,
		Pair(stats.penaltiesAgainst, stats.penaltyYards));

	const engine::Color color = TeamInfo::GetTeamBackgroundColor(control.GetTeam(player));
	SetColor(first ? scoreboardTeam1Panel : scoreboardTeam2Panel, color);
	SetColor(first ? team1StatsHeaderPanel : team2StatsHeaderPanel, color);
	// The statistics cells use the team's red, green and blue with an alpha of their own, while
	// the headers above take the colour as it is.
	const engine::Color cell{color.r, color.g, color.b, kStatsCellAlpha};
	// The loop goes over the addresses of the panel references, so the references themselves are
	// not copied.
	if(first)
		for(const auto *panel : {&team1StatsYardsPanel, &team1StatsMismatchPanel, &team1StatsFGPanel,
				&team1StatsStuffsPanel, &team1StatsPenaltyPanel})
			SetColor(*panel, cell);
	else
		for(const auto *panel : {&team2StatsYardsPanel, &team2StatsMismatchPanel, &team2StatsFGPanel,
				&team2StatsStuffsPanel, &team2StatsPenaltyPanel})
			SetColor(*panel, cell);
}

}  // namespace gridiron
