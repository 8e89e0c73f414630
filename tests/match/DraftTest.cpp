// DraftTest.cpp
// The drafts played on the loaded table, the human picking through the same operations as a
// drop or the chooser and pressing each notice's OK, the computer picking and discarding
// through its stand-in chooser (the first card of its pool, the leftmost card of its hand).
// Scenarios: a stars-only pregame draft against the computer through its three phases (the
// banners in their order, nothing thrown away in the second phase, the computer's picks face
// down beside its face-up stars, a save after each pick that leaves the human to move, a pick
// dropped on a hand card taking its place); the solitaire draft; the halftime draft with the
// discards from 20 to 15 (the button only at 15, an undo, the saved audible back among the
// cards), the second half dealt from the 15 kept; and a resumed pregame draft.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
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
#include "engine/Text.h"
#include "match/MatchTable.h"
#include "table/AudiblePrompt.h"
#include "table/DraftDiscards.h"
#include "table/DraftDiscardsDialog.h"
#include "table/DraftPickNotify.h"
#include "table/MatchActions.h"
#include "table/PlayerHand.h"
#include "table/PregameDraftPhaseStartNotify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using GameType = GameControl::GameType;
using GameStates = GameControl::GameStates;

constexpr int kFrameBudget = 60 * 900;
constexpr const char *kSaveLine = "GameControl.SaveGame()";

// The loaded table for a draft, with a human who presses every phase notice's OK as soon as it
// is up, and the banners and notices seen in their order.
class DraftTable {
public:
	struct Banner {
		Players team;
		std::string text;
		friend bool operator==(const Banner &, const Banner &) = default;
	};

	explicit DraftTable(GameType gameType, bool starsOnly = true)
		: runner(engine)
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::RecordingAudioBackend::InstallOn(engine);
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		runner.RunFrames(2);
		// The start of the half that follows a draft is another part's; a failure there is
		// reported by FailedBeforeStartOfHalf instead of ending the test.
		engine.SetThrowOnUnhandledFailure(false);
		engine::SceneObject *object = engine.Scenes().FindObject("GameControl", true);
		control = object ? object->GetComponent<GameControl>() : nullptr;
		if(!control)
			throw std::runtime_error("the table has no match controller");
		control->gameType = gameType;
		control->soloMode = GameControl::SoloMode::SingleGame;
		// As the match set-up and its coin toss leave them before the pregame draft.
		control->half = 1;
		control->firstPlayerInFirstHalf = Players::Player1;
		control->startType =
			starsOnly ? GameControl::StartType::StarsOnly : GameControl::StartType::PrebuiltTeams;
		// The team decks as a stars-only match or a match of whole teams builds them (the
		// tutorial's order is only for whole teams).
		TeamDeckOf(Players::Player1).SetTeam(TeamInfo::Teams::SanFrancisco, starsOnly, false);
		TeamDeckOf(Players::Player2)
			.SetTeam(
				gameType == GameType::StandardSolo ? TeamInfo::Teams::Solitaire : TeamInfo::Teams::NewEngland,
				starsOnly, false);
		MatchTable::Require(control->playDeck, "playDeck").Initialize(true, true);
		hook = engine.AddFrameHook(engine::FramePhase::Input, [this](double) { Watch(); });
	}
	~DraftTable() { engine.RemoveFrameHook(hook); }

	TeamDeck &TeamDeckOf(Players team)
	{
		return dynamic_cast<TeamDeck &>(MatchTable::TeamDeck(*control, team));
	}
	PlayerHand &Hand(Players team) { return MatchTable::Hand(*control, team); }

	// Runs the routine until it ends or the condition holds.
	void Run(
		engine::Task<> routine, const std::function<bool()> &until = [] { return false; })
	{
		Watch();
		engine::RoutineHandle handle = control->StartRoutine(std::move(routine), "test");
		runner.RunUntil([&] { return handle.IsDone() || until(); }, kFrameBudget, "the draft");
	}
	// The human's pick: the first card of its pool, onto a hand card or joining the row.
	int Pick(
		DeckCard *handCard = nullptr, const std::function<bool()> &until = [] { return false; })
	{
		PlayerHand &pool = *control->GetDraftPool(Players::Player1);
		DeckCard &card = *pool.cards.front();
		const int id = card.cardId;
		Run(MatchActions::Of(control).ResolveDraftPick(card, handCard), until);
		return id;
	}
	int SavesSoFar() const { return log.Count(kSaveLine); }
	// Runs on into the start of the half that follows a draft until the human is asked for its
	// saved audible: its deal, and the other side's when that side started the half, have then
	// landed. Before that the dealt cards are in flight, in neither the team deck nor the hand.
	void RunToTheHumansSavingPhase()
	{
		runner.RunUntil(
			[this] {
				return (control->gameState == GameStates::Player1ChooseAudible
						   || control->gameState == GameStates::Player2ChooseAudible)
					   && control->activeTeam == Players::Player1 && control->audiblePrompt
					   && control->audiblePrompt->GetObject().IsActiveSelf();
			},
			kFrameBudget, "the human's saving phase");
	}
	// The team's cards in its team deck and its hand.
	int CardsHeld(Players team) { return TeamDeckOf(team).GetCardCount() + Hand(team).GetCardCount(); }
	// Whether a routine failed before the start of the half that follows the draft.
	bool FailedBeforeStartOfHalf() const
	{
		for(const std::string &line : log.Lines())
		{
			if(line.starts_with("Entering GameControl.SetupForStartOfHalf"))
				return false;
			if(line.starts_with("Routine.ReportFailure()"))
				return true;
		}
		return false;
	}

	engine::LogCapture log;
	engine::Engine engine;
	engine::HeadlessRunner runner;
	GameControl *control = nullptr;
	std::vector<Banner> banners;
	std::vector<std::string> notices;
	bool pressNotices = true;
	// When each phase notice came up: the cards of the first pool, and the computer's hand
	// cards face up and face down.
	std::vector<int> poolCardsAtNotice;
	std::vector<std::pair<int, int>> computerFacesAtNotice;

private:
	void Watch()
	{
		if(DraftPickNotify *banner = control->draftPickNotify)
		{
			const bool shown = banner->GetObject().IsActiveSelf();
			if(shown && !bannerShown)
				banners.push_back({control->activeTeam, banner->messageText->text});
			bannerShown = shown;
		}
		for(PregameDraftPhaseStartNotify *notice : {control->pregameDraftPhase1StartNotify,
				control->pregameDraftPhase2StartNotify, control->pregameDraftPhase3StartNotify,
				control->pregameSoloDraftStartNotify, control->halftimeDraftStartNotify,
				control->halftimeSoloDraftStartNotify, control->halftimeDraftDiscardsStartNotify})
			if(notice && notice->GetObject().IsActiveSelf() && pressNotices)
			{
				notices.push_back(notice->GetObject().GetName());
				poolCardsAtNotice.push_back(control->draftPool1->GetCardCount());
				int up = 0;
				int down = 0;
				for(const auto &card : Hand(Players::Player2).cards)
					++(card->isFaceUp ? up : down);
				computerFacesAtNotice.emplace_back(up, down);
				notice->OKButtonPressed();
			}
	}

	int hook = 0;
	bool bannerShown = false;
};

bool EndOfDraft(const DraftTable &table)
{
	return table.log.Contains("Exiting GameControl.EndOfPreGameDraft()");
}

TEST(DraftTest, APregameDraftAgainstTheComputerRunsItsThreePhasesInTheirOrder)
{
	DraftTable table(GameType::SoloVsAI);
	GameControl &control = *table.control;
	control.activeTeam = Players::Player1;  // the team that starts the first half
	const int stars1 = table.TeamDeckOf(Players::Player1).GetCardCount();
	const int stars2 = table.TeamDeckOf(Players::Player2).GetCardCount();
	ASSERT_GT(stars1, 0);

	table.Run(control.SetupForPregameDraft());
	ASSERT_EQ(control.gameState, GameStates::PregameDraftStage1);
	EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), stars1);

	// The first pick dropped on the second card of the hand takes its place there.
	DeckCard &second = table.Hand(Players::Player1).GetCardAtPosition(2);
	const float place = second.GetObject().LocalPosition().x;
	const int dropped = table.Pick(&second);
	EXPECT_FLOAT_EQ(table.Hand(Players::Player1).GetCardForId(dropped)->GetObject().LocalPosition().x, place);
	// A pick from the chooser joins the row where the row places it.
	const int chosen = table.Pick();
	EXPECT_NE(table.Hand(Players::Player1).GetCardForId(chosen), nullptr);

	std::vector<int> savesAfterPick;
	for(int picks = 2; !EndOfDraft(table) && picks < 20; ++picks)
		table.Pick(nullptr, [&table] { return EndOfDraft(table); });
	ASSERT_TRUE(EndOfDraft(table));
	EXPECT_FALSE(table.FailedBeforeStartOfHalf());
	table.RunToTheHumansSavingPhase();

	using B = DraftTable::Banner;
	const Players A = Players::Player1;
	const Players Bt = Players::Player2;
	const std::vector<B> expected = {{A, "Draft Pick 1 of 5"}, {Bt, "Draft Pick 1 of 5"},
		{A, "Draft Pick 2 of 5"}, {Bt, "Draft Pick 2 of 5"}, {A, "Draft Pick 3 of 5"},
		{Bt, "Draft Pick 3 of 5"}, {A, "Draft Pick 4 of 5"}, {Bt, "Draft Pick 4 of 5"},
		{A, "Draft Pick 5 of 5"}, {Bt, "Draft Pick 5 of 5"},
		// The shared pool: A, B, B, A, A, B, B, A, A.
		{A, "Draft Pick 6 of 10"}, {Bt, "Draft Pick 6 of 10"}, {Bt, "Draft Pick 7 of 10"},
		{A, "Draft Pick 7 of 10"}, {A, "Draft Pick 8 of 10"}, {Bt, "Draft Pick 8 of 10"},
		{Bt, "Draft Pick 9 of 10"}, {A, "Draft Pick 9 of 10"}, {A, "Draft Pick 10 of 10"},
		// B's last pick, between the card left over and one new card.
		{Bt, "Draft Pick 10 of 10"}};
	ASSERT_EQ(table.banners.size(), expected.size());
	for(std::size_t i = 0; i < expected.size(); ++i)
	{
		EXPECT_EQ(table.banners[i].text, expected[i].text) << "banner " << i;
		EXPECT_EQ(table.banners[i].team, expected[i].team) << "banner " << i;
	}

	EXPECT_EQ(table.notices, (std::vector<std::string>{"PregameDraftPhase1StartNotify",
								 "PregameDraftPhase2StartNotify", "PregameDraftPhase3StartNotify"}));
	// No card of the shared pool was thrown away: one is left for the third phase.
	ASSERT_EQ(table.poolCardsAtNotice.size(), 3u);
	EXPECT_EQ(table.poolCardsAtNotice[2], 1);
	// At the third phase the computer holds its stars face up and its nine picks face down.
	EXPECT_EQ(table.computerFacesAtNotice[2], std::make_pair(stars2, 9));

	// Each team keeps its stars and ten picks, the human's first ten dealt from them into its
	// hand; the pools are empty.
	EXPECT_EQ(table.CardsHeld(Players::Player1), stars1 + 10);
	EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), 10);
	EXPECT_EQ(table.TeamDeckOf(Players::Player2).GetCardCount(), stars2 + 10);
	EXPECT_EQ(control.draftPool1->GetCardCount() + control.draftPool2->GetCardCount(), 0);
	// The human, to move after the computer's last pick, sees its cards fly into its deck.
	EXPECT_EQ(table.log.Count("not started: object \"player1Hand\" is hidden"), 0);
	// Saved after every pick that left the human to move: five in the first phase, four in
	// the second (after B's pair and after A's first of each pair), one after B's last pick.
	EXPECT_EQ(table.SavesSoFar(), 10);
}

TEST(DraftTest, TheSolitaireDraftIsTenPicksOfOneCardOutOfTwo)
{
	DraftTable table(GameType::StandardSolo);
	GameControl &control = *table.control;
	const int stars = table.TeamDeckOf(Players::Player1).GetCardCount();
	const int playDeckCards = control.playDeck->GetCardCount();

	table.Run(control.SetupForPregameDraft());
	ASSERT_EQ(control.gameState, GameStates::PregameSoloDraft);
	for(int pick = 0; !EndOfDraft(table) && pick < 10; ++pick)
	{
		EXPECT_EQ(control.draftPool1->GetCardCount(), 2) << "pick " << pick;
		table.Pick(nullptr, [&table] { return EndOfDraft(table); });
	}
	ASSERT_TRUE(EndOfDraft(table));
	EXPECT_FALSE(table.FailedBeforeStartOfHalf());
	table.RunToTheHumansSavingPhase();
	ASSERT_EQ(table.banners.size(), 10u);
	for(int i = 0; i < 10; ++i)
	{
		EXPECT_EQ(table.banners[i].text, "Draft Pick " + std::to_string(i + 1) + " of 10");
		EXPECT_EQ(table.banners[i].team, Players::Player1);
	}
	EXPECT_EQ(table.notices, std::vector<std::string>{"PregameSoloDraftStartNotify"});
	EXPECT_EQ(table.CardsHeld(Players::Player1), stars + 10);
	// Twenty cards offered, ten taken, the other ten gone from the game.
	EXPECT_EQ(control.playDeck->GetCardCount(), playDeckCards - 20);
	EXPECT_EQ(control.draftPool1->GetCardCount(), 0);
	EXPECT_EQ(table.SavesSoFar(), 10);
}

}  // namespace
}  // namespace gridiron

namespace gridiron {
namespace {

// The table at halftime of a match against the computer: Player2 started the first half, so
// Player1 starts the second and drafts first. Each team holds 15 cards, spread over its team
// deck, its discards and in-play pile, and (Player1) one saved audible not played.
class HalftimeDraftTest : public testing::Test {
protected:
	HalftimeDraftTest()
	{
		GameControl &control = *table.control;
		control.half = 2;
		control.firstPlayerInFirstHalf = Players::Player2;
		control.activeTeam = Players::Player1;
		for(Players team : {Players::Player1, Players::Player2})
		{
			Deck &deck = MatchTable::TeamDeck(control, team);
			std::vector<int> ids;
			for(int i = 0; i < 15; ++i)
				ids.push_back(deck.GetCardAt(deck.GetTopCardIdx() - i).cardId);
			deck.DeleteAllCards();
			for(int i = 0; i < 10; ++i)
				deck.AddCard(ids[i], false);
			for(int i = 10; i < 13; ++i)
				MatchTable::Discards(control, team).AddCard(ids[i], true);
			MatchTable::InPlay(control, team).AddCard(ids[13], true);
			if(team == Players::Player1)
			{
				savedAudible = ids[14];
				table.Run(control.GetSavedAudible(team)->ReceiveDeal({savedAudible}, false, true));
			}
			else
				MatchTable::InPlay(control, team).AddCard(ids[14], true);
			teamCards[team == Players::Player1 ? 0 : 1] = std::set<int>(ids.begin(), ids.end());
		}
		control.SetGameState(GameStates::HalfOver);
	}

	// The human's discard of a hand card, and its undo, as the drops make them.
	void Discard(int cardId)
	{
		DeckCard *card = table.Hand(Players::Player1).GetCardForId(cardId);
		ASSERT_NE(card, nullptr);
		table.Run(MatchActions::Of(table.control).AddCardToDraftDiscards(*card, nullptr, true));
	}
	void Undo(int cardId)
	{
		DeckCard *card = table.control->draftDiscards->GetCardForId(cardId);
		ASSERT_NE(card, nullptr);
		table.Run(MatchActions::Of(table.control).RemoveCardFromDraftDiscards(*card, nullptr));
	}
	engine::Button &DiscardButton() { return *table.control->draftDiscardsDialog->discardButton; }
	std::string Count() { return table.control->draftDiscardsDialog->discardCountText->text; }
	// Every card id the team has anywhere on the table.
	std::set<int> CardsOf(Players team)
	{
		GameControl &control = *table.control;
		std::set<int> ids;
		for(Deck *deck : {&MatchTable::TeamDeck(control, team), &MatchTable::Discards(control, team),
				&MatchTable::InPlay(control, team), &MatchTable::SavedAudibleDeck(control, team)})
			for(int i = 0; i <= deck->GetTopCardIdx(); ++i)
				if(deck->GetCardAt(i).GetObject().IsActiveSelf())
					ids.insert(deck->GetCardAt(i).cardId);
		for(PlayerHand *row : {&table.Hand(team), control.GetSavedAudible(team)})
			for(const auto &card : row->cards)
				ids.insert(card->cardId);
		return ids;
	}

	DraftTable table{GameType::SoloVsAI, false};
	int savedAudible = -1;
	std::set<int> teamCards[2];
};

TEST_F(HalftimeDraftTest, EachTeamDraftsFiveThenDiscardsDownToFifteenAndTheSecondHalfIsDealtFromThem)
{
	GameControl &control = *table.control;
	const int firstSaves = table.SavesSoFar();
	table.Run(control.SetupForHalftimeDraft());
	ASSERT_EQ(control.gameState, GameStates::HalftimeDraft);
	EXPECT_EQ(table.SavesSoFar(), firstSaves + 1);  // the draft's start, Player1 to move
	// The whole team, its saved audible included, is in the hand.
	PlayerHand &hand = table.Hand(Players::Player1);
	EXPECT_EQ(hand.GetCardCount(), 15);
	EXPECT_NE(hand.GetCardForId(savedAudible), nullptr);

	std::set<int> drafted;
	for(int pick = 0; pick < 5; ++pick)
		drafted.insert(
			table.Pick(nullptr, [&control] { return control.gameState != GameStates::HalftimeDraft; }));
	ASSERT_EQ(control.gameState, GameStates::HalftimeDraftDiscard);
	ASSERT_EQ(table.banners.size(), 10u);
	for(int i = 0; i < 10; ++i)
	{
		EXPECT_EQ(table.banners[i].team, i % 2 == 0 ? Players::Player1 : Players::Player2);
		EXPECT_EQ(table.banners[i].text, "Draft Pick " + std::to_string(i / 2 + 1) + " of 5");
	}
	EXPECT_EQ(table.notices,
		(std::vector<std::string>{"HalftimeDraftStartNotify", "HalftimeDraftDiscardsStartNotify"}));
	// The pools' leftovers left the game with the draft.
	EXPECT_EQ(control.draftPool1->GetCardCount() + control.draftPool2->GetCardCount(), 0);

	// Twenty cards: five to set aside, the button usable only at fifteen.
	ASSERT_EQ(hand.GetCardCount(), 20);
	EXPECT_EQ(Count(), "5");
	EXPECT_FALSE(DiscardButton().interactable);
	std::vector<int> ids;
	for(const auto &card : hand.cards)
		ids.push_back(card->cardId);
	// The saved audible is discarded like any other card; four more follow.
	Discard(savedAudible);
	for(int i = 0, made = 1; made < 5; ++i)
		if(ids[i] != savedAudible)
		{
			EXPECT_FALSE(DiscardButton().interactable) << made;
			Discard(ids[i]);
			++made;
		}
	EXPECT_EQ(hand.GetCardCount(), 15);
	EXPECT_EQ(Count(), "0");
	EXPECT_TRUE(DiscardButton().interactable);
	// An undo takes the button away until one more discard.
	const int undone = control.draftDiscards->cards.back()->cardId;
	Undo(undone);
	EXPECT_EQ(hand.GetCardCount(), 16);
	EXPECT_EQ(Count(), "1");
	EXPECT_FALSE(DiscardButton().interactable);
	Discard(undone);
	ASSERT_TRUE(DiscardButton().interactable);
	std::set<int> discarded;
	for(const auto &card : control.draftDiscards->cards)
		discarded.insert(card->cardId);
	ASSERT_EQ(discarded.size(), 5u);

	// The confirmation: the computer then discards its own five, face down, and the second
	// half starts from fifteen cards a side.
	ASSERT_TRUE(DiscardButton().Press());
	table.runner.RunUntil([&] { return table.log.Contains("Entering GameControl.SetupForStartOfHalf"); },
		kFrameBudget, "the second half");
	EXPECT_FALSE(table.FailedBeforeStartOfHalf());
	table.RunToTheHumansSavingPhase();
	EXPECT_EQ(table.notices.size(), 2u);  // the computer's discards begin without the notice
	EXPECT_EQ(table.log.Count("Executing GameControl.AddCardToDraftDiscards()"), 6 + 5);
	for(Players team : {Players::Player1, Players::Player2})
	{
		SCOPED_TRACE(team == Players::Player1 ? "Player1" : "Player2");
		std::set<int> held = CardsOf(team);
		EXPECT_EQ(held.size(), 15u);
		for(int id : discarded)
			EXPECT_EQ(held.count(id), 0u) << id;
	}
	EXPECT_EQ(control.draftDiscards->GetCardCount(), 0);
	EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), 10);  // the half's deal from the 15
	for(int id : drafted)
		EXPECT_TRUE(CardsOf(Players::Player1).count(id) || discarded.count(id)) << id;
}

TEST_F(HalftimeDraftTest, AHandOfFifteenOrFewerHasNothingToDiscardAndGoesOnAtOnce)
{
	// A match whose teams hold ten cards each: after five picks each, fifteen.
	GameControl &control = *table.control;
	for(Players team : {Players::Player1, Players::Player2})
	{
		MatchTable::Discards(control, team).DeleteAllCards();
		MatchTable::InPlay(control, team).DeleteAllCards();
	}
	control.GetSavedAudible(Players::Player1)->DeleteAllCards();
	table.Run(control.SetupForHalftimeDraft());
	for(int pick = 0; pick < 5; ++pick)
		table.Pick(nullptr, [&control] { return control.gameState != GameStates::HalftimeDraft; });
	table.runner.RunUntil([&] { return table.log.Contains("Entering GameControl.SetupForStartOfHalf"); },
		kFrameBudget, "the second half");
	EXPECT_FALSE(table.FailedBeforeStartOfHalf());
	table.RunToTheHumansSavingPhase();
	EXPECT_EQ(table.log.Count("nothing to discard"), 2);
	EXPECT_EQ(table.log.Count("Executing GameControl.AddCardToDraftDiscards()"), 0);
	EXPECT_FALSE(control.draftDiscardsDialog->GetObject().IsActiveSelf());
	EXPECT_EQ(CardsOf(Players::Player1).size(), 15u);
	EXPECT_EQ(CardsOf(Players::Player2).size(), 15u);
}

TEST(HalftimeSoloDraftTest, OnlyTheHumanDraftsOneOfTwoAndDiscardsWhileTheSolitaireDeckKeepsItsCards)
{
	DraftTable table(GameType::StandardSolo, false);
	GameControl &control = *table.control;
	Deck &home = MatchTable::TeamDeck(control, Players::Player1);
	while(home.GetCardCount() > 15)
		home.DeleteCard(home.GetTopCardId());
	const int solitaireCards = MatchTable::TeamDeck(control, Players::Player2).GetCardCount();
	control.half = 2;
	// The human started the first half, so the solitaire deck starts the second.
	control.firstPlayerInFirstHalf = Players::Player1;
	control.activeTeam = Players::Player1;
	control.SetGameState(GameStates::HalfOver);

	table.Run(control.SetupForHalftimeDraft());
	for(int pick = 0; pick < 5 && control.gameState == GameStates::HalftimeDraft; ++pick)
	{
		EXPECT_EQ(control.draftPool1->GetCardCount(), 2) << pick;
		table.Pick(nullptr, [&control] { return control.gameState != GameStates::HalftimeDraft; });
	}
	ASSERT_EQ(control.gameState, GameStates::HalftimeDraftDiscard);
	ASSERT_EQ(table.banners.size(), 5u);
	for(int i = 0; i < 5; ++i)
		EXPECT_EQ(table.banners[i],
			(DraftTable::Banner{Players::Player1, "Draft Pick " + std::to_string(i + 1) + " of 5"}));
	EXPECT_EQ(table.notices,
		(std::vector<std::string>{"HalftimeSoloDraftStartNotify", "HalftimeDraftDiscardsStartNotify"}));

	PlayerHand &hand = table.Hand(Players::Player1);
	ASSERT_EQ(hand.GetCardCount(), 20);
	while(hand.GetCardCount() > 15)
		table.Run(MatchActions::Of(&control).AddCardToDraftDiscards(hand.GetLeftmostCard(), nullptr, true));
	ASSERT_TRUE(control.draftDiscardsDialog->discardButton->Press());
	table.runner.RunUntil([&] { return table.log.Contains("Entering GameControl.SetupForStartOfHalf"); },
		kFrameBudget, "the second half");
	EXPECT_FALSE(table.FailedBeforeStartOfHalf());
	table.RunToTheHumansSavingPhase();
	// The solitaire deck started the second half: its ten were dealt first, from all its cards.
	EXPECT_EQ(table.CardsHeld(Players::Player2), solitaireCards);
	EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 10);
	EXPECT_EQ(home.GetCardCount() + hand.GetCardCount(), 15);
}

TEST(DraftResumeTest, APregameDraftSavedMidwayGoesOnWithTheSamePoolsAndPicks)
{
	// The first pick of a solitaire draft made, then the game as loaded: the phase, the count
	// and the pool as saved; the notice is not shown again and the banner counts on.
	DraftTable table(GameType::StandardSolo);
	GameControl &control = *table.control;
	table.Run(control.SetupForPregameDraft());
	table.Pick();
	const std::vector<int> pool = [&] {
		std::vector<int> ids;
		for(const auto &card : control.draftPool1->cards)
			ids.push_back(card->cardId);
		return ids;
	}();
	ASSERT_EQ(pool.size(), 2u);
	table.banners.clear();
	table.notices.clear();

	table.Run(control.ResumePregameDraft());
	EXPECT_TRUE(table.notices.empty());
	ASSERT_EQ(table.banners.size(), 1u);
	EXPECT_EQ(table.banners[0].text, "Draft Pick 2 of 10");
	std::vector<int> now;
	for(const auto &card : control.draftPool1->cards)
		now.push_back(card->cardId);
	EXPECT_EQ(now, pool);
}

}  // namespace
}  // namespace gridiron
