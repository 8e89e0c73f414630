// ResolvePlayNotify.cpp
#include "table/ResolvePlayNotify.h"

#include "core/GameControl.h"
#include "core/HandRows.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "table/PanelWrites.h"
#include "table/TutorialHooks.h"
#include "table/UIPromptAnimations.h"

#include <array>

namespace gridiron {

namespace {

using Direction = OffensivePlay::PlayDirection;

// Green marks the direction whose result is on display, red the other two.
constexpr engine::Color kDirectionRed{255, 0, 0, 255};
constexpr engine::Color kDirectionGreen{0, 255, 0, 255};
constexpr engine::Color kFgCancelled{155, 33, 33, 255};
constexpr engine::Color kFgAttempt{47, 133, 28, 255};
// The drive badge goes from green through amber to red as the drive or the hand runs out;
// GetPlayCountBadge() picks among them.
constexpr engine::Color kBadgeGreen{30, 191, 51, 255};
constexpr engine::Color kBadgeAmber{203, 134, 71, 255};
constexpr engine::Color kBadgeRed{203, 71, 71, 255};

const engine::EnumNames<Direction> kDirectionNames = {
	{"Left", Direction::Left}, {"Middle", Direction::Middle}, {"Right", Direction::Right}};
const engine::EnumNames<ResolvePlayNotify::UserChoices> kUserChoiceNames = {
	{"None", ResolvePlayNotify::UserChoices::None}, {"RunPlay", ResolvePlayNotify::UserChoices::RunPlay},
	{"OffensiveAudible", ResolvePlayNotify::UserChoices::OffensiveAudible}};

const engine::ComponentRegistry::Registration<ResolvePlayNotify> kResolvePlayNotifyType(
	"ResolvePlayNotify", [](auto &type) {
		// Fields and handlers are known by these strings, which do not follow when a member is
		// renamed. The two enum fields also take their name tables.
		type.Field("userPlayDirectionChoice", &ResolvePlayNotify::userPlayDirectionChoice, kDirectionNames)
			.Field("userChoice", &ResolvePlayNotify::userChoice, kUserChoiceNames)
			.Field("offensivePlayerImage", &ResolvePlayNotify::offensivePlayerImage)
			.Field("defensivePlayerImage", &ResolvePlayNotify::defensivePlayerImage)
			.Field("gameControl", &ResolvePlayNotify::gameControl)
			.Field("player1Display", &ResolvePlayNotify::player1Display)
			.Field("player2Display", &ResolvePlayNotify::player2Display)
			.Field("offensiveGainPanel", &ResolvePlayNotify::offensiveGainPanel)
			.Field("defensiveEffectPanel", &ResolvePlayNotify::defensiveEffectPanel)
			.Field("endResultPanel", &ResolvePlayNotify::endResultPanel)
			.Field("defFGPanel", &ResolvePlayNotify::defFGPanel)
			.Field("defTDPanel", &ResolvePlayNotify::defTDPanel)
			.Field("defYardsPanel", &ResolvePlayNotify::defYardsPanel)
			.Field("leftPlayButton", &ResolvePlayNotify::leftPlayButton)
			.Field("middlePlayButton", &ResolvePlayNotify::middlePlayButton)
			.Field("rightPlayButton", &ResolvePlayNotify::rightPlayButton)
			.Field("offensiveCardId", &ResolvePlayNotify::offensiveCardId)
			.Field("defensiveCardId", &ResolvePlayNotify::defensiveCardId)
			.Field("possiblePenaltyPanel", &ResolvePlayNotify::possiblePenaltyPanel)
			.Field("possibleInjuryPanel", &ResolvePlayNotify::possibleInjuryPanel)
			.Field("runPlayButton", &ResolvePlayNotify::runPlayButton)
			.Field("offensiveAudibleButton", &ResolvePlayNotify::offensiveAudibleButton)
			.Field("continueButton", &ResolvePlayNotify::continueButton)
			.Field("offensiveAudibleButtonPanel", &ResolvePlayNotify::offensiveAudibleButtonPanel)
			.Field("runPlayButtonPanel", &ResolvePlayNotify::runPlayButtonPanel)
			.Field("continueButtonPanel", &ResolvePlayNotify::continueButtonPanel)
			.Field("playCountPanel", &ResolvePlayNotify::playCountPanel)
			.Field("slideOutTime", &ResolvePlayNotify::slideOutTime)
			.Field("offDefPanelSlideAmount", &ResolvePlayNotify::offDefPanelSlideAmount)
			.Field("buttonPanel", &ResolvePlayNotify::buttonPanel)
			.Handler("OKButtonPressed", &ResolvePlayNotify::OKButtonPressed)
			.Handler("OffensiveAudibleButtonPressed", &ResolvePlayNotify::OffensiveAudibleButtonPressed)
			.Handler("ContinueButtonPressed", &ResolvePlayNotify::ContinueButtonPressed)
			.Handler("LeftPlayButtonPressed", &ResolvePlayNotify::LeftPlayButtonPressed)
			.Handler("MiddlePlayButtonPressed", &ResolvePlayNotify::MiddlePlayButtonPressed)
			.Handler("RightPlayButtonPressed", &ResolvePlayNotify::RightPlayButtonPressed);
	});

// A panel's background is the image on its own object; its label lies among its children.
void SetBackground(const engine::Ref<engine::SceneObject> &panel, engine::Color color)
{
	if(engine::SceneObject *target = panel.Get())
		if(auto *image = target->GetComponent<engine::Image>())
			image->color = color;
}

// Writes the first text found below the panel; a missing panel or label is passed over.
void SetLabel(const engine::Ref<engine::SceneObject> &panel, const std::string &text)
{
	if(engine::SceneObject *target = panel.Get())
		if(auto *label = target->GetComponentInChildren<engine::Text>(true))
			label->text = text;
}

// Null when the panel or its animation component is missing; callers then leave out the effect.
UIPromptAnimations *AnimationsOf(const engine::Ref<engine::SceneObject> &panel)
{
	engine::SceneObject *target = panel.Get();
	return target ? target->GetComponent<UIPromptAnimations>() : nullptr;
}

// Shows a panel and fades it in, waiting for the fade.
engine::Task<> ShowAndFadeIn(engine::Ref<engine::SceneObject> panel)
{
	// Shown before the animation is looked up, so a panel without one still appears, only at once.
	SetShown(panel, true);
	if(UIPromptAnimations *animations = AnimationsOf(panel))
		co_await animations->FadeIn();
}

}  // namespace

// Computes the result of the best play, fills all panels while the dialog is still hidden, then
// grows it in and reveals the defence's effect, the gain, the end result and the buttons. This
// runs over many frames. The human's answer is not returned: a button handler stores it in
// userChoice through AcceptChoice().
engine::Task<> ResolvePlayNotify::ShowDialog(int offensiveCardId, int defensiveCardId)
{
	// The routine is suspended over several frames; after the first wait the members are reached
	// through this reference.
	engine::Ref<ResolvePlayNotify> self(*this);
	GameControl &control = *gameControl;
	this->offensiveCardId = offensiveCardId;
	this->defensiveCardId = defensiveCardId;
	// Both are cleared for each showing. With choiceAccepted left set, every button would ignore
	// its press. None is also what the Continue button gives, so userChoice alone does not tell a
	// waiting dialog from an answered one.
	userChoice = UserChoices::None;
	choiceAccepted = false;

	// The dialog opens on the best play with its direction already chosen, so running the play
	// without touching a direction button keeps that one.
	const OffensivePlay bestPlay = control.GetBestOffensivePlay2(offensiveCardId, defensiveCardId);
	preview =
		control.GetPlayResult(bestPlay, defensiveCardId, offensiveCardId, true, control.currCardClutchBonus);

	SetShown(player1Display, false);
	SetShown(player2Display, false);
	if(offensivePlayerImage)
		offensivePlayerImage->sprite = playerDictionary->GetFace(offensiveCardId);
	if(defensivePlayerImage)
		defensivePlayerImage->sprite = playerDictionary->GetFace(defensiveCardId);
	SetPlayValues(preview);

	const bool computerOffence = control.IsSoloAIOffensive();
	// All three are switched off first, then those the card has a play for are switched on, so
	// nothing carries over from the last card. A card with only Left and Right plays leaves Middle
	// off; on a computer offence all stay off.
	for(Direction direction : {Direction::Left, Direction::Middle, Direction::Right})
		if(engine::Button *button = DirectionButton(direction))
			button->interactable = false;
	ColorDirectionButtons(bestPlay.playDirection);
	userPlayDirectionChoice = bestPlay.playDirection;
	for(const OffensivePlay &play : playerDictionary->GetOffensivePlays(offensiveCardId))
		if(engine::Button *button = DirectionButton(play.playDirection))
			button->interactable = !computerOffence;

	SetShown(runPlayButtonPanel, false);
	SetShown(offensiveAudibleButtonPanel, false);
	SetShown(continueButtonPanel, false);
	// While choicesHeld is set the buttons can be seen but not pressed; ReleaseChoices() enables
	// them later.
	if(runPlayButton)
		runPlayButton->interactable = !choicesHeld;
	if(continueButton)
		continueButton->interactable = !choicesHeld;
	// When the computer is on offence there is nothing to decide, so Continue is the only choice
	// offered.
	if(computerOffence)
		SetShown(continueButtonPanel, true);
	else
	{
		SetShown(runPlayButtonPanel, true);
		SetShown(offensiveAudibleButtonPanel, true);
		if(offensiveAudibleButton)
			offensiveAudibleButton->interactable = !choicesHeld && IsOffensiveAudiblePossible();
	}

	SetPlayCountBadge();
	SetPlayResultValues(preview);

	// SetPlayResultValues() has just shown the first three of these. They are hidden again here so
	// that the reveal below can bring them in one by one.
	SetShown(offensiveGainPanel, false);
	SetShown(defensiveEffectPanel, false);
	SetShown(endResultPanel, false);
	SetShown(buttonPanel, false);
	// Switched on only after everything is filled in, so the last play's values never appear.
	GetObject().SetActive(true);
	if(auto *animations = GetObject().GetComponent<UIPromptAnimations>())
		co_await animations->GrowIn();

	SetShown(self->defensiveEffectPanel, true);
	// Started as a routine of its own and not awaited, so the defence's panel fades in alongside
	// the offence's; only the latter's fade is waited for.
	if(UIPromptAnimations *animations = AnimationsOf(self->defensiveEffectPanel))
		self->StartRoutine(animations->FadeIn(), "ResolvePlayNotify.FadeIn");
	co_await ShowAndFadeIn(self->offensiveGainPanel);

	if(self->offensiveGainPanel && self->defensiveEffectPanel)
	{
		const float amount = self->offDefPanelSlideAmount;
		// Two yoyo loops go out and come back. The moves are relative and opposite: with an amount
		// of 50 the gain panel goes to -50 and the defence's to +50, and both end where they
		// began. They share one duration, so waiting for the second covers both.
		const engine::TweenSettings settings{
			.loops = 2, .loopType = engine::LoopType::Yoyo, .relative = true};
		engine::Tweens::MoveLocalY(*self->offensiveGainPanel, -amount, self->slideOutTime, settings);
		co_await engine::Tweens::MoveLocalY(
			*self->defensiveEffectPanel, amount, self->slideOutTime, settings);
	}

	co_await ShowAndFadeIn(self->endResultPanel);
	co_await ShowAndFadeIn(self->buttonPanel);

	// Read only after the waits, because a direction pressed meanwhile replaces the preview; the
	// advice then fits the result on display.
	const PlayResult shown = self->preview;
	if(!self->Tutorial().IsLessonCompleted(TutorialLesson::LessonHelmetDefense)
		&& shown.playMatch != PlayResult::PlayMatch::FullMatch && shown.helmetDefenseYards > 0)
		co_await self->Tutorial().ShowScriptedAdvice(TutorialStates::HelmetDefense_1);
}

// Hides the result panels and brings back the player displays that ShowDialog() hid. The shrinking
// runs as a routine of gameControl and is not awaited, so this returns at once. Without an
// animation or a gameControl the object is simply switched off.
void ResolvePlayNotify::CloseDialog()
{
	SetShown(offensiveGainPanel, false);
	SetShown(defensiveEffectPanel, false);
	SetShown(endResultPanel, false);
	SetShown(defFGPanel, false);
	SetShown(player1Display, true);
	SetShown(player2Display, true);
	auto *animations = GetObject().GetComponent<UIPromptAnimations>();
	if(animations && gameControl)
		gameControl->StartRoutine(animations->ShrinkOut(), "ResolvePlayNotify.ShrinkOut");
	else
		GetObject().SetActive(false);
}

// Slides the dialog out and waits until it has gone, again on gameControl; without an animation or
// a gameControl it does nothing.
engine::Task<> ResolvePlayNotify::HideDialog()
{
	auto *animations = GetObject().GetComponent<UIPromptAnimations>();
	if(animations && gameControl)
		co_await gameControl->StartRoutine(animations->SlideOutLeft(), "ResolvePlayNotify.SlideOutLeft");
}

void ResolvePlayNotify::OKButtonPressed()
{
	// The order of the tests matters: once a choice is accepted, a further press must not reach
	// the tutorial check, which would report another bad play.
	if(choiceAccepted || RefuseRunPlay())
		return;
	AcceptChoice(UserChoices::RunPlay);
}

void ResolvePlayNotify::OffensiveAudibleButtonPressed()
{
	if(choiceAccepted || RefuseOffensiveAudible())
		return;
	AcceptChoice(UserChoices::OffensiveAudible);
}

// Needs no tutorial check, as there is no alternative to refuse. The answer is None, with
// choiceAccepted marking that it was given.
void ResolvePlayNotify::ContinueButtonPressed()
{
	if(choiceAccepted)
		return;
	AcceptChoice(UserChoices::None);
}

void ResolvePlayNotify::LeftPlayButtonPressed()
{
	ChooseDirection(Direction::Left);
}

void ResolvePlayNotify::MiddlePlayButtonPressed()
{
	ChooseDirection(Direction::Middle);
}

void ResolvePlayNotify::RightPlayButtonPressed()
{
	ChooseDirection(Direction::Right);
}

// The switch has no default, so a compiler can warn when a play type is added without a colour.
// None, or a value outside the enum, gives opaque black.
engine::Color ResolvePlayNotify::GetColorForPlayType(PlayerCard::PlayType playType)
{
	switch(playType)
	{
	case PlayerCard::PlayType::Run:
		return {151, 98, 46, 255};
	case PlayerCard::PlayType::Pass:
		return {93, 114, 170, 255};
	case PlayerCard::PlayType::Maul:
		return {173, 110, 162, 255};
	case PlayerCard::PlayType::None:
		break;
	}
	return {0, 0, 0, 255};
}

// Writes texts and colours only; which panels are visible is decided in SetPlayResultValues(). The
// two are called together whenever the previewed play changes.
void ResolvePlayNotify::SetPlayValues(const PlayResult &playResult)
{
	SetBackground(offensiveGainPanel, GetColorForPlayType(playResult.offensivePlay));
	SetLabel(offensiveGainPanel, GetOffensiveGainString(playResult));
	SetBackground(defensiveEffectPanel, GetColorForPlayType(playResult.defensivePlay));
	SetLabel(defensiveEffectPanel, GetDefensiveEfectString(playResult));
	SetLabel(endResultPanel, GetTotalGainString(playResult));
	if(playResult.defFgAttempt)
	{
		// Either reason for cancelling turns the panel red; an attempt that goes ahead is green.
		const bool cancelled =
			playResult.defFgAttemptCancelledDistance || playResult.defFgAttemptCancelledOvertime;
		SetBackground(defFGPanel, cancelled ? kFgCancelled : kFgAttempt);
		SetLabel(defFGPanel, GetFGPanelString(playResult));
	}
	if(playResult.defTurnoverYards > 0)
		SetLabel(defYardsPanel, std::to_string(playResult.defTurnoverYards) + " Yards for Defense");
}

void ResolvePlayNotify::SetPlayResultValues(const PlayResult &playResult)
{
	SetShown(offensiveGainPanel, true);
	SetShown(defensiveEffectPanel, true);
	SetShown(endResultPanel, true);
	const bool fg = playResult.defFgAttempt || playResult.defFgAttemptCancelledDistance
					|| playResult.defFgAttemptCancelledOvertime;
	const bool yards = playResult.defTurnoverYards > 0;
	SetShown(defFGPanel, fg);
	SetShown(defTDPanel, playResult.defTD);
	SetShown(defYardsPanel, yards);
	// The play count gives way to the defence's panels: it is shown only when there is no field
	// goal, touchdown or yardage to report.
	SetShown(playCountPanel, !(fg || playResult.defTD || yards));
	SetShown(possiblePenaltyPanel, playResult.possiblePenalty);

	const GameControl &control = *gameControl;
	// An id of -1 means no card and is ruled out before the dictionary is asked. Overtime never
	// warns of an injury. Otherwise the card must carry one and the play must gain yards or be a
	// mismatch: no gain on a full match shows nothing, while a loss on a mismatch does.
	const bool injury =
		offensiveCardId != -1 && control.useInjuries && playerDictionary->GetInjury(offensiveCardId)
		&& control.gameState != GameControl::GameStates::Overtime
		&& (playResult.totalGain > 0 || playResult.playMatch == PlayResult::PlayMatch::Mismatch);
	SetShown(possibleInjuryPanel, injury);
}

std::string ResolvePlayNotify::GetOffensiveGainString(const PlayResult &playResult) const
{
	if(playResult.passTooLong)
		return "Out Of Bounds";
	return std::to_string(playResult.offensiveYards);
}

// The first case that applies wins. With helmet yards of 3 and noGain both set, the panel reads
// "HELMET DEFENSE: 3". Zero minus yards become a dash instead of a 0.
std::string ResolvePlayNotify::GetDefensiveEfectString(const PlayResult &playResult) const
{
	if(playResult.helmetDefenseYards > 0)
		return "HELMET DEFENSE: " + std::to_string(playResult.helmetDefenseYards);
	if(playResult.noGain)
		return playResult.offReset ? "NO GAIN + END DRIVE" : "NO GAIN";
	if(playResult.defensiveMinusYards == 0)
		return " - ";
	return std::to_string(playResult.defensiveMinusYards);
}

// Builds the text from left to right. A total of 5 on a mismatch that also ends the drive reads "5
// + BONUS YARDS + END DRIVE".
std::string ResolvePlayNotify::GetTotalGainString(const PlayResult &playResult) const
{
	const GameControl &control = *gameControl;
	// In a standard solo game with Player1 on offence, helmet yards suppress the bonus wording
	// even on a mismatch.
	const bool soloHelmetDefence = control.gameType == GameControl::GameType::StandardSolo
								   && control.GetOffensiveTeam() == GameControl::Players::Player1
								   && playResult.helmetDefenseYards > 0;
	std::string text = std::to_string(playResult.totalGain);
	if(playResult.playMatch == PlayResult::PlayMatch::Mismatch && !playResult.passTooLong
		&& !soloHelmetDefence)
		text += " + BONUS";
	text += " YARDS";
	if(playResult.offReset)
		text += " + END DRIVE";
	return text;
}

// Distance is tested first, so it is the reason given when both flags are set.
std::string ResolvePlayNotify::GetFGPanelString(const PlayResult &playResult)
{
	if(playResult.defFgAttemptCancelledDistance)
		return "Defense is too far for FG Attempt";
	if(playResult.defFgAttemptCancelledOvertime)
		return "Defense FG Attempt cancelled by overtime";
	return "Defense FG Attempt";
}

// Uses the card ids stored by ShowDialog() and the same arguments as its first preview, so
// switching direction changes nothing but the play.
PlayResult ResolvePlayNotify::GetPlayResultForPlay(const OffensivePlay &offensivePlay)
{
	GameControl &control = *gameControl;
	return control.GetPlayResult(
		offensivePlay, defensiveCardId, offensiveCardId, true, control.currCardClutchBonus);
}

// A direction without a play keeps the present preview and panels.
void ResolvePlayNotify::ShowNewPlayValues(OffensivePlay::PlayDirection direction)
{
	const OffensivePlay *play = playerDictionary->GetOffensivePlay(offensiveCardId, direction);
	if(!play)
		return;
	preview = GetPlayResultForPlay(*play);
	SetPlayValues(preview);
	SetPlayResultValues(preview);
}

// Combines the plays made in this drive with the cards still in hand. Two plays and one card give
// "2nd Play Of Drive" over "1 Card Left In Hand" in red.
ResolvePlayNotify::PlayCountBadge ResolvePlayNotify::GetPlayCountBadge(int inPlayCards, int handCards)
{
	static const std::array<const char *, 4> kOrdinals = {
		"1st Play Of Drive", "2nd Play Of Drive", "3rd Play Of Drive", "4th Play Of Drive"};
	PlayCountBadge badge{"", kBadgeGreen};
	// The bounds guard the array index. A count outside 1 to 4 leaves the first line empty and the
	// badge green.
	if(inPlayCards >= 1 && inPlayCards <= 4)
		badge.text = kOrdinals[static_cast<std::size_t>(inPlayCards - 1)];
	if(inPlayCards == 3)
		badge.color = kBadgeAmber;
	else if(inPlayCards == 4)
		badge.color = kBadgeRed;
	// The hand is mentioned only when plays and cards together come to 3 or fewer: three plays
	// with one card left make 4, so the badge stays amber without a second line. When it is
	// mentioned its colour replaces the play's, so three plays and an empty hand turn red.
	if(inPlayCards + handCards <= 3)
	{
		if(handCards == 2 || handCards == 3)
		{
			badge.text += "\n" + std::to_string(handCards) + " Cards Left In Hand";
			badge.color = kBadgeAmber;
		}
		else if(handCards == 1)
		{
			badge.text += "\n1 Card Left In Hand";
			badge.color = kBadgeRed;
		}
		else if(handCards == 0)
		{
			badge.text += "\nNo Cards Left In Hand";
			badge.color = kBadgeRed;
		}
	}
	return badge;
}

TutorialHooks &ResolvePlayNotify::Tutorial() const
{
	return TutorialHooks::Of(gameControl.Get());
}

// An unset callback counts as no, so the audible stays unavailable until its owner supplies one.
bool ResolvePlayNotify::IsOffensiveAudiblePossible() const
{
	return isOffensiveAudiblePossible && isOffensiveAudiblePossible();
}

// Returns true when the tutorial forbids running the play. The bad play is reported to the hooks
// and the handler drops the press, leaving the dialog open for another choice. Outside the
// tutorial or the first half it never refuses.
bool ResolvePlayNotify::RefuseRunPlay()
{
	TutorialHooks &hooks = Tutorial();
	if(!hooks.IsTutorialEnabled() || gameControl->half != 1)
		return false;
	const std::optional<TutorialStates> step = hooks.CurrentStep();
	// An empty step equals neither value, so having no current step falls through both tests and
	// the run is allowed.
	if(step == TutorialStates::Section17_3 || step == TutorialStates::Section26_9)
	{
		hooks.BadPlayDetected(TutorialHooks::BadPlay::BadRunPlay);
		return true;
	}
	// This range relies on the enum declaring the Section32 steps in order; a step inserted
	// between its ends is refused as well.
	if(step && *step >= TutorialStates::Section32_1 && *step <= TutorialStates::Section32_7)
	{
		hooks.BadPlayDetected(TutorialHooks::BadPlay::BadRunPlayDuringAudibleLesson);
		return true;
	}
	return false;
}

// The reverse of RefuseRunPlay(): in the tutorial's first half every audible is refused except at
// the two steps where running is the wrong choice. Having no current step also refuses.
bool ResolvePlayNotify::RefuseOffensiveAudible()
{
	TutorialHooks &hooks = Tutorial();
	if(!hooks.IsTutorialEnabled() || gameControl->half != 1)
		return false;
	const std::optional<TutorialStates> step = hooks.CurrentStep();
	if(step == TutorialStates::Section17_3 || step == TutorialStates::Section26_9)
		return false;
	hooks.BadPlayDetected(TutorialHooks::BadPlay::BadOffensiveAudible);
	return true;
}

// Lifts the hold that ShowDialog() respects; a second call does nothing.
void ResolvePlayNotify::ReleaseChoices()
{
	if(!choicesHeld)
		return;
	choicesHeld = false;
	// An answered dialog keeps its buttons off. For a hidden one clearing the flag is enough,
	// since the next ShowDialog() sets the buttons from it.
	if(choiceAccepted || !GetObject().IsActiveSelf())
		return;
	if(runPlayButton)
		runPlayButton->interactable = true;
	if(continueButton)
		continueButton->interactable = true;
	// Asked again here, because whether an audible is possible may have changed during the hold.
	if(offensiveAudibleButton)
		offensiveAudibleButton->interactable = IsOffensiveAudiblePossible();
}

// The flag goes up first and the choice is stored before closing. CloseDialog() may hide the
// object at once, so whoever sees it hidden must already find the answer in userChoice.
void ResolvePlayNotify::AcceptChoice(UserChoices choice)
{
	choiceAccepted = true;
	for(const engine::Ref<engine::Button> &button : {runPlayButton, offensiveAudibleButton, continueButton,
			leftPlayButton, middlePlayButton, rightPlayButton})
		if(engine::Button *target = button.Get())
			target->interactable = false;
	userChoice = choice;
	CloseDialog();
}

void ResolvePlayNotify::ChooseDirection(OffensivePlay::PlayDirection direction)
{
	// A direction the card has no play in would leave the resolution without a play to run.
	if(choiceAccepted || !playerDictionary->GetOffensivePlay(offensiveCardId, direction))
		return;
	// Choice, button colours and previewed values change together, so the direction stored for the
	// play is the one on display.
	userPlayDirectionChoice = direction;
	ColorDirectionButtons(direction);
	ShowNewPlayValues(direction);
}

void ResolvePlayNotify::ColorDirectionButtons(OffensivePlay::PlayDirection green)
{
	for(Direction direction : {Direction::Left, Direction::Middle, Direction::Right})
		if(engine::Button *button = DirectionButton(direction))
			if(auto *image = button->GetObject().GetComponent<engine::Image>())
				image->color = direction == green ? kDirectionGreen : kDirectionRed;
}

void ResolvePlayNotify::SetPlayCountBadge()
{
	engine::SceneObject *badge = playCountPanel.Get();
	if(!badge)
		return;
	const GameControl &control = *gameControl;
	const GameControl::Players offence = control.GetOffensiveTeam();
	const CardPile *inPlay = control.GetInPlayDiscards(offence);
	// A missing pile or hand counts as zero cards.
	const HandRows *hand = control.GetHandManager(offence);
	const PlayCountBadge values =
		GetPlayCountBadge(inPlay ? inPlay->GetCardCount() : 0, hand ? hand->GetHandCardCount() : 0);
	// The badge carries its colour on its first child's image, whereas SetBackground() colours the
	// image on the panel itself.
	if(badge->ChildCount() > 0)
		if(auto *image = badge->GetChild(0).GetComponent<engine::Image>())
			image->color = values.color;
	if(auto *label = badge->GetComponentInChildren<engine::Text>(true))
		label->text = values.text;
}

// Null for an unset button or a value outside the enum, so callers test the result before using
// it.
engine::Button *ResolvePlayNotify::DirectionButton(OffensivePlay::PlayDirection direction) const
{
	switch(direction)
	{
	case Direction::Left:
		return leftPlayButton.Get();
	case Direction::Middle:
		return middlePlayButton.Get();
	case Direction::Right:
		return rightPlayButton.Get();
	}
	return nullptr;
}

}  // namespace gridiron
