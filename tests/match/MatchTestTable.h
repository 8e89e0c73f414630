// MatchTestTable.h
// The GamePlay table for the tests of the match's routines and of the table as one scene: the
// headless driver's table over a fixed draw that a test may script, a starting position (a
// first-half position set by hand, or the table as it loads), an action deck stacked so that
// the cards drawn are known, the driver's scripted player answering the dialogs as a test tells
// it, and readers of what happened: the dialogs and phases seen, the sounds heard, and what the
// table held when the start scene was asked for.
#pragma once

#include "app/SimPlayer.h"
#include "app/SimPolicy.h"
#include "app/SimTable.h"
#include "app/SimTranscript.h"
#include "app/SimWatch.h"
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/QuadRenderer.h"
#include "engine/RawImage.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ScriptedRandom.h"
#include "engine/UIRect.h"
#include "match/MatchTable.h"
#include "table/CoinFlipAIWin.h"
#include "table/CoinFlipGoFirst.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/SoundAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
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
	using GameType = GameControl::GameType;
	using GameStates = GameControl::GameStates;
	static constexpr int kFrameBudget = 60 * 900;
	static constexpr std::uint64_t kSeed = 15;

	enum class Start {
		// A single game in its first half: San Francisco (player 1) against New England (or the
		// solitaire deck), both decks in card order, both sides at 45 with a drive begun, in
		// normal play with player 2 to move.
		FirstHalf,
		// The table exactly as it loads.
		AsLoaded
	};
	struct Options {
		Start start = Start::FirstHalf;
		GameType gameType = GameType::SoloVsAI;
		// The action deck holds exactly these cards, the last one on top; none: as built.
		std::vector<int> actionDeck = {};
		// The play deck built, as the match builds it, for injury replacements.
		bool replacementDeck = false;
		// A scripted player answers the dialogs with these answers; by default it makes no
		// moves, it lets a field-goal chance pass and takes the 10 yards of an offensive penalty.
		bool answered = true;
		SimPlayer::Options answers{
			.makesMoves = false, .preferred = {"NoButtonPressed", "defenseYardsButtonPressed"}};
		// The engine's draws after those a test scripts; the screen's size, in pixels.
		std::uint64_t seed = kSeed;
		std::optional<std::pair<int, int>> screen = std::nullopt;
		// A routine's failure fails the test at once.
		bool throwOnUnhandledFailure = true;
	};

	// What the table held when the start scene was asked for.
	struct TableAtSplash {
		int hand1 = 0, hand2 = 0, inPlay1 = 0, inPlay2 = 0, discards1 = 0, discards2 = 0;
		int teamDeck1 = 0, teamDeck2 = 0, actionDeck = 0, actionDiscards = 0, threat = 0;
		GameStates phase = GameStates::Idle;
		std::vector<std::string> log;
		std::uint64_t storeWrites = 0;  // the store's writes so far, or 0 without one
	};

	// The table as it loads, answered or not.
	static Options AsLoaded(bool answered = true) { return {.start = Start::AsLoaded, .answered = answered}; }

	MatchTestTable()
		: MatchTestTable(Options{})
	{}
	explicit MatchTestTable(Options options)
		: random(std::vector<int>{}, options.seed)
		, sim(random, GRIDIRON_SOURCE_DIR "/content")
		, engine(sim.engine)
		, runner(sim.runner)
		, audio(sim.audio)
		, policy(*SimPolicy::Parse("leftmost", options.seed, policyError))
	{
		if(options.screen)
			engine::Screen::Of(engine).SetSize(options.screen->first, options.screen->second);
		sim.Load();
		control = sim.control;
		engine.SetThrowOnUnhandledFailure(options.throwOnUnhandledFailure);
		const engine::SceneLoader loader(GRIDIRON_SOURCE_DIR "/content");
		engine.Scenes().SetSceneFactory([this, loader](engine::Engine &e, const std::string &name) {
			scenesLoaded.push_back(name);
			if(name == "Splash")
				atSplash = Snapshot();
			return loader.Load(e, name);
		});

		if(options.start == Start::FirstHalf)
			SetFirstHalf(options.gameType);
		if(options.replacementDeck)
			control->playDeck->Initialize(false, false);
		if(!options.actionDeck.empty())
			StackActionDeck(options.actionDeck);
		if(options.answered)
		{
			watch = std::make_unique<SimWatch>(*control, sim.UiRoots(), *audio, transcript);
			player = std::make_unique<SimPlayer>(
				*control, sim.uiRoot, sim.uiObject, policy, transcript, std::move(options.answers));
		}
		frameHook = engine.AddFrameHook(engine::FramePhase::Input, [this](double) { Look(); });
	}
	MatchTestTable(const MatchTestTable &) = delete;
	MatchTestTable &operator=(const MatchTestTable &) = delete;
	~MatchTestTable()
	{
		engine.RemoveFrameHook(frameHook);
		if(std::getenv("MATCH_TEST_LOG"))
			for(const std::string &line : log.Lines())
				std::fprintf(stderr, "%s\n", line.c_str());
	}

	// The table.
	engine::Scene &Scene() { return sim.Scene(); }
	engine::SceneObject &Object(const std::string &path) { return sim.Object(path); }
	template <class T>
	T &Get(const std::string &path)
	{
		return sim.Get<T>(path);
	}
	// Where a table object's quad lies on the screen, to compare with the canvases' panels.
	engine::UIRectArea QuadScreenArea(const engine::SceneObject &object)
	{
		const engine::Camera &camera = *engine::Camera::Main(engine);
		const auto &quad = *object.GetComponent<engine::QuadRenderer>();
		const engine::Vec3 centre = object.WorldPosition();
		const engine::Vec3 scale = object.WorldScale();
		const float halfWidth = quad.width * scale.x / 2.f;
		const float halfHeight = quad.height * scale.y / 2.f;
		const engine::Vec3 low = camera.WorldToScreen({centre.x - halfWidth, centre.y - halfHeight, 0.f});
		const engine::Vec3 high = camera.WorldToScreen({centre.x + halfWidth, centre.y + halfHeight, 0.f});
		return engine::UIRectArea{{low.x, low.y}, {high.x, high.y}};
	}
	// Every component of type T, hidden ones included.
	template <class T>
	std::vector<T *> All()
	{
		std::vector<T *> found;
		for(int i = 0; i < Scene().RootCount(); ++i)
			for(T *component : Scene().GetRoot(i).GetComponentsInChildren<T>(true))
				found.push_back(component);
		return found;
	}
	// The answers of the scripted player, which a test may change between frames, and a look
	// at the table taken each frame before the player answers.
	SimPlayer::Options &Answers() { return player->Answers(); }
	void LookEachFrame(std::function<void()> look) { looks.push_back(std::move(look)); }

	// The position.
	gridiron::TeamDeck &TeamDeck(Players player)
	{
		return dynamic_cast<gridiron::TeamDeck &>(MatchTable::TeamDeck(*control, player));
	}
	PlayerHand &Hand(Players player) { return MatchTable::Hand(*control, player); }
	PlayerHand &SavedRow(Players player) { return *control->GetSavedAudible(player); }
	Deck &Pile(Players player) { return MatchTable::SavedAudibleDeck(*control, player); }
	Deck &InPlay(Players player) { return MatchTable::InPlay(*control, player); }
	Deck &Discards(Players player) { return MatchTable::Discards(*control, player); }
	int Position(Players player) const { return control->GetFieldPosition(player); }
	// Deals these cards, unanimated and face up, into a row; the deal lands in the frame run.
	void Deal(PlayerHand &row, std::vector<int> cardIds)
	{
		engine::RoutineHandle deal =
			control->StartRoutine(row.ReceiveDeal(std::move(cardIds), false, true), "deal");
		runner.RunFrames(1);
		ASSERT_TRUE(deal.IsDone());
	}
	void DealHand(Players player, std::vector<int> cardIds)
	{
		Run(Hand(player).ReceiveDeal(std::move(cardIds), false, true), "deal");
	}
	// Hands exactly these cards to a side, taking them out of its team deck.
	void GiveHand(Players player, const std::vector<int> &cardIds)
	{
		for(int id : cardIds)
			if(TeamDeck(player).GetCardForId(id))
				TeamDeck(player).DeleteCard(id);
		DealHand(player, cardIds);
	}
	// Cards from the top of the team deck into the hand, as a half's deal gives them.
	void DealFromDeck(Players player, int cards, bool faceUp = true)
	{
		Run(TeamDeck(player).DealToHand(Hand(player), cards, faceUp, false), "deal");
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
	// Puts the match in overtime as its set-up leaves it: both at 30, the human to move.
	void EnterOvertime(int round)
	{
		control->gameState = GameStates::Overtime;
		control->half = 3;
		control->overtimeRound = round;
		control->activeTeam = Players::Player1;
		control->player1FieldPosition = control->player2FieldPosition = 30;
	}

	// Running the match: a routine on the controller until it ends, or until a condition
	// holds. A routine that failed fails the test.
	engine::RoutineHandle Start(engine::Task<> routine, const std::string &name)
	{
		return control->StartRoutine(std::move(routine), name);
	}
	void Run(engine::Task<> routine, const std::string &name)
	{
		engine::RoutineHandle handle = Start(std::move(routine), name);
		RunUntil([&handle] { return handle.IsDone(); }, name);
		EXPECT_FALSE(handle.Failed()) << name << " failed";
	}
	void RunUntil(const std::function<bool()> &condition, const std::string &what)
	{
		runner.RunUntil(condition, kFrameBudget, what);
	}
	// Plays the hand card with that id as a drop on the play target does.
	void PlayFromHand(Players player, int cardId)
	{
		DeckCard *card = Hand(player).GetCardForId(cardId);
		ASSERT_NE(card, nullptr) << "card " << cardId << " is not in the hand";
		Run(control->PlayCardFromHand(*card), "GameControl.PlayCardFromHand");
	}

	// What happened: how often a dialog came up (by its object's name) and a sound was heard
	// (only ids with a clip on the table play), and the face the last coin dialog showed.
	int Shown(const std::string &dialog) const
	{
		if(!watch)
			return 0;
		const auto seen = watch->Occurrences().find(dialog);
		return seen == watch->Occurrences().end() ? 0 : seen->second;
	}
	int SoundCount(SoundAudio::Sounds sound) const
	{
		const engine::AudioClip *clip = control->soundAudio ? control->soundAudio->GetClip(sound) : nullptr;
		int count = 0;
		for(const engine::RecordingAudioBackend::Event &event : audio->Plays())
			count += clip && event.clip == clip->Key();
		return count;
	}
	const PlayerCardDictionary &Cards() const { return *control->playerDictionary; }

	// Pairs of player cards, in id order, whose best play's preview meets the test: as
	// offence and defence with player 1 attacking, or a pair (player 1's card, player 2's)
	// that meets it both ways without a special turn of the play.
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
	// Two cards that stop each other cold whichever attacks, so that a play of them changes
	// neither score nor field position; two that each gain at least the yards.
	std::optional<std::pair<int, int>> FindQuietPair()
	{
		return FindPairBothWays([](const PlayResult &r) {
			return r.totalGain == 0 && r.playMatch != PlayResult::PlayMatch::Mismatch;
		});
	}
	std::optional<std::pair<int, int>> FindGainingPair(int yards)
	{
		return FindPairBothWays([yards](const PlayResult &r) { return r.totalGain >= yards; });
	}
	// The lowest card id that is neither of a pair's.
	static int CardBesides(const std::pair<int, int> &pair)
	{
		int other = 1;
		while(other == pair.first || other == pair.second)
			++other;
		return other;
	}

	engine::LogCapture log;
	engine::ScriptedRandom random;  // scripted draws first, then the seed's
	SimTable sim;
	engine::Engine &engine;
	engine::HeadlessRunner &runner;
	engine::RecordingAudioBackend *audio;
	GameControl *control = nullptr;
	std::vector<std::string> scenesLoaded;
	std::optional<TableAtSplash> atSplash;
	std::string coinPicture;
	int offensiveAudiblesOffered =
		0;  // showings of the play-resolution dialog whose audible button could be pressed

private:
	void SetFirstHalf(GameType gameType)
	{
		control->gameType = gameType;
		control->soloMode = GameControl::SoloMode::SingleGame;
		control->half = 1;
		control->SetGameState(GameStates::NormalPlay);
		control->player1FieldPosition = control->player2FieldPosition = 45;
		for(Players side : {Players::Player1, Players::Player2})
			control->GetDriveSummary(side).emplace_back();
		TeamDeck(Players::Player1).SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
		TeamDeck(Players::Player2)
			.SetTeam(
				gameType == GameType::StandardSolo ? TeamInfo::Teams::Solitaire : TeamInfo::Teams::NewEngland,
				false, true);
	}

	// Each frame, in the input phase: the test's looks, then the watch and the player's answers.
	void Look()
	{
		for(const std::function<void()> &look : looks)
			look();
		if(!player)
			return;
		// A test may set the table by hand between frames: looked at each frame.
		watch->Observe(engine.FrameCount(), {}, true);
		if(const ResolvePlayNotify *dialog = control->resolvePlayNotify)
		{
			const bool shown = dialog->GetObject().IsActiveSelf();
			audibleCounted = audibleCounted && shown;
			if(shown && !audibleCounted && dialog->offensiveAudibleButton
				&& dialog->offensiveAudibleButton->IsInteractable())
			{
				++offensiveAudiblesOffered;
				audibleCounted = true;
			}
		}
		for(const engine::Component *coin :
			{static_cast<const engine::Component *>(control->coinFlipGoFirstDialog),
				static_cast<const engine::Component *>(control->coinFlipAIWinNotify)})
			if(coin && coin->GetObject().IsActiveSelf())
			{
				const auto *goFirst = dynamic_cast<const CoinFlipGoFirst *>(coin);
				const auto *aiWin = dynamic_cast<const CoinFlipAIWin *>(coin);
				const engine::RawImage *image =
					goFirst ? goFirst->resultImage.Get() : aiWin->resultImage.Get();
				if(image)
					coinPicture = image->texture;
			}
		player->Act(engine.FrameCount());
	}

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
		t.storeWrites = engine.HasStore() ? engine.Store().WriteCount() : 0;
		t.actionDiscards = c.actionDeckDiscards->GetCardCount();
		t.threat = c.opponentOffensiveThreat->cardId;
		t.phase = c.gameState;
		t.log = log.Lines();
		return t;
	}

	std::string policyError;
	SimPolicy policy;
	SimTranscript transcript{false};
	std::unique_ptr<SimWatch> watch;
	std::unique_ptr<SimPlayer> player;
	std::vector<std::function<void()>> looks;
	bool audibleCounted = false;  // the dialog's showing whose audible offer is counted
	int frameHook = 0;
};

}  // namespace gridiron
