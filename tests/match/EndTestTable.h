// EndTestTable.h
// The wired table for scenarios of overtime and the end of the match: a position set by hand,
// a player who answers every dialog of the road as soon as its button can be pressed, the start
// scene's load observed (what the table held at that moment is kept, as the old scene goes
// when the new one comes), and the quiet pairs of cards: two cards that stop each other cold
// whichever attacks, so that a play of them changes neither score nor field position.
#pragma once

#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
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
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"
#include "match/MatchTable.h"
#include "table/CommercialBreakNotify.h"
#include "table/DriveSummaryNotify.h"
#include "table/NoPenaltyNotify.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/SoundAudio.h"
#include "table/StartOfOvertimeNotify.h"
#include "table/TwoPointConversionDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {

class EndTestTable {
public:
	using Players = GameControl::Players;
	static constexpr int kFrameBudget = 60 * 600;
	static constexpr std::uint64_t kSeed = 15;

	// What the table held when the start scene was asked for.
	struct TableAtSplash {
		int hand1 = 0, hand2 = 0, inPlay1 = 0, inPlay2 = 0, discards1 = 0, discards2 = 0;
		int teamDeck1 = 0, teamDeck2 = 0, actionDeck = 0, actionDiscards = 0, threat = 0;
		GameControl::GameStates phase = GameControl::GameStates::Idle;
		std::vector<std::string> log;
	};

	// A single game against the computer, San Francisco against New England, in the first
	// half with both at 45 and a drive begun each.
	EndTestTable()
		: runner(engine)
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		audio = &engine::RecordingAudioBackend::InstallOn(engine);
		const engine::SceneLoader loader(GRIDIRON_SOURCE_DIR "/content");
		loader.Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		runner.RunFrames(2);
		engine::SceneObject *object = engine.Scenes().FindObject("GameControl", true);
		if(!object || !object->GetComponent<GameControl>())
			throw std::runtime_error("the table has no match controller");
		control = object->GetComponent<GameControl>();
		engine.Scenes().SetSceneFactory([this, loader](engine::Engine &e, const std::string &name) {
			scenesLoaded.push_back(name);
			if(name == "Splash")
				atSplash = Snapshot();
			return loader.Load(e, name);
		});

		control->gameType = GameControl::GameType::SoloVsAI;
		control->soloMode = GameControl::SoloMode::SingleGame;
		control->half = 1;
		control->gameState = GameControl::GameStates::NormalPlay;
		control->player1FieldPosition = control->player2FieldPosition = 45;
		for(Players player : {Players::Player1, Players::Player2})
			control->GetDriveSummary(player).emplace_back();
		TeamDeck(Players::Player1).SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
		TeamDeck(Players::Player2).SetTeam(TeamInfo::Teams::NewEngland, false, true);
		answerHook = engine.AddFrameHook(engine::FramePhase::Input, [this](double) { AnswerDialogs(); });
	}
	~EndTestTable() { engine.RemoveFrameHook(answerHook); }

	// The position.
	gridiron::TeamDeck &TeamDeck(Players player)
	{
		return dynamic_cast<gridiron::TeamDeck &>(MatchTable::TeamDeck(*control, player));
	}
	PlayerHand &Hand(Players player) { return MatchTable::Hand(*control, player); }
	Deck &InPlay(Players player) { return MatchTable::InPlay(*control, player); }
	void DealHand(Players player, std::vector<int> cardIds)
	{
		Run(Hand(player).ReceiveDeal(std::move(cardIds), false, true), "deal");
	}
	void PutInPlay(Players player, const std::vector<int> &cardIds)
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

	// Running the match: the routine on the controller until it ends. A match that ends
	// leaves the table with the start scene's load, so nothing more is run after that.
	void Run(engine::Task<> routine, const std::string &name)
	{
		engine::RoutineHandle handle = control->StartRoutine(std::move(routine), name);
		runner.RunUntil([&handle] { return handle.IsDone(); }, kFrameBudget, name);
	}
	// Plays the hand card with that id as a drop on the play target does.
	void PlayFromHand(Players player, int cardId)
	{
		DeckCard *card = Hand(player).GetCardForId(cardId);
		ASSERT_NE(card, nullptr) << "card " << cardId << " is not in the hand";
		Run(control->PlayCardFromHand(*card), "GameControl.PlayCardFromHand");
	}

	// What happened.
	int SoundCount(SoundAudio::Sounds sound) const
	{
		const std::string clip = SoundAudio::GetSoundName(sound) + ".";
		int count = 0;
		for(const engine::RecordingAudioBackend::Event &event : audio->Plays())
			count += event.clip.starts_with(clip);
		return count;
	}
	const PlayerCardDictionary &Cards() const { return *control->playerDictionary; }

	// Puts the match in overtime as its set-up leaves it: both at 30, the human to move.
	void EnterOvertime(int round)
	{
		control->gameState = GameControl::GameStates::Overtime;
		control->half = 3;
		control->overtimeRound = round;
		control->activeTeam = Players::Player1;
		control->player1FieldPosition = control->player2FieldPosition = 30;
	}
	// Hands exactly these cards to a side, taking them out of its team deck.
	void GiveHand(Players player, const std::vector<int> &cardIds)
	{
		for(int id : cardIds)
			if(TeamDeck(player).GetCardForId(id))
				TeamDeck(player).DeleteCard(id);
		DealHand(player, cardIds);
	}

	// A pair (human's card, computer's card) that stops each other cold in both directions.
	std::optional<std::pair<int, int>> FindQuietPair()
	{
		return FindPairBothWays([](const PlayResult &r) {
			return r.totalGain == 0 && r.playMatch != PlayResult::PlayMatch::Mismatch;
		});
	}
	// A pair in which each card gains at least the yards against the other.
	std::optional<std::pair<int, int>> FindGainingPair(int yards)
	{
		return FindPairBothWays([yards](const PlayResult &r) { return r.totalGain >= yards; });
	}

	engine::LogCapture log;
	engine::SeededRandom random{kSeed};  // every shuffle and draw of a test the same each run
	engine::Engine engine{random};
	engine::HeadlessRunner runner;
	engine::RecordingAudioBackend *audio = nullptr;
	GameControl *control = nullptr;
	int resolvePlayShown = 0;  // showings of the play-resolution dialog
	int boxScoresClosed = 0;
	int overtimeNoticesClosed = 0;
	std::vector<std::string> scenesLoaded;
	std::optional<TableAtSplash> atSplash;

private:
	template <class Test>
	std::optional<std::pair<int, int>> FindPairBothWays(Test test)
	{
		const Players saved = control->activeTeam;
		const int count = Cards().GetCardCount();
		std::optional<std::pair<int, int>> found;
		for(int a = 1; a <= count && !found; ++a)
			for(int b = 1; b <= count && !found; ++b)
				if(a != b && Plain(b, a, Players::Player1, test) && Plain(a, b, Players::Player2, test))
					found = std::make_pair(a, b);
		control->activeTeam = saved;
		return found;
	}
	// A play without a special turn (no-huddle repeat, drive end, turnover, defensive score,
	// penalty check, long pass) whose preview meets the test.
	template <class Test>
	bool Plain(int offensiveCardId, int defensiveCardId, Players defence, Test test)
	{
		const OffensivePlay &first = Cards().GetOffensivePlays(offensiveCardId).front();
		if(first.offensivePlaySubType == OffensivePlay::OffensivePlaySubType::NoHuddle)
			return false;
		control->activeTeam = defence;
		const OffensivePlay &play = control->GetBestOffensivePlay2(offensiveCardId, defensiveCardId);
		const PlayResult r = control->GetPlayResult(play, defensiveCardId, offensiveCardId, true, 0);
		return test(r) && !r.offReset && !r.turnover && !r.defFgAttempt && !r.defTD && !r.possiblePenalty
			   && !r.passTooLong && !r.qbSneak;
	}

	TableAtSplash Snapshot() const
	{
		const GameControl &c = *control;
		TableAtSplash t;
		t.hand1 = MatchTable::Hand(c, Players::Player1).GetCardCount();
		t.hand2 = MatchTable::Hand(c, Players::Player2).GetCardCount();
		t.inPlay1 = MatchTable::InPlay(c, Players::Player1).GetCardCount();
		t.inPlay2 = MatchTable::InPlay(c, Players::Player2).GetCardCount();
		t.discards1 = MatchTable::Discards(c, Players::Player1).GetCardCount();
		t.discards2 = MatchTable::Discards(c, Players::Player2).GetCardCount();
		t.teamDeck1 = MatchTable::TeamDeck(c, Players::Player1).GetCardCount();
		t.teamDeck2 = MatchTable::TeamDeck(c, Players::Player2).GetCardCount();
		t.actionDeck = c.actionDeck->GetCardCount();
		t.actionDiscards = c.actionDeckDiscards->GetCardCount();
		t.threat = c.opponentOffensiveThreat->cardId;
		t.phase = c.gameState;
		t.log = log.Lines();
		return t;
	}

	// A player's answers, as soon as a button can be pressed: run the play as previewed,
	// close the drive summary, continue past the overtime notice, take the single point after
	// a touchdown, leave the box score.
	void AnswerDialogs()
	{
		auto press = [](engine::Button *button) {
			return button && button->GetObject().IsActiveInHierarchy() && button->IsInteractable()
				   && button->Press();
		};
		if(ResolvePlayNotify *dialog = control->resolvePlayNotify)
		{
			const bool shown = dialog->GetObject().IsActiveSelf();
			resolvePlayShown += shown && !resolveWasShown;
			resolveWasShown = shown;
			if(shown)
				for(engine::Button *button : {dialog->runPlayButton.Get(), dialog->continueButton.Get()})
					press(button);
		}
		if(DriveSummaryNotify *summary = control->driveSummaryNotify)
			if(summary->GetObject().IsActiveSelf())
				press(summary->closeButton.Get());
		if(StartOfOvertimeNotify *notice = control->startOfOvertimeNotify)
			if(notice->GetObject().IsActiveSelf())
				overtimeNoticesClosed += press(notice->continueButton.Get());
		if(TwoPointConversionDialog *pointAfter = control->twoPointConversionDialog)
			if(pointAfter->GetObject().IsActiveSelf())
				press(pointAfter->singlePointButton.Get());
		// The penalty panels: the first button a player could press.
		for(engine::Component *panel : {static_cast<engine::Component *>(control->offensePenaltyDialog),
				static_cast<engine::Component *>(control->defensePenaltyDialog),
				static_cast<engine::Component *>(control->noPenaltyNotify)})
			if(panel && panel->GetObject().IsActiveSelf())
				for(engine::Button *button :
					panel->GetObject().GetComponentsInChildren<engine::Button>(false))
					if(press(button))
						break;
		if(CommercialBreakNotify *box = control->commercialBreakNotify)
			if(box->GetObject().IsActiveSelf())
				boxScoresClosed += press(box->exitButton.Get());
	}

	int answerHook = 0;
	bool resolveWasShown = false;
};

}  // namespace gridiron
