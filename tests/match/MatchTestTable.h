// MatchTestTable.h
// The wired GamePlay table for scenario tests of the match's routines: a match position set
// by hand (teams, hands, threats, positions, the action deck's order), a player who answers
// the road's dialogs as soon as their buttons can be pressed, and readers of what happened.
#pragma once

#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "match/MatchTable.h"
#include "table/DriveSummaryNotify.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/SoundAudio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {

class MatchTestTable {
public:
	using Players = GameControl::Players;
	static constexpr int kFrameBudget = 60 * 600;

	explicit MatchTestTable(GameControl::GameType gameType = GameControl::GameType::SoloVsAI)
		: runner(engine)
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		audio = &engine::RecordingAudioBackend::InstallOn(engine);
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		runner.RunFrames(2);
		engine::SceneObject *object = engine.Scenes().FindObject("GameControl", true);
		if(!object || !object->GetComponent<GameControl>())
			throw std::runtime_error("the table has no match controller");
		control = object->GetComponent<GameControl>();

		control->gameType = gameType;
		control->soloMode = GameControl::SoloMode::SingleGame;
		control->half = 1;
		control->SetGameState(GameControl::GameStates::NormalPlay);
		control->player1FieldPosition = control->player2FieldPosition = 45;
		for(Players player : {Players::Player1, Players::Player2})
			control->GetDriveSummary(player).emplace_back();
		TeamDeck(Players::Player1).SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
		TeamDeck(Players::Player2)
			.SetTeam(gameType == GameControl::GameType::StandardSolo ? TeamInfo::Teams::Solitaire
																	 : TeamInfo::Teams::NewEngland,
				false, true);
		answerHook = engine.AddFrameHook(engine::FramePhase::Input, [this](double) { AnswerDialogs(); });
	}
	MatchTestTable(const MatchTestTable &) = delete;
	MatchTestTable &operator=(const MatchTestTable &) = delete;
	~MatchTestTable()
	{
		engine.RemoveFrameHook(answerHook);
		if(std::getenv("MATCH_TEST_LOG"))
			for(const std::string &line : log.Lines())
				std::fprintf(stderr, "%s\n", line.c_str());
	}

	// The position.
	gridiron::TeamDeck &TeamDeck(Players player)
	{
		return dynamic_cast<gridiron::TeamDeck &>(MatchTable::TeamDeck(*control, player));
	}
	PlayerHand &Hand(Players player) { return MatchTable::Hand(*control, player); }
	Deck &InPlay(Players player) { return MatchTable::InPlay(*control, player); }
	Deck &Discards(Players player) { return MatchTable::Discards(*control, player); }
	int Position(Players player) const { return control->GetFieldPosition(player); }
	void DealHand(Players player, std::vector<int> cardIds)
	{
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
		Deck &deck = *control->actionDeck;
		deck.DeleteAllCards();
		for(int id : bottomFirst)
			deck.AddCard(id, false);
	}

	// Running the match.
	engine::RoutineHandle Start(engine::Task<> routine, const std::string &name)
	{
		return control->StartRoutine(std::move(routine), name);
	}
	void Run(engine::Task<> routine, const std::string &name)
	{
		engine::RoutineHandle handle = Start(std::move(routine), name);
		runner.RunUntil([&handle] { return handle.IsDone(); }, kFrameBudget, name);
		for(const std::string &line : log.Lines())
			if(line.find("Routine.ReportFailure()") != std::string::npos)
				ADD_FAILURE() << line;
	}
	// Plays the hand card with that id as a drop on the play target does.
	void PlayFromHand(Players player, int cardId)
	{
		DeckCard *card = Hand(player).GetCardForId(cardId);
		ASSERT_NE(card, nullptr) << "card " << cardId << " is not in the hand";
		Run(control->PlayCardFromHand(*card), "GameControl.PlayCardFromHand");
	}

	// What happened.
	// Sounds that were heard: only ids with a clip on the table play.
	int SoundCount(SoundAudio::Sounds sound) const
	{
		return log.Count(
			"SoundAudio.Play() - Playing sound " + SoundAudio::GetSoundName(sound) + " immediately");
	}
	const PlayerCardDictionary &Cards() const { return *control->playerDictionary; }
	// The first pair of player cards, in id order, whose best play's preview meets the test.
	std::optional<std::pair<int, int>> FindPair(
		const std::function<bool(int offensiveCardId, int defensiveCardId, const PlayResult &)> &test)
	{
		const int count = Cards().GetCardCount();
		for(int off = 1; off <= count; ++off)
			for(int def = 1; def <= count; ++def)
			{
				if(off == def)
					continue;
				const OffensivePlay &play = control->GetBestOffensivePlay2(off, def);
				PlayResult result = control->GetPlayResult(play, def, off, true, 0);
				if(test(off, def, result))
					return std::make_pair(off, def);
			}
		return std::nullopt;
	}

	engine::LogCapture log;
	engine::Engine engine;
	engine::HeadlessRunner runner;
	engine::RecordingAudioBackend *audio = nullptr;
	GameControl *control = nullptr;
	// The player's answers to the two choices a test may set.
	std::string offensivePenaltyButton = "DefenseYardsButton";
	std::string pointAfterButton = "SinglePointButton";
	// How many times the player calls an offensive audible from the play-resolution dialog, when
	// its button can be pressed, before running plays as previewed again.
	int offensiveAudiblePresses = 0;
	int offensiveAudiblesOffered = 0;  // showings whose audible button could be pressed
	int resolvePlayShown = 0;          // frames on which the play-resolution dialog came up
	int driveSummariesShown = 0;       // likewise the drive summary

private:
	// A player's answers, one button a frame: run the play as previewed, continue, the point
	// after and the offensive-penalty option set above, let a field-goal chance pass, and close
	// or accept every notice.
	void AnswerDialogs()
	{
		if(ResolvePlayNotify *dialog = control->resolvePlayNotify)
		{
			if(Opened(*dialog, resolveWasShown))
			{
				++resolvePlayShown;
				audibleCounted = false;
			}
			if(!audibleCounted && dialog->offensiveAudibleButton
				&& dialog->offensiveAudibleButton->IsInteractable())
			{
				++offensiveAudiblesOffered;
				audibleCounted = true;
			}
		}
		if(DriveSummaryNotify *summary = control->driveSummaryNotify)
			driveSummariesShown += Opened(*summary, summaryWasShown);
		engine::SceneObject *root = engine.Scenes().FindObject("QZUI", true);
		if(!root)
			return;
		const std::vector<std::string> preference = {
			offensiveAudiblePresses > 0 ? "OffensiveAudibleButton" : "RunPlayButton", "RunPlayButton",
			"ContinueButton", pointAfterButton, "NoButton", offensivePenaltyButton, "CloseButton", "OKButton",
			"ExitButton"};
		engine::Button *best = nullptr;
		std::size_t bestRank = preference.size();
		for(engine::Button *button : root->GetComponentsInChildren<engine::Button>(false))
		{
			if(!button->interactable || !button->GetObject().IsActiveInHierarchy())
				continue;
			for(std::size_t rank = 0; rank < bestRank; ++rank)
				if(button->GetObject().GetName() == preference[rank])
				{
					best = button;
					bestRank = rank;
				}
		}
		if(best && best->Press() && best->GetObject().GetName() == "OffensiveAudibleButton")
			--offensiveAudiblePresses;
	}
	static bool Opened(const engine::Component &dialog, bool &wasShown)
	{
		const bool shown = dialog.GetObject().IsActiveSelf();
		const bool opened = shown && !wasShown;
		wasShown = shown;
		return opened;
	}

	int answerHook = 0;
	bool resolveWasShown = false;
	bool audibleCounted = false;  // the showing's audible offer is counted
	bool summaryWasShown = false;
};

}  // namespace gridiron
