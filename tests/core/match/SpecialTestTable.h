// SpecialTestTable.h
// The loaded GamePlay table for the scenario tests of field goals, penalties, injuries,
// two-point tries, take-a-knee discards and offensive audibles: a match position set by hand
// (both teams, hands, threats, positions, the action deck's order) and a player who presses,
// once a frame, the button a player would: run the play, continue, the point after and the
// offensive-penalty option the test sets, decline a field goal, close or accept every notice.
// The few pieces the table does not hold yet stand in as bare components.
#pragma once

#include "ai/AI.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "core/match/MatchTable.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Image.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/AIPlayingOffensiveAudibleNotify.h"
#include "table/CancelAudibleDialog.h"
#include "table/FieldGoalNotify.h"
#include "table/OpponentDefensiveThreat.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/ScoreNotify.h"
#include "table/SoundAudio.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {

// Loads the real GamePlay scene on a headless engine, overwrites the match state with a known
// position and fills the references the scene leaves null. A test then places cards through the
// deck helpers and hands a routine to Run, which steps frames until it ends. A frame hook set at
// the end of construction presses at most one dialog button per frame meanwhile, so the match
// never waits for a person. The match controller belongs to the scene inside the engine member,
// and the hook holds this object's address; both tie the table to one place in memory.
class SpecialTestTable {
public:
	using Players = GameControl::Players;
	// The limit Run gives to RunUntil: 36,000 frames. It bounds a routine that never finishes, for
	// example one waiting on a dialog whose button AnswerDialogs does not know.
	static constexpr int kFrameBudget = 60 * 600;

	// Player1 (the human) defends and Player2 attacks unless a test says otherwise.
	SpecialTestTable()
		: runner(engine)
	{
		engine.SetThrowOnUnhandledFailure(true);
		// The store and the audio backend go in before the scene is loaded, so the components that
		// start with it already meet the in-memory versions.
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::RecordingAudioBackend::InstallOn(engine);
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		// The scene gets two frames to start before its state is overwritten below; the answering
		// hook is not installed yet, so no button is pressed in them.
		runner.RunFrames(2);
		engine::SceneObject *object = engine.Scenes().FindObject("GameControl", true);
		if(!object || !object->GetComponent<GameControl>())
			throw std::runtime_error("the table has no match controller");
		control = object->GetComponent<GameControl>();

		control->gameType = GameControl::GameType::SoloVsAI;
		control->soloMode = GameControl::SoloMode::SingleGame;
		control->half = 1;
		control->SetGameState(GameControl::GameStates::NormalPlay);
		control->activeTeam = Players::Player1;
		control->player1FieldPosition = control->player2FieldPosition = 45;
		// One default-made drive entry per side, so that neither summary is empty when play
		// starts.
		for(Players player : {Players::Player1, Players::Player2})
			control->GetDriveSummary(player).emplace_back();
		TeamDeck(Players::Player1).SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
		TeamDeck(Players::Player2).SetTeam(TeamInfo::Teams::NewEngland, false, true);
		control->playDeck->Initialize(false);

		// A piece the scene already holds is kept, since StandIn fills null references alone. The
		// references between pieces are set afterwards for both cases.
		StandIn(control->soundAudio, "SoundAudio");
		StandIn(control->opponentOffensiveThreat, "OpponentOffensiveThreat");
		StandIn(control->opponentDefensiveThreat, "OpponentDefensiveThreat");
		StandIn(control->cancelAudibleDialog, "CancelAudibleDialog");
		StandIn(control->aIPlayingOffensiveAudibleNotify, "AIPlayingOffensiveAudibleNotify");
		StandIn(control->ai, "AI");
		control->ai->gameControl = engine::Ref<GameControl>(*control);
		control->opponentOffensiveThreat->playerDictionary = control->playerDictionary;
		control->opponentDefensiveThreat->playerDictionary = control->playerDictionary;
		// These two notices need panels and a text to write to, so they are built with children
		// instead of through StandIn.
		if(!control->scoreNotify)
			control->scoreNotify = &MakeTeamNotify<ScoreNotify>("ScoreNotify");
		if(!control->fieldGoalNotify)
			control->fieldGoalNotify = &MakeTeamNotify<FieldGoalNotify>("FieldGoalNotify");

		// The hook captures this, so it must be removed before the object goes.
		answerHook = engine.AddFrameHook(engine::FramePhase::Input, [this](double) { AnswerDialogs(); });
	}
	// The destructor body runs before the members are destroyed, so the engine is still there to
	// take the hook out.
	~SpecialTestTable() { engine.RemoveFrameHook(answerHook); }
	// A copied hook number and control pointer would still refer to the first table's engine.
	SpecialTestTable(const SpecialTestTable &) = delete;
	SpecialTestTable &operator=(const SpecialTestTable &) = delete;

	// The position.
	gridiron::TeamDeck &TeamDeck(Players player)
	{
		// Throws std::bad_cast if the match holds another kind of deck here. The class name needs
		// its namespace because this method hides it inside the class.
		return dynamic_cast<gridiron::TeamDeck &>(MatchTable::TeamDeck(*control, player));
	}
	PlayerHand &Hand(Players player) { return MatchTable::Hand(*control, player); }
	Deck &InPlay(Players player) { return MatchTable::InPlay(*control, player); }
	Deck &Discards(Players player) { return MatchTable::Discards(*control, player); }
	int Position(Players player) const { return control->GetFieldPosition(player); }
	void DealHand(Players player, std::vector<int> cardIds)
	{
		// Returns once the deal routine has ended, so the hand can be read straight away.
		Run(Hand(player).ReceiveDeal(std::move(cardIds), false, true), "deal");
	}
	void PutInPlay(Players player, std::vector<int> cardIds)
	{
		for(int id : cardIds)
			InPlay(player).AddCard(id, true);
	}
	// The action deck holds exactly these cards, the last one on top.
	void StackActionDeck(const std::vector<int> &bottomFirst)
	{
		// The cards the loaded match put there go first. StackActionDeck({5, 9}) then leaves two
		// cards, with 9 on top.
		Deck &deck = *control->actionDeck;
		deck.DeleteAllCards();
		for(int id : bottomFirst)
			deck.AddCard(id, false);
	}

	// Running the match.
	engine::RoutineHandle Start(engine::Task<> routine, const std::string &name)
	{
		// Starts the routine on the match controller without waiting for it: the caller steps the
		// runner. Use it when a test has to look at the table midway, and Run when the end is
		// enough.
		return control->StartRoutine(std::move(routine), name);
	}
	void Run(engine::Task<> routine, const std::string &name)
	{
		engine::RoutineHandle handle = Start(std::move(routine), name);
		runner.RunUntil([&handle] { return handle.IsDone(); }, kFrameBudget, name);
	}

	// The first pair of player cards, in id order, whose best play's preview meets the test.
	const PlayerCardDictionary &Cards() const { return *control->playerDictionary; }
	// Tries the ids 1 to the card count on both sides, the offensive card in the outer loop: with
	// three cards the order is (1,2), (1,3), (2,1), (2,3), (3,1), (3,2). The result is therefore
	// the same on each run with the same cards, and nullopt when no pair passes, which the caller
	// must check.
	std::optional<std::pair<int, int>> FindPair(
		const std::function<bool(int offensiveCardId, int defensiveCardId, const PlayResult &)> &test)
	{
		const int count = Cards().GetCardCount();
		for(int off = 1; off <= count; ++off)
			for(int def = 1; def <= count; ++def)
			{
				// One card cannot stand on both sides of a play.
				if(off == def)
					continue;
				const OffensivePlay &play = control->GetBestOffensivePlay2(off, def);
				// The defender comes before the attacker here, the reverse of the call above; both
				// are ints, so a swap would compile.
				PlayResult result = control->GetPlayResult(play, def, off, true, 0);
				if(test(off, def, result))
					return std::make_pair(off, def);
			}
		return std::nullopt;
	}

	// Declared before the engine, so it is made first and destroyed last and can catch what the
	// engine logs at either end.
	engine::LogCapture log;
	engine::Engine engine;
	// Built from the engine, so it has to stay below it in the declaration order.
	engine::HeadlessRunner runner;
	GameControl *control = nullptr;
	// Both button names are read anew each frame, so a test may change them in the middle of a
	// match.
	std::string offensivePenaltyButton = "ResetOffenseButton";
	std::string pointAfterButton = "SinglePointButton";
	int resolvePlayShown = 0;  // times the play-resolution dialog came up

private:
	// Puts a bare component on a new object and points the controller's reference at it. The scene
	// owns the object; the reference is a plain pointer.
	template <class T>
	void StandIn(T *&reference, const char *name)
	{
		if(reference)
			return;
		engine::SceneObject &object = engine.Scenes().ActiveScene().CreateObject(name);
		reference = &object.AddComponent<T>();
		object.SetActive(false);
	}
	// A team notice with the panels it colours and names.
	template <class T>
	T &MakeTeamNotify(const char *name)
	{
		engine::SceneObject &object = engine.Scenes().ActiveScene().CreateObject(name);
		T &notice = object.AddComponent<T>();
		notice.gameControl = engine::Ref<GameControl>(*control);
		notice.teamNamePanel = object.CreateChild("TeamNamePanel").AddComponent<engine::Image>();
		notice.contentPanel = object.CreateChild("ContentPanel").AddComponent<engine::Image>();
		notice.teamNameText = object.CreateChild("TeamName").AddComponent<engine::Text>();
		// Hidden from the start, so the notice is not up before the match shows it.
		object.SetActive(false);
		return notice;
	}
	// Runs once in each frame's input phase: first counts the play-resolution dialog, then looks
	// through the shown buttons for the one highest in the preference list.
	void AnswerDialogs()
	{
		if(ResolvePlayNotify *dialog = control->resolvePlayNotify)
		{
			const bool shown = dialog->GetObject().IsActiveSelf();
			// Adds 1 only on the change from hidden to shown: hidden, shown, shown, hidden, shown
			// counts 2. The count is taken before any press, which might close the dialog in this
			// same frame.
			resolvePlayShown += shown && !resolveWasShown;
			resolveWasShown = shown;
		}
		engine::SceneObject *root = engine.Scenes().FindObject("QZUI", true);
		if(!root)
			return;
		// Earlier names win when several buttons are up. Running the play or continuing comes
		// before closing a notice, and NoButton is what declines a field goal.
		const std::vector<std::string> preference = {"RunPlayButton", "ContinueButton", pointAfterButton,
			"NoButton", offensivePenaltyButton, "CloseButton", "OKButton", "ExitButton"};
		engine::Button *best = nullptr;
		// A rank equal to the list's size means that nothing has matched yet.
		std::size_t bestRank = preference.size();
		for(engine::Button *button : root->GetComponentsInChildren<engine::Button>(false))
		{
			if(!button->interactable || !button->GetObject().IsActiveInHierarchy())
				continue;
			// Looks only at ranks better than the best so far. After CloseButton (5), a
			// ContinueButton (1) replaces it but an OKButton (6) does not; of two buttons with the
			// same name, the first one walked stays.
			for(std::size_t rank = 0; rank < bestRank; ++rank)
				if(button->GetObject().GetName() == preference[rank])
				{
					best = button;
					bestRank = rank;
				}
		}
		// The press waits until the walk is over, because its handler may hide or remove the very
		// objects being walked.
		if(best)
			best->Press();
	}

	int answerHook = 0;
	// Whether the dialog was up at the previous frame's check.
	bool resolveWasShown = false;
};

}  // namespace gridiron
