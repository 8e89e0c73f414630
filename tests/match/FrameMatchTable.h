// FrameMatchTable.h
// The wired GamePlay table for scenario tests of the match's frame (set-up, coin toss, start
// and last play of a half, audibles): a scripted draw source, a preference store in memory,
// and a player who answers the frame's dialogs as a test tells it to (the call, the choice of
// half, the saved audible or its refusal) and closes the notices and breaks it meets.
#pragma once

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/RawImage.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ScriptedRandom.h"
#include "match/MatchTable.h"
#include "table/AudiblePrompt.h"
#include "table/CoinFlipAIWin.h"
#include "table/CoinFlipGoFirst.h"
#include "table/CoinFlipHeadsTails.h"
#include "table/CommercialBreakNotify.h"
#include "table/DriveSummaryNotify.h"
#include "table/EndAudibleSavePhaseDialog.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/SoundAudio.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {

// Builds the GamePlay scene on a headless engine and then plays the user's part in it. A frame
// hook in the input phase looks at which dialogs are up and presses their buttons, so a test sets
// call, half and saveCardId first and then drives the match with Run or RunUntil. Answers are
// given only while frames run, and Start alone runs none. What the hook met is left in
// goFirstShown, aiWinShown, coinPicture and promptsShown for the test to check afterwards.
class FrameMatchTable {
public:
	using Players = GameControl::Players;
	using States = GameControl::GameStates;
	// 36000 frames, the limit handed to the runner for each single wait, not for the whole test.
	static constexpr int kFrameBudget = 60 * 600;

	// What the player answers.
	CoinFlipHeadsTails::UserChoices call = CoinFlipHeadsTails::UserChoices::Heads;
	CoinFlipGoFirst::UserChoices half = CoinFlipGoFirst::UserChoices::FirstHalf;
	// The hand card saved in player 1's saving phase: -1 refuses the save, 0 saves the leftmost.
	int saveCardId = -1;

	// The loader and store must be in place before LoadScene, and the controller must be found
	// before the hook is added, because Answer dereferences control without a check.
	FrameMatchTable()
		: random(std::vector<int>{})
		, engine(random)
		, runner(engine)
	{
		engine.SetThrowOnUnhandledFailure(true);
		// Each table gets its own new store, so preferences written in one test do not reach the
		// next.
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		audio = &engine::RecordingAudioBackend::InstallOn(engine);
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		// The hook is not registered yet, so no dialog is answered during these two frames.
		runner.RunFrames(2);
		engine::SceneObject *object = engine.Scenes().FindObject("GameControl", true);
		if(!object || !object->GetComponent<GameControl>())
			throw std::runtime_error("the table has no match controller");
		control = object->GetComponent<GameControl>();
		// The sound player, the threat card and the computer coach, where the table does not
		// carry them yet.
		if(!control->soundAudio)
		{
			SoundAudio &sound =
				engine.Scenes().ActiveScene().CreateObject("SoundAudio").AddComponent<SoundAudio>();
			// Only these two clips are set on the stand-by player, which limits what SoundCount
			// can find when the scene brings no player of its own.
			sound.coinFlip =
				engine::AudioClip(SoundAudio::GetSoundName(SoundAudio::Sounds::CoinFlip) + ".ogg");
			sound.cardDrop =
				engine::AudioClip(SoundAudio::GetSoundName(SoundAudio::Sounds::CardDrop) + ".ogg");
			control->soundAudio = &sound;
		}
		if(!control->opponentOffensiveThreat)
		{
			auto &threat = engine.Scenes()
							   .ActiveScene()
							   .CreateObject("OpponentOffensiveThreat")
							   .AddComponent<OpponentOffensiveThreat>();
			threat.gameControl = *control;
			threat.playerDictionary = control->playerDictionary;
			control->opponentOffensiveThreat = &threat;
		}
		// The hook captures this, so the table must stay at one address for its whole life. Adding
		// it last also means that a constructor that throws earlier leaves no hook behind.
		answerHook = engine.AddFrameHook(engine::FramePhase::Input, [this](double) { Answer(); });
	}
	~FrameMatchTable() { engine.RemoveFrameHook(answerHook); }

	// The position.
	PlayerHand &Hand(Players player) { return MatchTable::Hand(*control, player); }
	PlayerHand &SavedRow(Players player) { return *control->GetSavedAudible(player); }
	Deck &TeamDeck(Players player) { return MatchTable::TeamDeck(*control, player); }
	Deck &Pile(Players player) { return MatchTable::SavedAudibleDeck(*control, player); }
	Deck &InPlay(Players player) { return MatchTable::InPlay(*control, player); }
	void Deal(Players player, int cards, bool faceUp = true)
	{
		Run(TeamDeck(player).DealToHand(Hand(player), cards, faceUp, false), "deal");
	}

	// Running the match.
	engine::RoutineHandle Start(engine::Task<> routine, const std::string &name)
	{
		return control->StartRoutine(std::move(routine), name);
	}
	void Run(engine::Task<> routine, const std::string &name)
	{
		engine::RoutineHandle handle = Start(std::move(routine), name);
		// The lambda refers to the local handle, which is fine because RunUntil returns before the
		// handle goes out of scope.
		RunUntil([&handle] { return handle.IsDone(); }, name);
		// Being done does not mean success, so a failed routine is turned into an exception here.
		if(handle.Failed())
			throw std::runtime_error(name + " failed");
	}
	void RunUntil(const std::function<bool()> &condition, const std::string &what)
	{
		runner.RunUntil(condition, kFrameBudget, what);
	}
	// Sounds that were heard: only ids with a clip on the table play.
	int SoundCount(SoundAudio::Sounds sound) const
	{
		// Matches the log text word for word: if SoundAudio's message changes, the count drops to
		// 0.
		return log.Count(
			"SoundAudio.Play() - Playing sound " + SoundAudio::GetSoundName(sound) + " immediately");
	}

	// Declared before the engine, so it is already capturing while the engine is built and is
	// destroyed after it.
	engine::LogCapture log;
	// Must stay above engine, whose constructor takes it; members are built in declaration order.
	engine::ScriptedRandom random;
	engine::Engine engine;
	engine::HeadlessRunner runner;
	engine::RecordingAudioBackend *audio = nullptr;
	GameControl *control = nullptr;
	// This flag and aiWinShown are set by Answer and not cleared here; a test that plays two
	// tosses has to reset them itself.
	bool goFirstShown = false;
	bool aiWinShown = false;
	std::string coinPicture;  // the face the last coin dialog showed
	int promptsShown = 0;

private:
	static bool Pressable(const engine::Button *button)
	{
		return button && button->GetObject().IsActiveInHierarchy() && button->IsInteractable();
	}
	static engine::Button *ButtonOf(const engine::Component &dialog, const char *path)
	{
		engine::SceneObject *object = dialog.GetObject().Find(path);
		return object ? object->GetComponent<engine::Button>() : nullptr;
	}
	static bool Shown(const engine::Component *dialog)
	{
		return dialog && dialog->GetObject().IsActiveSelf();
	}
	void PressIn(const engine::Component &dialog, const char *path)
	{
		// A button that cannot be pressed yet is passed over without error; callers that run every
		// frame simply try again on the next one.
		if(engine::Button *button = ButtonOf(dialog, path); Pressable(button))
			button->Press();
	}

	void Answer()
	{
		GameControl &c = *control;
		// With the call set to None the dialog stays open, which lets a test look at it or answer
		// by itself.
		if(Shown(c.coinFlipHeadsTailsDialog) && call != CoinFlipHeadsTails::UserChoices::None)
			PressIn(*c.coinFlipHeadsTailsDialog,
				call == CoinFlipHeadsTails::UserChoices::Heads ? "HeadsButton" : "TailsButton");
		if(Shown(c.coinFlipGoFirstDialog))
		{
			goFirstShown = true;
			// Read before the press, since pressing may close the dialog.
			coinPicture = c.coinFlipGoFirstDialog->resultImage->texture;
			PressIn(*c.coinFlipGoFirstDialog,
				half == CoinFlipGoFirst::UserChoices::FirstHalf ? "FirstHalfButton" : "SecondHalfButton");
		}
		if(Shown(c.coinFlipAIWinNotify))
		{
			aiWinShown = true;
			coinPicture = c.coinFlipAIWinNotify->resultImage->texture;
			PressIn(*c.coinFlipAIWinNotify, "OKButton");
		}
		// The prompt may stay up for several frames, and without the flag each of them would start
		// another save. Shown for five frames, it is answered once and promptsShown rises by 1.
		if(Shown(c.audiblePrompt) && !promptAnswered)
		{
			promptAnswered = true;
			++promptsShown;
			// Any value other than -1 or 0 is looked up as a card id in the active team's hand, so
			// 12 asks for card 12; if the lookup gives null, nothing is started.
			if(saveCardId == -1)
				PressIn(*c.audiblePrompt, "NoButton");
			else if(DeckCard *card = saveCardId == 0 ? &Hand(c.activeTeam).GetLeftmostCard()
													 : Hand(c.activeTeam).GetCardForId(saveCardId))
				Start(c.SaveAudibleCard(*card, c.activeTeam), "GameControl.SaveAudibleCard");
		}
		// Rearms once the prompt is hidden, so its next showing is answered and counted anew.
		if(!Shown(c.audiblePrompt))
			promptAnswered = false;
		if(Shown(c.endAudibleSavePhaseDialog))
			PressIn(*c.endAudibleSavePhaseDialog, "ExitButton");
		if(Shown(c.commercialBreakNotify))
			if(engine::Button *exit = c.commercialBreakNotify->exitButton.Get(); Pressable(exit))
				exit->Press();
		// Pressable is asked again for each button, so if the first press hides the dialog the
		// second button is left alone.
		if(ResolvePlayNotify *dialog = c.resolvePlayNotify; Shown(dialog))
			for(engine::Button *button : {dialog->runPlayButton.Get(), dialog->continueButton.Get()})
				if(Pressable(button))
					button->Press();
		if(DriveSummaryNotify *summary = c.driveSummaryNotify; Shown(summary))
			if(Pressable(summary->closeButton.Get()))
				summary->closeButton->Press();
	}

	int answerHook = 0;
	bool promptAnswered = false;
};

}  // namespace gridiron
