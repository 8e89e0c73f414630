// Scoreboard.cpp
#include "table/Scoreboard.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/UIRect.h"
#include "engine/UiTweens.h"
#include "engine/Wait.h"
#include "table/CameraControl.h"
#include "table/PanelWrites.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/ScoreboardSeason.h"
#include "table/SoundAudio.h"
#include "table/UIPromptAnimations.h"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace gridiron {

namespace {

// Shows the match state on the board: scores, field positions, audibles left, field-goal targets
// and the quarter. Plain changes write a label at once, while animated ones run as routines on the
// match controller and are awaited by the setter, so a caller that awaits the setter resumes when
// the animation has ended. The field position label is also the count's starting value, read back
// from its text. Separately, the board places itself at the top of the camera's picture and
// repeats this when the screen size changes.
const engine::ComponentRegistry::Registration<Scoreboard> kScoreboardType("Scoreboard", [](auto &type) {
	type.Field("gameControl", &Scoreboard::gameControl)
		.Field("player1TeamText", &Scoreboard::player1TeamText)
		.Field("player2TeamText", &Scoreboard::player2TeamText)
		.Field("player1TeamNamePanel", &Scoreboard::player1TeamNamePanel)
		.Field("player2TeamNamePanel", &Scoreboard::player2TeamNamePanel)
		.Field("player1ScoreText", &Scoreboard::player1ScoreText)
		.Field("player2ScoreText", &Scoreboard::player2ScoreText)
		.Field("quarterText", &Scoreboard::quarterText)
		.Field("player1FieldPositionText", &Scoreboard::player1FieldPositionText)
		.Field("player2FieldPositionText", &Scoreboard::player2FieldPositionText)
		.Field("player1AudiblesRemainingText", &Scoreboard::player1AudiblesRemainingText)
		.Field("player2AudiblesRemainingText", &Scoreboard::player2AudiblesRemainingText)
		.Field("player1FGTargetText", &Scoreboard::player1FGTargetText)
		.Field("player2FGTargetText", &Scoreboard::player2FGTargetText)
		.Field("player1FieldPositionPanel", &Scoreboard::player1FieldPositionPanel)
		.Field("player2FieldPositionPanel", &Scoreboard::player2FieldPositionPanel)
		.Field("player1ScorePanel", &Scoreboard::player1ScorePanel)
		.Field("player2ScorePanel", &Scoreboard::player2ScorePanel)
		.Field("team1RecordPanel", &Scoreboard::team1RecordPanel)
		.Field("team2RecordPanel", &Scoreboard::team2RecordPanel)
		.Field("counterAnimationDuration", &Scoreboard::counterAnimationDuration)
		.Field("soundAudio", &Scoreboard::soundAudio);
});

// Shared by the score change and the field position count, which both swell a panel, change the
// label and shrink the panel back to scale 1.
constexpr float kSwellScale = 1.2f;
constexpr double kSwellDuration = 0.5;
constexpr double kBlinkDuration = 0.3;
constexpr int kBlinkCount = 5;
// Field positions below this show a field-goal target.
constexpr int kFieldGoalRange = 45;

// Does nothing when the panel is missing or carries no image.
void ColourImage(engine::SceneObject *panel, engine::Color colour)
{
	if(!panel)
		return;
	if(auto *image = panel->GetComponent<engine::Image>())
		image->color = colour;
}

}  // namespace

// Writes the opening values without animation. The field-goal target labels are not touched here
// and keep their text until SetFieldPosition runs.
void Scoreboard::Initialize(
	TeamInfo::Teams player1Team, TeamInfo::Teams player2Team, const ScoreboardSeason *season)
{
	SetText(player1TeamText, TeamInfo::GetTeamDescription(player1Team));
	SetText(player2TeamText, TeamInfo::GetTeamDescription(player2Team));
	if(auto *panel = player1TeamNamePanel.Get())
		panel->color = TeamInfo::GetTeamBackgroundColor(player1Team);
	if(auto *panel = player2TeamNamePanel.Get())
		panel->color = TeamInfo::GetTeamBackgroundColor(player2Team);

	SetText(player1ScoreText, "0");
	SetText(player2ScoreText, "0");
	SetText(quarterText, "QTR\n1");
	SetText(player1FieldPositionText, "45");
	SetText(player2FieldPositionText, "45");
	SetText(player1AudiblesRemainingText, "3");
	SetText(player2AudiblesRemainingText, "3");

	if(const GameControl *control = gameControl.Get())
	{
		// With no previous play the panel keeps the colour it already has.
		if(control->player1PrevOffPlay != PlayerCard::PlayType::None)
			SetFieldPositionColor(Players::Player1, control->player1PrevOffPlay);
		if(control->player2PrevOffPlay != PlayerCard::PlayType::None)
			SetFieldPositionColor(Players::Player2, control->player2PrevOffPlay);
	}

	// Without a season the record labels are left as they are, neither filled nor switched on.
	if(season)
	{
		const std::pair<const engine::Ref<engine::Text> *, TeamInfo::Teams> records[] = {
			{&team1RecordPanel, player1Team}, {&team2RecordPanel, player2Team}};
		for(const auto &[label, team] : records)
			if(engine::Text *text = label->Get())
			{
				text->GetObject().SetActive(true);
				text->text = GetTeamRecordString(season->GetTeamSeasonRecord(team));
			}
	}
}

// The animated path needs gameControl to be set, since the routine is started on it; the plain
// path only needs the label.
engine::Task<> Scoreboard::SetScore(Players team, int newScore, bool animate)
{
	if(!animate)
	{
		if(engine::Text *label = GetScoreText(team))
			label->text = std::to_string(newScore);
		co_return;
	}
	engine::RoutineHandle animation = gameControl->StartRoutine(
		ScoreAnimation(GetScoreText(team), GetScorePanel(team), newScore), "Scoreboard.ScoreAnimation");
	co_await animation;
}

// Passes no play type and no colour change, so the panel keeps the colour of the last play shown.
engine::Task<> Scoreboard::SetFieldPosition(Players team, int newFieldPosition, bool animate)
{
	engine::RoutineHandle change = gameControl->StartRoutine(
		SetFieldPosition(team, newFieldPosition, animate, PlayerCard::PlayType::None, false),
		"Scoreboard.SetFieldPosition");
	co_await change;
}

engine::Task<> Scoreboard::SetFieldPosition(
	Players team, int newFieldPosition, bool animate, PlayerCard::PlayType playType, bool changeColor)
{
	// Done before the count, so the numbers already run on the new colour.
	if(changeColor)
		SetFieldPositionColor(team, playType);
	// Held as references because the count suspends this routine; the labels are looked up again
	// when they are written afterwards.
	engine::Ref<engine::Text> label = GetFieldPositionText(team);
	engine::Ref<engine::Text> target = GetFGTargetText(team);
	// Zero and anything past it count as the goal line, so -3 also reads "TD".
	if(newFieldPosition <= 0)
	{
		if(animate)
		{
			// The count stops one short of the goal line; the label then turns to "TD".
			engine::RoutineHandle count = gameControl->StartRoutine(
				FieldPositionCount(label, GetFieldPositionPanel(team), 1), "Scoreboard.FieldPositionCount");
			co_await count;
		}
		SetText(label, "TD");
		SetText(target, "X");
		co_return;
	}
	if(animate)
	{
		engine::RoutineHandle count = gameControl->StartRoutine(
			FieldPositionCount(label, GetFieldPositionPanel(team), newFieldPosition),
			"Scoreboard.FieldPositionCount");
		co_await count;
	}
	else
		SetText(label, std::to_string(newFieldPosition));
	// At 44 the target number is shown; at 45 the label is "X".
	SetText(target, newFieldPosition < kFieldGoalRange
						? std::to_string(GameControl::GetFGTargetNumAt(newFieldPosition))
						: "X");
}

void Scoreboard::SetFieldPositionColor(Players team, PlayerCard::PlayType playType)
{
	ColourImage(GetFieldPositionPanel(team), ResolvePlayNotify::GetColorForPlayType(playType));
}

void Scoreboard::UpdateTimeRemaining(const PlayerHand &player1Hand, const PlayerHand &player2Hand, int half)
{
	UpdateTimeRemaining(player1Hand.GetCardCount(), player2Hand.GetCardCount(), half);
}

// The order of the tests matters: a finished game reads "Final" even in overtime, and a finished
// half reads "HT" whatever the hands hold. Only a half still in play is split into quarters.
void Scoreboard::UpdateTimeRemaining(int player1HandCards, int player2HandCards, int half)
{
	std::string text;
	const GameControl::GameStates state = gameControl->gameState;
	if(state == GameControl::GameStates::GameOver)
		text = "Final";
	else if(state == GameControl::GameStates::HalfOver)
		text = "HT";
	else if(half >= 3)
		text = "OT";
	else
	{
		// The quarter follows from the cards left in both hands together. In half 2, hands of 6
		// and 5 make 11 and give quarter 3, while 5 and 5 make 10 and give quarter 4.
		const bool firstQuarterOfHalf = player1HandCards + player2HandCards > 10;
		const int quarter = half == 2 ? (firstQuarterOfHalf ? 3 : 4) : (firstQuarterOfHalf ? 1 : 2);
		text = "QTR\n" + std::to_string(quarter);
	}
	SetText(quarterText, std::move(text));
}

void Scoreboard::SetAudiblesRemaining(Players team, int newAudiblesRemaining)
{
	if(engine::Text *label = GetAudiblesRemainingText(team))
		label->text = std::to_string(newAudiblesRemaining);
}

// The object is switched on before the slide starts. It must carry a UIPromptAnimations component,
// which is used without a check here and in Hide.
engine::Task<> Scoreboard::Show()
{
	GetObject().SetActive(true);
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideInTop();
}

engine::Task<> Scoreboard::Hide()
{
	// Switched on here too, so that the slide out also plays on a board that was inactive. This
	// method does not switch it off afterwards.
	GetObject().SetActive(true);
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideOutTop();
}

// Three wins and one loss read "(3-1)"; one tie besides makes it "(3-1-1)".
std::string Scoreboard::GetTeamRecordString(const ScoreboardTeamRecord &teamRecord)
{
	std::string text = "(" + std::to_string(teamRecord.gamesWon) + "-" + std::to_string(teamRecord.gamesLost);
	if(teamRecord.gamesTied != 0)
		text += "-" + std::to_string(teamRecord.gamesTied);
	return text + ")";
}

// Turns the shown label back into the number a count starts from. "TD" is 0, so a count from there
// to 25 begins with 1.
int Scoreboard::ReadCountStart(const std::string &label)
{
	if(label == "TD")
		return 0;
	int value = 0;
	const char *end = label.data() + label.size();
	const auto [stop, error] = std::from_chars(label.data(), end, value);
	// The whole label must be a number: from_chars would accept the 12 in "12a", but stops before
	// the end. A value too large for an int is reported through the error code.
	if(label.empty() || error != std::errc() || stop != end)
	{
		engine::Log::Write("Scoreboard.FieldPositionCount() - field position label \"" + label
						   + "\" is not a number; counting from 0");
		return 0;
	}
	return value;
}

// Any value other than Player1 selects the second player, here and in the getters below. The
// result is null when the chosen reference is empty, so callers check it.
engine::Text *Scoreboard::GetScoreText(Players team) const
{
	return (team == Players::Player1 ? player1ScoreText : player2ScoreText).Get();
}

engine::Text *Scoreboard::GetFieldPositionText(Players team) const
{
	return (team == Players::Player1 ? player1FieldPositionText : player2FieldPositionText).Get();
}

engine::SceneObject *Scoreboard::GetFieldPositionPanel(Players team) const
{
	return (team == Players::Player1 ? player1FieldPositionPanel : player2FieldPositionPanel).Get();
}

engine::SceneObject *Scoreboard::GetScorePanel(Players team) const
{
	return (team == Players::Player1 ? player1ScorePanel : player2ScorePanel).Get();
}

engine::Text *Scoreboard::GetAudiblesRemainingText(Players team) const
{
	return (team == Players::Player1 ? player1AudiblesRemainingText : player2AudiblesRemainingText).Get();
}

engine::Text *Scoreboard::GetFGTargetText(Players team) const
{
	return (team == Players::Player1 ? player1FGTargetText : player2FGTargetText).Get();
}

void Scoreboard::Start()
{
	const engine::Canvas *canvas = engine::Canvas::RootCanvasOf(GetObject());
	const auto *rect = GetObject().GetComponent<engine::UIRect>();
	if(!canvas || !rect)
		return;
	const engine::Vec2 view = canvas->Size();
	engine::Log::Write("Camera width = " + std::to_string(view.x));
	engine::Log::Write("Camera height = " + std::to_string(view.y));
	engine::Log::Write("Scoreboard Height = " + std::to_string(rect->Rect().Height()));
	HangFromPicture();
}

// Before Start has run there is nothing to do, because Start places the board itself.
void Scoreboard::OnShown()
{
	if(HasStarted())
		HangFromPicture();
}

// Sleeps only once the board is placed for the current size. If the canvas or rectangle is
// missing, the recorded size stays out of date and the placing is tried again on the next update.
void Scoreboard::Update(float dt)
{
	(void)dt;
	const engine::Screen &screen = engine::Screen::Of(GetEngine());
	if(screen.Width() != hungWidth || screen.Height() != hungHeight)
		HangFromPicture();
	// Hung for the screen as it is: nothing to do until its size changes.
	if(IdleAfterChange())
		SleepUntil(engine::Screen::Of(GetEngine()).ViewWakes());
}

double Scoreboard::NextUpdateDue() const
{
	// A resize comes as an event, which runs a frame.
	return engine::Scheduler::kDueOnChange;
}

bool Scoreboard::IdleAfterChange() const
{
	const engine::Screen &screen = engine::Screen::Of(GetEngine());
	return screen.Width() == hungWidth && screen.Height() == hungHeight;
}

void Scoreboard::HangFromPicture()
{
	// The board hangs from the top of the table camera's picture, which is the top of the
	// canvas unless the picture is letterboxed: a canvas spans the whole window, bars included.
	const engine::Canvas *canvas = engine::Canvas::RootCanvasOf(GetObject());
	const auto *rect = GetObject().GetComponent<engine::UIRect>();
	if(!canvas || !rect)
		return;
	const engine::Screen &screen = engine::Screen::Of(GetEngine());
	// Recorded only after the checks above, because a matching size is what lets Update go to
	// sleep.
	hungWidth = screen.Width();
	hungHeight = screen.Height();
	const engine::Camera *camera = CameraControl::FramedMain(GetEngine());
	const engine::Camera::ViewportRect picture = camera ? camera->Viewport() : engine::Camera::ViewportRect{};
	// Viewport values are fractions of the window measured from the bottom; subtracting one half
	// makes the result relative to the canvas centre. On a canvas 1000 high, a full picture gives
	// 500, and one with y 0.1 and height 0.8 gives 400.
	const float pictureTop = (picture.y + picture.height - 0.5f) * canvas->Size().y;
	engine::Vec3 position = GetObject().LocalPosition();
	// Lowered by half the board's height so that its upper edge, not its centre, meets the
	// picture's top. A board 120 high under a top of 400 is centred at 340. The other two
	// coordinates are kept.
	position.y = pictureTop - rect->Rect().Height() * 0.5f;
	GetObject().SetLocalPosition(position);
}

// Takes its references by value, since a coroutine outlives the caller's temporaries once it
// suspends. Each is looked up again after a wait, and a step whose object is missing is skipped.
engine::Task<> Scoreboard::ScoreAnimation(
	engine::Ref<engine::Text> label, engine::Ref<engine::SceneObject> panel, int newScore)
{
	if(engine::SceneObject *swell = panel.Get())
		co_await engine::Tweens::Scale(*swell, kSwellScale, kSwellDuration);
	if(engine::Text *text = label.Get())
	{
		// The number changes while the panel is swollen, just before the blink draws the eye to
		// it.
		text->text = std::to_string(newScore);
		co_await engine::UiTweens::FadeColor(*text, 0.f, kBlinkDuration,
			{.ease = engine::Ease::InOutFlash, .loops = kBlinkCount, .from = true});
	}
	if(engine::SceneObject *swell = panel.Get())
		co_await engine::Tweens::Scale(*swell, 1.f, kSwellDuration);
}

// Steps the label by one towards the target, up or down, with one counter sound for each step. A
// missing label counts from 0.
engine::Task<> Scoreboard::FieldPositionCount(
	engine::Ref<engine::Text> label, engine::Ref<engine::SceneObject> panel, int target)
{
	int value = label ? ReadCountStart(label->text) : 0;
	// The duration is shared out over the steps, so long counts tick faster: from 30 to 25 in one
	// second there are 5 steps of 0.2 seconds. The panel swells and shrinks even when the distance
	// is 0.
	const int distance = std::abs(target - value);
	// A count to the value already shown has no steps, and so no pause to divide out.
	const double stepPause = distance > 0 ? counterAnimationDuration / distance : 0.;
	// Finished before the start time is taken, so the swell does not eat into the count's
	// duration.
	if(engine::SceneObject *swell = panel.Get())
		co_await engine::Tweens::Scale(*swell, kSwellScale, kSwellDuration);
	// Steps fall due at fixed times from the first one, so that frames longer than a step
	// do not stretch the count beyond its duration.
	const double countStart = GetEngine().Now();
	for(int step = 1; value != target; ++step)
	{
		if(SoundAudio *sound = soundAudio.Get())
			sound->Play(SoundAudio::Sounds::Counter);
		value += value < target ? 1 : -1;
		SetText(label, std::to_string(value));
		// Waits only for what remains until the step's due time. With steps of 0.2 seconds, step 3
		// ends 0.6 after the start; if 0.55 have passed, the wait is 0.05.
		co_await engine::Seconds(countStart + stepPause * step - GetEngine().Now());
	}
	if(engine::SceneObject *swell = panel.Get())
		co_await engine::Tweens::Scale(*swell, 1.f, kSwellDuration);
}

}  // namespace gridiron
