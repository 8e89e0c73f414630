// SimPlayer.cpp
#include "app/SimPlayer.h"

#include "app/SimLessonAdvice.h"
#include "app/SimPolicy.h"
#include "app/SimTranscript.h"
#include "app/SimWatch.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/DeckUIRoot.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HandlerBinding.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "match/MatchTable.h"
#include "table/AudiblePrompt.h"
#include "table/DraftDiscardsDialog.h"
#include "table/InjuryDraftPool.h"
#include "table/InjuryNotify.h"
#include "table/MatchActions.h"
#include "table/NoPenaltyNotify.h"
#include "table/PlayerHand.h"
#include "table/QZUI.h"
#include "table/ResolvePlayNotify.h"
#include "table/TutorialHooks.h"
#include "table/TutorialStates.h"
#include "table/ZoomDialog.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace gridiron {

namespace {

using Direction = OffensivePlay::PlayDirection;

bool Pressable(const engine::Button *button)
{
	return button && button->IsInteractable();
}

std::string DirectionName(Direction direction)
{
	switch(direction)
	{
	case Direction::Left:
		return "Left";
	case Direction::Middle:
		return "Middle";
	case Direction::Right:
		return "Right";
	}
	return "?";
}

std::string PanelText(const engine::Ref<engine::SceneObject> &panel)
{
	const engine::SceneObject *object = panel.Get();
	const engine::Text *label = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
	return label ? label->text : std::string("?");
}

// The dialogs' choice handlers, in the order a player prefers them: go on (to the season's next
// game too), close, kick, take the point, then the other choices, leaving the season last. An
// offensive audible, its cancel and the card chooser's buttons are never pressed here.
constexpr std::array<std::string_view, 20> kChoices = {"OKButtonPressed", "OkButtonPressed",
	"ContinueButtonPressed", "NextGameButtonPressed", "CloseButtonPressed", "closeButtonPressed",
	"YesButtonPressed", "SinglePointButtonPressed", "TwoPointRunButtonPressed", "TwoPointPassButtonPressed",
	"NoButtonPressed", "resetOffenseButtonPressed", "defenseYardsButtonPressed", "headsButtonPressed",
	"tailsButtonPressed", "firstHalfButtonPressed", "secondHalfButtonPressed", "ExitButtonPressed",
	"DiscardButtonPressed", "QuitButtonPressed"};

// Frames a lesson step may wait for a move the player does not make, and frames a notice
// with a lesson of its own may build up before it is answered.
constexpr std::int64_t kLessonPatience = 180;
constexpr std::int64_t kNoticePatience = 240;

bool IsDraftPhase(GameControl::GameStates state)
{
	using States = GameControl::GameStates;
	return state == States::HalftimeDraft || state == States::PregameDraftStage1
		   || state == States::PregameDraftStage2 || state == States::PregameDraftStage3
		   || state == States::PregameSoloDraft;
}

std::size_t ChoiceRank(std::string_view handler)
{
	return static_cast<std::size_t>(std::find(kChoices.begin(), kChoices.end(), handler) - kChoices.begin());
}

// The choice a player makes with the button, by the first of its handlers that is one.
std::string_view ChoiceOf(const engine::Button &button)
{
	for(const engine::HandlerBinding &binding : button.onClick)
		if(const auto known = std::find(kChoices.begin(), kChoices.end(), binding.HandlerName());
			known != kChoices.end())
			return *known;
	return {};
}

bool Listed(const std::vector<std::string> &names, std::string_view name)
{
	return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsExempt(const std::string &name)
{
	return std::find(QZUI::kExemptNames.begin(), QZUI::kExemptNames.end(), name) != QZUI::kExemptNames.end();
}

}  // namespace

SimPlayer::SimPlayer(GameControl &control, const DeckUIRoot *uiRoot, const engine::SceneObject *dialogRoot,
	SimPolicy &policy, SimTranscript &transcript, Options options)
	: control(&control)
	, uiRoot(uiRoot)
	, dialogRoot(dialogRoot)
	, policy(policy)
	, transcript(transcript)
	, options(std::move(options))
{
	if(dialogRoot)
		shownDialogs = std::make_shared<SimShownDialogs>(*dialogRoot);
}

SimPlayer::SimPlayer(GameControl &control, const DeckUIRoot *uiRoot, const engine::SceneObject *dialogRoot,
	SimPolicy &policy, SimTranscript &transcript)
	: SimPlayer(control, uiRoot, dialogRoot, policy, transcript, Options{})
{}

void SimPlayer::ShareShownDialogs(const std::shared_ptr<SimShownDialogs> &shared)
{
	if(shared && &shared->Root() == dialogRoot)
		shownDialogs = shared;
}

bool SimPlayer::WouldAct(std::int64_t frame)
{
	looking = true;
	wouldAct = false;
	try
	{
		Act(frame);
	}
	catch(...)
	{
		looking = false;
		throw;
	}
	looking = false;
	return std::exchange(wouldAct, false);
}

bool SimPlayer::Acts()
{
	wouldAct = wouldAct || looking;
	return !looking;
}

void SimPlayer::Act(std::int64_t frame)
{
	if(!control)
	{
		if(Acts())
			AnswerMenus(frame);
		return;
	}
	// A press counts once per showing of its dialog, as a player presses a button once.
	const auto hidden = [](const auto &entry) { return !entry.first->IsActiveInHierarchy(); };
	if(std::any_of(pressed.begin(), pressed.end(), hidden)
		|| std::any_of(noticeShown.begin(), noticeShown.end(), hidden))
	{
		if(!Acts())
			return;
		std::erase_if(pressed, hidden);
		std::erase_if(noticeShown, hidden);
	}
	if(audibleDropped && control->gameState != GameControl::GameStates::OffensiveAudible)
	{
		if(!Acts())
			return;
		audibleDropped = false;
	}
	if(ResolvePlayNotify *dialog = control->resolvePlayNotify;
		dialog && dialog->GetObject().IsActiveInHierarchy())
		AnswerResolvePlay(frame, *dialog);
	AnswerDialogs(frame);
	if(options.advancesLessons)
		AdvanceLesson(frame);
	// A look stops at the first thing it finds.
	if(wouldAct)
		return;
	const bool savingPhase = control->gameState == GameControl::GameStates::Player1ChooseAudible
							 || control->gameState == GameControl::GameStates::Player2ChooseAudible;
	if(!options.makesMoves)
	{
		if(savingPhase)
			ChooseSavedAudible(frame);
		return;
	}
	if(MayPlay())
		PlayCard(frame);
	else if(MayMakeLastPlay())
		MakeLastPlay(frame);
	else if(MayPlayOffensiveAudible())
		PlayOffensiveAudible(frame);
	else if(MayPlayAdvisedAudible())
		PlayAdvisedAudible(frame);
	else if(control->gameState == GameControl::GameStates::Injury)
		ReplaceInjuredPlayer(frame);
	else if(IsDraftPhase(control->gameState))
		DraftCard(frame);
	else if(control->gameState == GameControl::GameStates::HalftimeDraftDiscard)
		DiscardCard(frame);
	else if(control->gameState == GameControl::GameStates::TakeKneeDiscards)
		DiscardForTakeAKnee(frame);
	else if(savingPhase)
		ChooseSavedAudible(frame);
}

bool SimPlayer::RoadRunning() const
{
	// The recommendation on screen waits for the player's card.
	const Tutorial *tutorial = TableTutorial();
	if(tutorial && tutorial->IsCardPlayAdviceShowing())
		return false;
	return !road.IsDone() || control->RunningRoutineCount() > 0;
}

const Tutorial *SimPlayer::LessonPlan() const
{
	const Tutorial *tutorial = options.followsLessonPlan ? TableTutorial() : nullptr;
	return tutorial && tutorial->IsTutorialEnabled() ? tutorial : nullptr;
}

const Tutorial *SimPlayer::TableTutorial() const
{
	// Asked several times a frame, and a search of the controller's many components: looked
	// up again only once the controller's make-up has changed (an attach changes it).
	const std::uint64_t stamp = control->GetObject().StructureStamp();
	if(stamp != tutorialStamp)
	{
		tutorial = control->GetObject().GetComponent<Tutorial>();
		tutorialStamp = stamp;
	}
	return tutorial;
}

DeckCard *SimPlayer::PlanCard(PlayerHand &row, int cardId) const
{
	DeckCard *card = LessonPlan() ? row.GetCardForId(cardId) : nullptr;
	return card && card->movementAllowed && card->movementEnabled ? card : nullptr;
}

bool SimPlayer::AtRest() const
{
	if(control->activeTeam != GameControl::Players::Player1 || RoadRunning())
		return false;
	return !(uiRoot && uiRoot->IsUIDialogShown());
}

bool SimPlayer::MayMakeLastPlay() const
{
	return control->gameState == GameControl::GameStates::LastPlayOfHalf && AtRest()
		   && (LastPlayCard() != nullptr);
}

bool SimPlayer::MayPlay() const
{
	using States = GameControl::GameStates;
	if(control->gameState != States::NormalPlay && control->gameState != States::Overtime)
		return false;
	if(!AtRest())
		return false;
	PlayerHand &hand = MatchTable::Hand(*control, GameControl::Players::Player1);
	return hand.GetCardCount() > 0 && !hand.AnyCardAnimating();
}

void SimPlayer::AnswerResolvePlay(std::int64_t frame, ResolvePlayNotify &dialog)
{
	if(pressed.contains({&dialog.GetObject(), dialog.runPlayButton.Get()})
		|| pressed.contains({&dialog.GetObject(), dialog.continueButton.Get()})
		|| pressed.contains({&dialog.GetObject(), dialog.offensiveAudibleButton.Get()}))
		return;
	if(RevealsLesson(dialog.GetObject(), frame))
		return;
	if(Pressable(dialog.continueButton.Get()))
	{
		if(!Acts())
			return;
		pressed.insert({&dialog.GetObject(), dialog.continueButton.Get()});
		transcript.Add(frame, "play " + ResultText(dialog));
		transcript.Add(frame, "press ResolvePlay continue");
		++actions;
		dialog.continueButton->Press();
		return;
	}
	// The lesson plan's first half calls an audible where a lesson asks for one, waits while
	// the audible lesson talks, and otherwise runs the play.
	const Tutorial *plan = control->half == 1 ? LessonPlan() : nullptr;
	const std::optional<TutorialStates> step = plan ? plan->CurrentStep() : std::nullopt;
	const bool lessonAudible = step == TutorialStates::Section17_3 || step == TutorialStates::Section26_9;
	if(step && *step >= TutorialStates::Section32_1 && *step <= TutorialStates::Section32_7)
		return;
	if(lessonAudible && Pressable(dialog.offensiveAudibleButton.Get()))
	{
		if(!Acts())
			return;
		transcript.Add(frame, "press ResolvePlay audible against " + ResultText(dialog));
		pressed.insert({&dialog.GetObject(), dialog.offensiveAudibleButton.Get()});
		++offensiveAudibles;
		++actions;
		dialog.offensiveAudibleButton->Press();
		return;
	}
	// From here on the play runs, or the policy is asked.
	if(!Pressable(dialog.runPlayButton.Get()) || !Acts())
		return;

	std::vector<Direction> available;
	for(Direction direction : {Direction::Left, Direction::Middle, Direction::Right})
	{
		const engine::Ref<engine::Button> &button = direction == Direction::Left     ? dialog.leftPlayButton
													: direction == Direction::Middle ? dialog.middlePlayButton
																					 : dialog.rightPlayButton;
		if(Pressable(button.Get()))
			available.push_back(direction);
	}
	const Direction offered = dialog.userPlayDirectionChoice;
	const Direction chosen = policy.ChooseDirection(available, offered);
	if(chosen != offered)
	{
		const engine::Ref<engine::Button> &button = chosen == Direction::Left     ? dialog.leftPlayButton
													: chosen == Direction::Middle ? dialog.middlePlayButton
																				  : dialog.rightPlayButton;
		transcript.Add(frame, "press ResolvePlay " + DirectionName(chosen));
		++actions;
		button->Press();
	}
	// The policy's call is asked only when the button can be pressed, as a player weighs it then.
	if(Pressable(dialog.offensiveAudibleButton.Get())
		&& (plan ? false
				 : (options.makesMoves ? policy.CallsOffensiveAudible(PreviewLoses(dialog, chosen))
									   : options.offensiveAudibles > 0)))
	{
		if(!options.makesMoves)
			--options.offensiveAudibles;
		transcript.Add(frame, "press ResolvePlay audible against " + ResultText(dialog));
		pressed.insert({&dialog.GetObject(), dialog.offensiveAudibleButton.Get()});
		++offensiveAudibles;
		dialog.offensiveAudibleButton->Press();
		return;
	}
	transcript.Add(frame, "play " + ResultText(dialog));
	transcript.Add(frame, "press ResolvePlay run play");
	pressed.insert({&dialog.GetObject(), dialog.runPlayButton.Get()});
	++actions;
	dialog.runPlayButton->Press();
}

bool SimPlayer::DialogLook::Answered() const
{
	return std::none_of(answeredElsewhere.begin(), answeredElsewhere.end(),
		[](const engine::Component *part) { return part->GetObject().IsActiveInHierarchy(); });
}

const SimPlayer::DialogLook &SimPlayer::LookAt(const engine::SceneObject &dialog)
{
	// Objects made, moved or destroyed within it (a press may do so) change what a dialog
	// holds.
	if(const auto kept = looks.find(&dialog); kept != looks.end() && kept->second.dialog.Get() == &dialog
											  && kept->second.stamp == dialog.StructureStamp())
		return kept->second;
	// The looks of dialogs gone go with them, so that none outlives its buttons.
	std::erase_if(looks, [](const auto &entry) { return !entry.second.dialog.IsAlive(); });
	DialogLook &look = looks[&dialog];
	look = DialogLook{};
	look.dialog = dialog;
	look.stamp = dialog.StructureStamp();
	// One walk over the subtree, in the scene's order; the kinds looked for are final, told by
	// their exact type alone.
	const auto find = [&look](const auto &self, const engine::SceneObject &object) -> void {
		for(int i = 0; i < object.ComponentCount(); ++i)
		{
			engine::Component &part = object.GetComponentAt(i);
			const std::type_info &type = typeid(part);
			if(type == typeid(engine::Button))
			{
				auto &button = static_cast<engine::Button &>(part);
				look.buttons.emplace_back(&button, ChoiceOf(button));
			}
			else if(type == typeid(ResolvePlayNotify) || type == typeid(ZoomDialog))
				look.answeredElsewhere.push_back(&part);
		}
		for(int i = 0; i < object.ChildCount(); ++i)
			self(self, object.GetChild(i));
	};
	find(find, dialog);
	look.lesson = dialog.GetComponent<TutorialScriptedDialog>();
	return look;
}

void SimPlayer::AnswerDialogs(std::int64_t frame)
{
	const engine::SceneObject *resolve =
		control->resolvePlayNotify ? &control->resolvePlayNotify->GetObject() : nullptr;
	for(int i = NextShownDialog(-1); i >= 0; i = NextShownDialog(i))
	{
		const engine::SceneObject &dialog = dialogRoot->GetChild(i);
		if(&dialog == resolve)
			continue;
		const DialogLook &look = LookAt(dialog);
		if(!look.Answered())
			continue;
		if(control->audiblePrompt && &dialog == &control->audiblePrompt->GetObject())
			continue;
		// The choices a player makes here, in the order a player prefers them; a blocking
		// notice with a single button of any other kind is closed with it.
		std::vector<std::pair<std::string_view, engine::Button *>> choices;
		engine::Button *firstPressable = nullptr;
		int pressable = 0;
		bool answered = false;
		for(const auto &[button, choice] : look.buttons)
		{
			if(!button->GetObject().IsActiveInHierarchy())
				continue;
			if(pressed.contains({&dialog, button}))
				answered = true;
			if(!button->IsInteractable())
				continue;
			if(!firstPressable)
				firstPressable = button;
			++pressable;
			if(!choice.empty())
				choices.emplace_back(choice, button);
		}
		if(answered)
			continue;
		engine::Button *press = nullptr;
		if(!choices.empty())
		{
			// The pick may ask the policy.
			if(!Acts())
				return;
			std::sort(choices.begin(), choices.end(),
				[](const auto &a, const auto &b) { return ChoiceRank(a.first) < ChoiceRank(b.first); });
			std::vector<std::string_view> handlers;
			handlers.reserve(choices.size());
			for(const auto &choice : choices)
				handlers.push_back(choice.first);
			if(const int picked = PickChoice(handlers); picked >= 0)
				press = choices[static_cast<std::size_t>(picked)].second;
		}
		else if(pressable == 1 && !IsExempt(dialog.GetName()))
			press = firstPressable;
		if(!press || RevealsLesson(dialog, frame))
			continue;
		if(!Acts())
			return;
		transcript.Add(frame, "press " + dialog.GetName() + " " + press->GetObject().GetName());
		pressed.insert({&dialog, press});
		++actions;
		press->Press();
	}
}

bool SimPlayer::RevealsLesson(const engine::SceneObject &dialog, std::int64_t frame)
{
	// A notice may still be building up to its lesson: the lesson plan's player lets it.
	if(!LessonPlan()
		|| !(dialog.GetComponent<NoPenaltyNotify>() || dialog.GetComponent<InjuryNotify>()
			 || dialog.GetComponent<ResolvePlayNotify>()))
		return false;
	const auto since = noticeShown.find(&dialog);
	if(since != noticeShown.end())
		return frame - since->second < kNoticePatience;
	// First seen now: it has all its patience to come.
	if(Acts())
		noticeShown.emplace(&dialog, frame);
	return true;
}

std::int64_t SimPlayer::WaitEnds(std::int64_t frame) const
{
	// A wait that has ended, or one kept for a dialog that is no longer shown, asks for nothing:
	// a frame too many is only run, never a different one.
	std::int64_t ends = std::numeric_limits<std::int64_t>::max();
	auto consider = [&](std::int64_t end) {
		if(end > frame)
			ends = std::min(ends, end);
	};
	for(const auto &[dialog, since] : noticeShown)
		consider(since + kNoticePatience);
	if(waitingStep != -1)
		consider(waitingSince + kLessonPatience);
	return ends;
}

void SimPlayer::AdvanceLesson(std::int64_t frame)
{
	for(int i = NextShownDialog(-1); i >= 0; i = NextShownDialog(i))
	{
		TutorialScriptedDialog *lesson = LookAt(dialogRoot->GetChild(i)).lesson;
		if(!lesson)
			continue;
		engine::Button *next = lesson->nextButton.Get();
		if(!next || !next->GetObject().IsActiveInHierarchy() || !next->IsInteractable())
		{
			// A step that waits for a move of the player's own (a tap on a view, a card shown
			// closer): moved on after a while, as the player would make the move.
			const int step = static_cast<int>(lesson->currentStep);
			if(step != waitingStep)
			{
				if(!Acts())
					return;
				waitingStep = step;
				waitingSince = frame;
			}
			else if(frame - waitingSince >= kLessonPatience)
			{
				if(!Acts())
					return;
				transcript.Add(
					frame, "lesson " + std::string(TutorialStateName(lesson->currentStep)) + " moved on");
				waitingStep = -1;
				++actions;
				lesson->Advance();
			}
			continue;
		}
		if(!Acts())
			return;
		waitingStep = -1;
		transcript.Add(frame, "lesson " + std::string(TutorialStateName(lesson->currentStep)) + " next");
		++actions;
		next->Press();
	}
}

DeckCard *SimPlayer::AdvisedCard(
	PlayerHand &row, int (*advice)(const PlayerCardDictionary &, const std::vector<int> &)) const
{
	// The halftime lessons' advice, in the practice match.
	if(!LessonPlan() || control->half != 2 || !control->playerDictionary)
		return nullptr;
	return row.GetCardForId(advice(*control->playerDictionary, row.CardIdsFromLeft()));
}

void SimPlayer::PlayCard(std::int64_t frame)
{
	if(!Acts())
		return;
	PlayerHand &hand = MatchTable::Hand(*control, GameControl::Players::Player1);
	const Tutorial *plan = LessonPlan();
	const std::optional<int> recommended = plan ? plan->RecommendedCardId() : std::nullopt;
	DeckCard *planned = recommended ? PlanCard(hand, *recommended) : nullptr;
	DeckCard &card = planned ? *planned : policy.ChooseCard(hand);
	if(!card.movementAllowed || !card.movementEnabled)
		return;
	// The advice after the first half may be to discard the card for a defensive audible.
	const std::optional<AIPlay::AIPlayTypes> type = planned ? plan->RecommendedPlayType() : std::nullopt;
	if(type && *type != AIPlay::AIPlayTypes::NormalPlay)
	{
		advisedAudible = type;
		transcript.Add(frame, "drop Player1 " + std::to_string(card.cardId) + " on the audible target");
		++actions;
		TutorialHooks::Of(control).CloseCardPlayAdvice();  // as the card's pick-up closes it
		road = control->StartRoutine(MatchActions::Of(control).DiscardForDefensiveAudible(card),
			"GameControl.DiscardForDefensiveAudible");
		return;
	}
	transcript.Add(frame, "drop Player1 " + std::to_string(card.cardId) + " on the play target");
	++cardsPlayed;
	++actions;
	road = control->StartRoutine(
		MatchActions::Of(control).PlayCardFromHand(card), "GameControl.PlayCardFromHand");
}

std::string SimPlayer::NoMoveReason() const
{
	using States = GameControl::GameStates;
	if(control->activeTeam != GameControl::Players::Player1)
		return "";
	if(control->gameState == States::LastPlayOfHalf && !LastPlayCard())
		return "no card of player 1's team deck or saved audible may be picked up for the last play";
	PlayerHand &hand = MatchTable::Hand(*control, GameControl::Players::Player1);
	if((control->gameState == States::NormalPlay || control->gameState == States::Overtime)
		&& hand.GetCardCount() == 0)
		return "player 1's hand is empty";
	bool anyMovable = false;
	for(const engine::Ref<DeckCard> &held : hand.cards)
		if(const DeckCard *card = held.Get(); card && card->movementAllowed && card->movementEnabled)
			anyMovable = true;
	if(hand.GetCardCount() > 0 && !anyMovable)
		return "no card of player 1's hand may be picked up";
	return "";
}

DeckCard *SimPlayer::LastPlayCard() const
{
	// The saved audible when there is one, else the team deck's top card; the lesson plan's
	// first half draws from the deck.
	CardPile *saved = control->GetSavedAudibleDeck(GameControl::Players::Player1);
	CardPile *deck = control->GetTeamDeck(GameControl::Players::Player1);
	const bool deckFirst = LessonPlan() && control->half == 1;
	for(CardPile *pile : {deckFirst ? deck : saved, deckFirst ? saved : deck})
		if(auto *deck = dynamic_cast<Deck *>(pile); deck && deck->GetObject().IsActiveInHierarchy())
			if(DeckCard *card = deck->GetTopCard(); card && card->movementAllowed && card->movementEnabled)
				return card;
	return nullptr;
}

void SimPlayer::MakeLastPlay(std::int64_t frame)
{
	if(!Acts())
		return;
	DeckCard &card = *LastPlayCard();
	engine::SceneObject *parent = card.GetObject().GetParent();
	transcript.Add(frame, "drop Player1 " + std::to_string(card.cardId) + " from "
							  + (parent ? parent->GetName() : std::string("?"))
							  + " on the defensive-audible target");
	++cardsPlayed;
	++actions;
	road = control->StartRoutine(
		MatchActions::Of(control).PlayDefensiveAudible(card, parent), "GameControl.PlayDefensiveAudible");
}

bool SimPlayer::MayPlayAdvisedAudible() const
{
	const engine::SceneObject *target = control->defensiveAudibleTarget;
	return advisedAudible && control->gameState == GameControl::GameStates::DefensiveAudible && target
		   && target->IsActiveInHierarchy() && AtRest();
}

void SimPlayer::PlayAdvisedAudible(std::int64_t frame)
{
	// The saved audible when the advice names it and it lies ready, else the team deck's top card.
	Deck *saved = dynamic_cast<Deck *>(control->GetSavedAudibleDeck(GameControl::Players::Player1));
	Deck *deck = dynamic_cast<Deck *>(control->GetTeamDeck(GameControl::Players::Player1));
	const bool useSaved = *advisedAudible == AIPlay::AIPlayTypes::DiscardForSavedAudible;
	DeckCard *card = nullptr;
	for(Deck *pile : {useSaved ? saved : deck, useSaved ? deck : saved})
		if(!card && pile && pile->GetObject().IsActiveInHierarchy())
			if(DeckCard *top = pile->GetTopCard(); top && top->movementAllowed && top->movementEnabled)
				card = top;
	if(!card || !Acts())
		return;
	advisedAudible.reset();
	engine::SceneObject *parent = card->GetObject().GetParent();
	transcript.Add(frame, "drop Player1 " + std::to_string(card->cardId) + " from "
							  + (parent ? parent->GetName() : std::string("?"))
							  + " on the defensive-audible target");
	++cardsPlayed;
	++actions;
	road = control->StartRoutine(
		MatchActions::Of(control).PlayDefensiveAudible(*card, parent), "GameControl.PlayDefensiveAudible");
}

bool SimPlayer::PreviewLoses(const ResolvePlayNotify &dialog, Direction direction) const
{
	const PlayerCardDictionary *cards = control->playerDictionary;
	const OffensivePlay *play = cards ? cards->GetOffensivePlay(dialog.offensiveCardId, direction) : nullptr;
	if(!play)
		return false;
	const PlayResult preview = control->GetPlayResult(
		*play, dialog.defensiveCardId, dialog.offensiveCardId, true, control->currCardClutchBonus);
	return preview.totalGain < 0 || preview.offReset;
}

bool SimPlayer::MayPlayOffensiveAudible() const
{
	// The choice is open while the road waits for it, the human on offence; one drop a choice.
	// Its target is shown last, once the saved audible and the deck lie ready: a card that
	// happens to be movable before then is not yet the choice.
	const engine::SceneObject *target = control->offensiveAudibleTarget;
	return control->gameState == GameControl::GameStates::OffensiveAudible && !audibleDropped && target
		   && target->IsActiveInHierarchy() && control->GetOffensiveTeam() == GameControl::Players::Player1
		   && !(uiRoot && uiRoot->IsUIDialogShown()) && LastPlayCard() != nullptr;
}

void SimPlayer::PlayOffensiveAudible(std::int64_t frame)
{
	if(!Acts())
		return;
	DeckCard &card = *LastPlayCard();
	engine::SceneObject *parent = card.GetObject().GetParent();
	transcript.Add(frame, "drop Player1 " + std::to_string(card.cardId) + " from "
							  + (parent ? parent->GetName() : std::string("?"))
							  + " on the offensive-audible target");
	audibleDropped = true;
	// The audible's routine goes on with the rest of the road, as a drop's does.
	road = control->StartRoutine(
		MatchActions::Of(control).PlayOffensiveAudible(card, parent), "GameControl.PlayOffensiveAudible");
}

void SimPlayer::ReplaceInjuredPlayer(std::int64_t frame)
{
	InjuryDraftPool *pool = control->injuryDraftPool;
	if(!move.IsDone() || !pool || pool->player != GameControl::Players::Player1 || pool->GetCardCount() == 0
		|| !pool->GetObject().IsActiveInHierarchy() || (uiRoot && uiRoot->IsUIDialogShown())
		|| pool->AnyCardAnimating() || !Acts())
		return;
	DeckCard *planned = PlanCard(*pool, Tutorial::kLessonReplacement);
	DeckCard &card = planned ? *planned : policy.ChooseCard(*pool);
	if(!card.movementAllowed || !card.movementEnabled)
		return;
	transcript.Add(
		frame, "drop Player1 " + std::to_string(card.cardId) + " on the injury-replacement target");
	++actions;
	move = control->StartRoutine(
		MatchActions::Of(control).ResolveInjuryReplacement(card), "GameControl.ResolveInjuryReplacement");
}

bool SimPlayer::MayMoveDuringSetUp() const
{
	if(!move.IsDone() || control->activeTeam != GameControl::Players::Player1)
		return false;
	if(uiRoot && uiRoot->IsUIDialogShown())
		return false;
	return !MatchTable::Hand(*control, GameControl::Players::Player1).AnyCardAnimating();
}

void SimPlayer::DraftCard(std::int64_t frame)
{
	PlayerHand *pool = control->GetDraftPool(GameControl::Players::Player1);
	PlayerHand &hand = MatchTable::Hand(*control, GameControl::Players::Player1);
	if(!MayMoveDuringSetUp() || !pool || pool->GetCardCount() == 0 || hand.GetCardCount() == 0
		|| !pool->GetObject().IsActiveInHierarchy() || pool->AnyCardAnimating() || !Acts())
		return;
	DeckCard *advised = AdvisedCard(*pool, SimLessonAdvice::DraftPick);
	DeckCard &card = advised ? *advised : policy.ChooseCard(*pool);
	if(!card.movementAllowed || !card.movementEnabled)
		return;
	// Dropped on the hand's leftmost card, as a drag onto the hand row does.
	DeckCard &place = hand.GetLeftmostCard();
	transcript.Add(frame, "drop Player1 " + std::to_string(card.cardId) + " from "
							  + pool->GetObject().GetName() + " on hand card "
							  + std::to_string(place.cardId));
	pool->DisableMovement(false);
	hand.DisableMovement(false);
	++actions;
	move = control->StartRoutine(
		MatchActions::Of(control).ResolveDraftPick(card, &place), "GameControl.ResolveDraftPick");
}

void SimPlayer::DiscardCard(std::int64_t frame)
{
	PlayerHand &hand = MatchTable::Hand(*control, GameControl::Players::Player1);
	// Dropped on the target, which a loaded game shows only once it has set the discards up again.
	const engine::SceneObject *target = control->draftDiscardTarget;
	if(!MayMoveDuringSetUp() || hand.GetCardCount() <= DraftDiscardsDialog::kHandSize || !target
		|| !target->IsActiveInHierarchy() || !Acts())
		return;
	DeckCard *advised = AdvisedCard(hand, SimLessonAdvice::Cut);
	DeckCard &card = advised ? *advised : policy.ChooseCard(hand);
	if(!card.movementAllowed || !card.movementEnabled)
		return;
	transcript.Add(frame, "drop Player1 " + std::to_string(card.cardId) + " on the draft-discard target");
	++actions;
	move = control->StartRoutine(MatchActions::Of(control).AddCardToDraftDiscards(card, nullptr, true),
		"GameControl.AddCardToDraftDiscards");
}

void SimPlayer::DiscardForTakeAKnee(std::int64_t frame)
{
	PlayerHand &hand = MatchTable::Hand(*control, GameControl::Players::Player1);
	// The target a finger drops on: the hand row's.
	const engine::SceneObject *target = hand.takeKneeDiscardTarget.Get();
	// Player 1's turn to give up a card: its own move, or after the computer has given up its
	// card (the team to move need not be the one that discards).
	const bool turn =
		control->player1DiscardCnt == 0
		&& (control->activeTeam == GameControl::Players::Player1 || control->player2DiscardCnt > 0);
	if(!turn || !move.IsDone() || (uiRoot && uiRoot->IsUIDialogShown()) || hand.GetCardCount() == 0 || !target
		|| !target->IsActiveInHierarchy() || hand.AnyCardAnimating() || !Acts())
		return;
	DeckCard &card = policy.ChooseCard(hand);
	if(!card.movementAllowed || !card.movementEnabled)
		return;
	transcript.Add(
		frame, "drop Player1 " + std::to_string(card.cardId) + " on the take-a-knee discard target");
	++actions;
	move = control->StartRoutine(
		MatchActions::Of(control).ResolveTakeKneeDiscard(card, GameControl::Players::Player1),
		"GameControl.ResolveTakeKneeDiscard");
}

void SimPlayer::ChooseSavedAudible(std::int64_t frame)
{
	if(!saveMove.IsDone() || control->activeTeam != GameControl::Players::Player1 || !control->audiblePrompt)
		return;
	const engine::SceneObject &prompt = control->audiblePrompt->GetObject();
	engine::Button *refuse = nullptr;
	for(engine::Button *button : prompt.GetComponentsInChildren<engine::Button>())
		for(const engine::HandlerBinding &binding : button->onClick)
			if(binding.HandlerName() == "NoButtonPressed" && button->IsInteractable()
				&& !pressed.contains({&prompt, button}))
				refuse = button;
	if(!refuse || !Acts())
		return;
	PlayerHand &hand = MatchTable::Hand(*control, GameControl::Players::Player1);
	DeckCard *saved = AudibleToSave(hand);
	if(!saved)
	{
		transcript.Add(frame, "press " + prompt.GetName() + " " + refuse->GetObject().GetName());
		pressed.insert({&prompt, refuse});
		++actions;
		refuse->Press();
		return;
	}
	DeckCard &card = *saved;
	transcript.Add(frame, "drop Player1 " + std::to_string(card.cardId) + " on the save-audible target");
	++actions;
	++actions;
	saveMove =
		control->StartRoutine(MatchActions::Of(control).SaveAudibleCard(card, GameControl::Players::Player1),
			"GameControl.SaveAudibleCard");
}

DeckCard *SimPlayer::AudibleToSave(PlayerHand &hand)
{
	if(DeckCard *planned = PlanCard(hand, Tutorial::kLessonAudible))
		return planned;
	if(!options.makesMoves)
	{
		if(!options.audibleToSave || hand.GetCardCount() == 0)
			return nullptr;
		return *options.audibleToSave == 0 ? &hand.GetLeftmostCard()
										   : hand.GetCardForId(*options.audibleToSave);
	}
	if(policy.ChooseOption(2) == 1 || hand.GetCardCount() == 0)
		return nullptr;
	return &policy.ChooseCard(hand);
}

int SimPlayer::PickChoice(const std::vector<std::string_view> &handlers)
{
	for(const std::string &wanted : options.preferred)
		for(std::size_t i = 0; i < handlers.size(); ++i)
			if(handlers[i] == wanted)
				return static_cast<int>(i);
	std::vector<int> open;
	for(std::size_t i = 0; i < handlers.size(); ++i)
		if(!Listed(options.held, handlers[i]))
			open.push_back(static_cast<int>(i));
	if(open.empty())
		return -1;
	return open[static_cast<std::size_t>(policy.ChooseOption(static_cast<int>(open.size())))];
}

std::string SimPlayer::ResultText(const ResolvePlayNotify &dialog) const
{
	return std::to_string(dialog.offensiveCardId) + " against " + std::to_string(dialog.defensiveCardId) + " "
		   + DirectionName(dialog.userPlayDirectionChoice) + ": gain " + PanelText(dialog.offensiveGainPanel)
		   + ", defence " + PanelText(dialog.defensiveEffectPanel) + ", result "
		   + PanelText(dialog.endResultPanel);
}

}  // namespace gridiron
