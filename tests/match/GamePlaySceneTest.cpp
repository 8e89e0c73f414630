// GamePlaySceneTest.cpp
// The match table as content: content/scenes/GamePlay.json loads through the scene loader
// with every reference resolved and starts without a failure; its rows, decks and targets
// are the named objects the match controller and the stored keys rely on; and on the three
// screen shapes the table is framed for, a ten-card hand needs its swipe bar only where the
// view is narrower than ten slots, while every card stays inside the view. The touch pieces
// are in the scene too: player 1's cards drag with the hand row as their row, every row and
// deck gates its input on the UI root that holds the card chooser, and the drag threshold
// follows the screen.
#include "tests/match/MatchTestTable.h"

#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/CardContentLoader.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/InPlayDiscards.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/FingerSelectable.h"
#include "engine/QuadRenderer.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "table/AdaptingEventSystemDragThreshold.h"
#include "table/CardDrag.h"
#include "table/CardLibrary.h"
#include "table/DefensiveAudibleTarget.h"
#include "table/DraftDiscards.h"
#include "table/DraftPool.h"
#include "table/HandManager.h"
#include "table/InjuryDraftPool.h"
#include "table/InjuryNotify.h"
#include "table/OpponentDefensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandGroup.h"
#include "table/QZUI.h"
#include "table/ResolvePlayNotify.h"
#include "table/ZoomDialog.h"
#include "table/ZoomDialogCardController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridiron {
namespace {

const char *const kNineTargets[] = {"normalPlayTarget", "audiblePlayTarget", "saveAudibleTarget",
	"selectDefensiveAudibleTarget", "selectOffensiveAudibleTarget", "injuryReplacementTarget",
	"chooseDraftPickTarget", "takeKneeDiscardTarget", "discardDraftPickTarget"};

// The table as it loads on a screen of that size, unanswered.
MatchTestTable::Options OnScreen(int width, int height)
{
	MatchTestTable::Options options = MatchTestTable::AsLoaded(false);
	options.screen = std::make_pair(width, height);
	return options;
}

// The hand row of player 1 or 2 by its path in the scene file.
PlayerHand &HandRow(MatchTestTable &table, int player)
{
	const std::string p = "player" + std::to_string(player);
	return table.Get<PlayerHand>("/" + p + "HandManager/" + p + "HandGroup/" + p + "Hand");
}

// Cards first to first + count - 1.
std::vector<int> Ids(int first, int count)
{
	std::vector<int> ids;
	for(int id = first; id < first + count; ++id)
		ids.push_back(id);
	return ids;
}

TEST(GamePlaySceneTest, RowsAreNamedTypedAndWired)
{
	MatchTestTable table(OnScreen(1920, 1200));
	struct RowCase {
		const char *path;
		PlayerHand::HandTypes type;
		GameControl::Players player;
		bool swipes;
	};
	const RowCase rows[] = {
		{"/player1HandManager/player1HandGroup/player1Hand", PlayerHand::HandTypes::PlayerHand,
			GameControl::Players::Player1, true},
		{"/player2HandManager/player2HandGroup/player2Hand", PlayerHand::HandTypes::PlayerHand,
			GameControl::Players::Player2, true},
		{"/player1HandManager/player1SavedAudibleGroup/player1SavedAudible",
			PlayerHand::HandTypes::SavedAudible, GameControl::Players::Player1, false},
		{"/player2HandManager/player2SavedAudibleGroup/player2SavedAudible",
			PlayerHand::HandTypes::SavedAudible, GameControl::Players::Player2, false},
		{"/draftPool1", PlayerHand::HandTypes::DraftPool, GameControl::Players::Player1, false},
		{"/draftPool2", PlayerHand::HandTypes::DraftPool, GameControl::Players::Player2, false},
		{"/injuryDraftPool", PlayerHand::HandTypes::DraftPool, GameControl::Players::Player1, false},
		{"/draftDiscards", PlayerHand::HandTypes::DraftDiscards, GameControl::Players::Player1, false},
	};
	for(const RowCase &c : rows)
	{
		PlayerHand &row = table.Get<PlayerHand>(c.path);
		EXPECT_EQ(row.handType, c.type) << c.path;
		EXPECT_EQ(row.player, c.player) << c.path;
		ASSERT_TRUE(row.cardTemplate.Get()) << c.path;
		EXPECT_GT(row.GetSlot(), row.cardTemplate->GetWidth()) << c.path;
		EXPECT_EQ(row.swipeBar.Get() != nullptr, c.swipes) << c.path;
		EXPECT_EQ(row.leftSwipeBumper.Get() != nullptr, c.swipes) << c.path;
		EXPECT_EQ(row.rightSwipeBumper.Get() != nullptr, c.swipes) << c.path;
		EXPECT_GT(row.screenWidth, 0.f) << c.path << " has not started";
		const engine::Ref<engine::SceneObject> *targets[] = {&row.normalPlayTarget, &row.audiblePlayTarget,
			&row.saveAudibleTarget, &row.selectDefensiveAudibleTarget, &row.selectOffensiveAudibleTarget,
			&row.injuryReplacementTarget, &row.chooseDraftPickTarget, &row.takeKneeDiscardTarget,
			&row.discardDraftPickTarget};
		for(std::size_t i = 0; i < std::size(targets); ++i)
		{
			ASSERT_TRUE(targets[i]->Get()) << c.path << " " << kNineTargets[i];
			EXPECT_EQ(targets[i]->Get()->GetName(), kNineTargets[i]);
			EXPECT_FALSE(targets[i]->Get()->IsActiveSelf()) << kNineTargets[i] << " shows before a drag";
		}
	}
	EXPECT_TRUE(dynamic_cast<InjuryDraftPool *>(&table.Get<PlayerHand>("/injuryDraftPool")));
	EXPECT_TRUE(dynamic_cast<DraftDiscards *>(&table.Get<PlayerHand>("/draftDiscards")));
	EXPECT_TRUE(dynamic_cast<DraftPool *>(&table.Get<PlayerHand>("/draftPool2")));

	// Each player's manager holds its two views.
	for(int player : {1, 2})
	{
		std::string p = "/player" + std::to_string(player) + "HandManager";
		HandManager &manager = table.Get<HandManager>(p);
		EXPECT_EQ(manager.GetHandRow(), &HandRow(table, player));
		ASSERT_TRUE(manager.GetSavedAudibleRow());
		EXPECT_EQ(manager.GetSavedAudibleRow()->handType, PlayerHand::HandTypes::SavedAudible);
		EXPECT_TRUE(manager.viewAudibleButton.Get());
		EXPECT_TRUE(manager.viewHandButton.Get());
		EXPECT_TRUE(manager.canvasScaler.Get());
	}
}

TEST(GamePlaySceneTest, DecksHoldEnoughSlotsUnderTheirStoredNames)
{
	MatchTestTable table(OnScreen(1920, 1200));
	struct DeckCase {
		const char *name;
		int leastSlots;
	};
	// A team deck takes a whole team and its draft picks; the play deck every free agent and
	// every non-star player; the action piles every action card.
	CardContent shipped = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
	int freeAgentsAndNonStars = 0;
	for(const PlayerCard &card : shipped.playerCards)
		freeAgentsAndNonStars += card.teamId == TeamInfo::Teams::FreeAgents
								 || (!card.star && card.teamId != TeamInfo::Teams::Solitaire);
	const int actionCards = static_cast<int>(shipped.actionCards.size());
	const DeckCase decks[] = {{"player1Deck", 20}, {"player2Deck", 20}, {"player1Discards", 20},
		{"player2Discards", 20}, {"player1InPlayDiscards", 20}, {"player2InPlayDiscards", 20},
		{"player1SavedAudibleDeck", 1}, {"player2SavedAudibleDeck", 1}, {"actionDeck", actionCards},
		{"actionDeckDiscards", actionCards}, {"playDeck", freeAgentsAndNonStars}, {"injuredPlayerDeck", 1}};
	for(const DeckCase &c : decks)
	{
		Deck &deck = table.Get<Deck>(std::string("/") + c.name);
		EXPECT_GE(static_cast<int>(deck.cards.size()), c.leastSlots) << c.name;
		EXPECT_EQ(deck.GetCardCount(), 0) << c.name;
		EXPECT_EQ(deck.GetTopCardIdx(), -1) << c.name << ": a slot shows before the deck is built";
		for(std::size_t i = 0; i < deck.cards.size(); ++i)
			ASSERT_TRUE(deck.cards[i]->GetComponent<DeckCard>()) << c.name << " slot " << i;
	}
	EXPECT_TRUE(dynamic_cast<TeamDeck *>(&table.Get<Deck>("/player1Deck")));
	EXPECT_TRUE(dynamic_cast<PlayDeck *>(&table.Get<Deck>("/playDeck")));
	EXPECT_TRUE(dynamic_cast<ActionDeck *>(&table.Get<Deck>("/actionDeck")));
	EXPECT_TRUE(dynamic_cast<InPlayDiscards *>(&table.Get<Deck>("/player2InPlayDiscards")));
	// The decks deal into their children: a team deck into its player's hand, the action
	// deck onto its discards.
	EXPECT_EQ(table.Get<Deck>("/player1Deck").childDeck.Get(), &HandRow(table, 1).GetObject());
	EXPECT_EQ(table.Get<Deck>("/player2Deck").childDeck.Get(), &HandRow(table, 2).GetObject());
	EXPECT_EQ(table.Get<Deck>("/actionDeck").childDeck.Get(), &table.Object("/actionDeckDiscards"));
}

TEST(GamePlaySceneTest, EveryCardReaderIsHandedTheDictionaries)
{
	// Rows, every deck's slots (the action piles' the action cards', the others' the players'),
	// the threats, the notices and dialogs that name cards, and the chooser's card slots:
	// every one in the scene, templates and hidden ones included, of each kind the table has.
	MatchTestTable table(OnScreen(1920, 1200));
	const PlayerCardDictionary &players = CardLibrary::Of(table.engine).Players();
	const ActionCardDictionary &actions = CardLibrary::Of(table.engine).Actions();
	auto expectAll = [&](const char *what, auto all, auto handed) {
		EXPECT_FALSE(all.empty()) << what;
		for(const auto *component : all)
			EXPECT_TRUE(handed(*component)) << what << " " << component->GetObject().GetName();
	};
	expectAll("row", table.All<PlayerHand>(),
		[&](const PlayerHand &row) { return row.playerDictionary == &players; });
	expectAll("deck", table.All<Deck>(), [&](const Deck &deck) {
		const bool actionPile =
			dynamic_cast<const ActionDeck *>(&deck) || dynamic_cast<const ActionDeckDiscards *>(&deck);
		const CardDictionary *wanted = actionPile ? static_cast<const CardDictionary *>(&actions) : &players;
		return std::all_of(deck.cards.begin(), deck.cards.end(), [&](const auto &slot) {
			return slot->template GetComponent<DeckCard>()->cardDictionary == wanted;
		});
	});
	expectAll("team deck", table.All<TeamDeck>(),
		[&](const TeamDeck &deck) { return deck.playerCardDictionary == &players; });
	expectAll("action deck", table.All<ActionDeck>(),
		[&](const ActionDeck &deck) { return deck.actionCardDictionary == &actions; });
	expectAll("chooser slot", table.All<ZoomDialogCardController>(),
		[&](const ZoomDialogCardController &slot) { return slot.playerCardDictionary == &players; });
	expectAll("resolve dialog", table.All<ResolvePlayNotify>(),
		[&](const ResolvePlayNotify &dialog) { return dialog.playerDictionary == &players; });
	expectAll("injury notice", table.All<InjuryNotify>(), [&](const InjuryNotify &notice) {
		return notice.playerCardDictionary == &players && notice.actionCardDictionary == &actions;
	});
	expectAll("defence threat", table.All<OpponentDefensiveThreat>(),
		[&](const OpponentDefensiveThreat &threat) { return threat.playerDictionary == &players; });
}

TEST(GamePlaySceneTest, TenCardsNeedTheSwipeBarOnlyWhereTheViewIsNarrow)
{
	struct Case {
		int width;
		int height;
		bool tenNeedBar;
	};
	for(Case c : {Case{1600, 1200, true}, Case{1920, 1200, true}, Case{2400, 1200, false}})
	{
		SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
		MatchTestTable fresh(OnScreen(c.width, c.height));
		PlayerHand &hand = HandRow(fresh, 1);
		fresh.Deal(hand, Ids(1, 10));
		EXPECT_EQ(hand.swipeBar->IsActiveSelf(), c.tenNeedBar);
		const engine::Camera &camera = *engine::Camera::Main(fresh.engine);
		float bottom = camera.GetObject().WorldPosition().y - camera.OrthographicSize();
		float half = hand.cardTemplate->GetHeight() / 2.f;
		for(const auto &card : hand.cards)
		{
			engine::Vec3 at = card->GetObject().WorldPosition();
			EXPECT_GE(at.y - half, bottom) << "a card below the view";
			EXPECT_LT(at.y + half, hand.swipeBar->WorldPosition().y) << "the bar lies above the cards";
			if(!c.tenNeedBar)
			{
				EXPECT_LE(std::abs(at.x) + hand.cardTemplate->GetWidth() / 2.f, camera.ViewWidth() / 2.f);
			}
		}
		// Fourteen cards never fit: the bar spans the row.
		fresh.Deal(hand, Ids(11, 4));
		ASSERT_TRUE(hand.swipeBar->IsActiveSelf());
		EXPECT_NEAR(hand.swipeBar->LocalScale().x * 10.f, 14.f * hand.GetSlot(), 1e-3);
		EXPECT_LT(hand.swipeBar->WorldPosition().y, -camera.OrthographicSize() / 4.f)
			<< "the bar belongs to the hand";
	}
}

TEST(GamePlaySceneTest, TouchPiecesAreInPlaceAndWired)
{
	MatchTestTable table(OnScreen(1920, 1200));
	PlayerHand &hand = HandRow(table, 1);

	// Player 1's team deck and saved audible are dragged onto the audible targets as cards of
	// the hand row; player 2's cards are never picked up.
	for(const char *name : {"/player1Deck", "/player1SavedAudibleDeck"})
	{
		Deck &deck = table.Get<Deck>(name);
		for(const auto &slot : deck.cards)
		{
			ASSERT_TRUE(slot->GetComponent<engine::FingerSelectable>()) << name;
			CardDrag *drag = slot->GetComponent<CardDrag>();
			ASSERT_TRUE(drag) << name;
			EXPECT_EQ(drag->playerHand.Get(), &hand) << name;
		}
	}
	for(const char *name : {"/player2Deck", "/player2SavedAudibleDeck", "/playDeck", "/actionDeck"})
		for(const auto &slot : table.Get<Deck>(name).cards)
			EXPECT_FALSE(slot->GetComponent<CardDrag>()) << name;

	// The UI root holds the chooser as a direct child, hidden, so the cards start in play and
	// the chooser blocks them once it is up.
	engine::SceneObject &uiRoot = table.Object("/QZUI");
	QZUI &gate = table.Get<QZUI>("/QZUI");
	ZoomDialog &chooser = table.Get<ZoomDialog>("/QZUI/ZoomDialog");
	EXPECT_EQ(chooser.GetObject().GetParent(), &uiRoot);
	ASSERT_FALSE(chooser.cards.empty());
	for(const auto &slot : chooser.cards)
	{
		ASSERT_TRUE(slot.Get());
		EXPECT_EQ(slot->GetObject().GetParent()->GetParent(), &chooser.GetObject());
	}
	EXPECT_FALSE(gate.IsUIDialogActive());
	chooser.GetObject().SetActive(true);
	EXPECT_TRUE(gate.IsUIDialogActive());
	chooser.GetObject().SetActive(false);

	// Every row and deck of the table answers to that root.
	engine::Scene &scene = table.engine.Scenes().ActiveScene();
	int rows = 0;
	int decks = 0;
	for(int i = 0; i < scene.RootCount(); ++i)
	{
		for(PlayerHand *row : scene.GetRoot(i).GetComponentsInChildren<PlayerHand>(true))
		{
			EXPECT_EQ(row->qzUI.Get(), &uiRoot) << row->GetObject().GetName();
			++rows;
		}
		for(Deck *deck : scene.GetRoot(i).GetComponentsInChildren<Deck>(true))
		{
			EXPECT_EQ(deck->qzUI.Get(), &uiRoot) << deck->GetObject().GetName();
			++decks;
		}
	}
	EXPECT_EQ(rows, 8);
	EXPECT_EQ(decks, 12);

	// A dealt hand card is draggable as a card of its row.
	table.Deal(hand, Ids(1, 3));
	engine::SceneObject &templateCard = hand.cardTemplate->GetObject();
	EXPECT_TRUE(templateCard.GetComponent<engine::FingerSelectable>());
	EXPECT_TRUE(templateCard.GetComponent<CardDrag>());
	ASSERT_EQ(hand.cards.size(), 3u);
	for(const auto &card : hand.cards)
	{
		EXPECT_TRUE(card->GetObject().GetComponent<engine::FingerSelectable>());
		CardDrag *drag = card->GetObject().GetComponent<CardDrag>();
		ASSERT_TRUE(drag);
		EXPECT_EQ(drag->playerHand.Get(), &hand);
	}

	EXPECT_TRUE(table.Object("/selectDefensiveAudibleTarget").GetComponent<DefensiveAudibleTarget>());
	// The drag threshold is set for this screen's density when the table wakes.
	auto &threshold = table.Get<AdaptingEventSystemDragThreshold>("/EventSystem");
	engine::EventSystem &events = table.Get<engine::EventSystem>("/EventSystem");
	EXPECT_EQ(threshold.eventSystem.Get(), &events);
	EXPECT_EQ(events.pixelDragThreshold,
		AdaptingEventSystemDragThreshold::PixelDragFor(engine::Screen::Of(table.engine).Dpi(), 100, 8.f));
}

}  // namespace
}  // namespace gridiron
