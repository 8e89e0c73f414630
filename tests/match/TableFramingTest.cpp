// TableFramingTest.cpp
// The match table framed on windows of every size and shape: at 1280x720, 1920x1080,
// 2560x1440 and a 900x1000 portrait window, and after a window changes from one to another,
// every deck, pile, threat card and drop target lies inside the camera's view, the hand keeps
// to the view's bottom edge, and every panel of the table's canvas and of the dialogs lies
// inside the window (but the backdrops behind dialogs, which reach past its edges).
#include "tests/match/MatchTestTable.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "table/HandLayout.h"
#include "table/PlayerHand.h"
#include "table/UIPromptAnimations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gridiron {
namespace {

constexpr double kFrame = 1. / 60.;
// A pixel of rounding at the window's edges.
constexpr float kPixel = 1.f;

struct WindowSize {
	int width;
	int height;
};
const WindowSize kSizes[] = {{1280, 720}, {1920, 1080}, {2560, 1440}, {900, 1000}};

std::string Describe(WindowSize size)
{
	return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string PathOf(const engine::SceneObject &object)
{
	std::string path = object.GetName();
	for(const engine::SceneObject *up = object.GetParent(); up; up = up->GetParent())
		path = up->GetName() + "/" + path;
	return path;
}

// The table as it loads in a window of that size, unanswered.
MatchTestTable::Options InWindow(WindowSize size)
{
	MatchTestTable::Options options = MatchTestTable::AsLoaded(false);
	options.screen = std::make_pair(size.width, size.height);
	return options;
}

class FramedTable : public MatchTestTable {
public:
	explicit FramedTable(WindowSize size)
		: MatchTestTable(InWindow(size))
	{}
	// A resize comes as an event, which runs one frame: the table follows within it.
	void Resize(WindowSize size)
	{
		engine::Screen::Of(engine).SetSize(size.width, size.height);
		engine.Step(kFrame);
	}
	// The quad's corners, in the main camera's viewport, lie within 0 to 1.
	void ExpectInView(const engine::SceneObject &object, WindowSize size)
	{
		const auto *quad = object.GetComponent<engine::QuadRenderer>();
		ASSERT_NE(quad, nullptr) << PathOf(object);
		const engine::Camera *camera = engine::Camera::Main(engine);
		ASSERT_NE(camera, nullptr);
		const engine::Vec3 centre = object.WorldPosition();
		const engine::Vec3 scale = object.WorldScale();
		const float halfWidth = quad->width * scale.x / 2.f;
		const float halfHeight = quad->height * scale.y / 2.f;
		for(float dx : {-halfWidth, halfWidth})
			for(float dy : {-halfHeight, halfHeight})
			{
				engine::Vec3 corner = camera->WorldToViewport({centre.x + dx, centre.y + dy, centre.z});
				EXPECT_TRUE(
					corner.x >= -1e-3f && corner.x <= 1.001f && corner.y >= -1e-3f && corner.y <= 1.001f)
					<< PathOf(object) << " at " << Describe(size) << ": a corner at viewport (" << corner.x
					<< ", " << corner.y << ")";
			}
	}

	// Every drawn panel under the root, shown or waiting to be shown, lies inside the window.
	void ExpectPanelsInWindow(const engine::SceneObject &root, WindowSize size)
	{
		std::vector<const engine::SceneObject *> open{&root};
		while(!open.empty())
		{
			const engine::SceneObject *object = open.back();
			open.pop_back();
			// A scrolled list is clipped to its viewport, which is itself checked.
			if(object->GetName() != "Viewport")
				for(int i = 0; i < object->ChildCount(); ++i)
					open.push_back(&object->GetChild(i));
			const bool drawn = object->GetComponent<engine::Image>() || object->GetComponent<engine::Text>();
			// A dialog's backdrop, and the blocker that keeps touches off the table under a
			// panel, are meant to reach past every edge of the window.
			const bool pastEdges = object->GetName() == "Backdrop" || object->GetName() == "Blocker";
			if(!drawn || !object->GetComponent<engine::UIRect>() || pastEdges)
				continue;
			std::optional<engine::UIRectArea> area = engine::UIRect::ScreenAreaOf(*object);
			ASSERT_TRUE(area) << PathOf(*object);
			const bool inside = area->min.x >= -kPixel && area->min.y >= -kPixel
								&& area->max.x <= static_cast<float>(size.width) + kPixel
								&& area->max.y <= static_cast<float>(size.height) + kPixel;
			EXPECT_TRUE(inside) << PathOf(*object) << " at " << Describe(size) << ": (" << area->min.x << ", "
								<< area->min.y << ") to (" << area->max.x << ", " << area->max.y << ")";
		}
	}

	void ExpectTableFramed(WindowSize size)
	{
		for(const char *deck :
			{"player1Deck", "player1Discards", "player1InPlayDiscards", "player1SavedAudibleDeck",
				"actionDeckDiscards", "injuredPlayerDeck", "player2Deck", "player2Discards",
				"player2InPlayDiscards", "player2SavedAudibleDeck", "actionDeck", "playDeck"})
		{
			Deck *pile = Object(deck).GetComponent<Deck>();
			ASSERT_NE(pile, nullptr) << deck;
			ExpectInView(*pile->cards.front(), size);
			ExpectInView(*pile->cards.back(), size);
		}
		for(const char *card : {"OpponentOffensiveThreat", "OpponentDefensiveThreat", "normalPlayTarget",
				"audiblePlayTarget", "saveAudibleTarget", "selectDefensiveAudibleTarget",
				"selectOffensiveAudibleTarget", "takeKneeDiscardTarget", "injuryReplacementTarget",
				"chooseDraftPickTarget", "discardDraftPickTarget"})
			ExpectInView(Object(card), size);
		// The hand's cards stand just above the view's bottom edge (a wide hand scrolls sideways).
		PlayerHand &hand =
			*Object("player1HandManager/player1HandGroup/player1Hand").GetComponent<PlayerHand>();
		const engine::Camera &camera = *engine::Camera::Main(engine);
		const float cardHeight = hand.cardTemplate->GetHeight();
		const float bottom = camera.GetObject().WorldPosition().y - camera.OrthographicSize();
		const float cardsBottom =
			hand.GetObject().WorldPosition().y + HandLayout::kDealHeight - cardHeight / 2.f;
		EXPECT_GE(cardsBottom, bottom) << Describe(size);
		EXPECT_LE(cardsBottom, bottom + 2.f) << Describe(size);
		EXPECT_NEAR(hand.screenWidth, camera.ViewWidth(), 1e-3f) << Describe(size);
		ExpectPanelsInWindow(Object("TableCanvas"), size);
		ExpectPanelsInWindow(Object("QZUI"), size);
	}
};

TEST(TableFramingTest, EveryTableObjectAndDialogLiesInsideTheViewAtEverySize)
{
	for(WindowSize size : kSizes)
	{
		SCOPED_TRACE(Describe(size));
		FramedTable table(size);
		table.ExpectTableFramed(size);
	}
}

// The scoreboard covers no card of the table's piles (the in-play cards' names and helmets
// showed under it) and no warning of the threat (the pass-too-long tag lay behind a score box),
// whatever the window.
TEST(TableFramingTest, NothingOfTheTableLiesUnderTheScoreboard)
{
	for(WindowSize size : kSizes)
	{
		SCOPED_TRACE(Describe(size));
		FramedTable table(size);
		const engine::UIRectArea board =
			*engine::UIRect::ScreenAreaOf(table.Object("TableCanvas/Scoreboard"));
		for(const char *pile : {"player2Deck", "player2Discards", "player2InPlayDiscards",
				"player2SavedAudibleDeck", "actionDeck", "playDeck"})
		{
			// The cards a drive can pile up.
			Deck &deck = *table.Object(pile).GetComponent<Deck>();
			const engine::SceneObject &fifth = *deck.cards[std::min<std::size_t>(4, deck.cards.size() - 1)];
			EXPECT_FALSE(table.QuadScreenArea(fifth).Intersect(board)) << pile;
		}
		for(const char *warning : {"TableCanvas/PassTooLongWarning", "TableCanvas/ClutchWarning"})
			EXPECT_FALSE(engine::UIRect::ScreenAreaOf(table.Object(warning))->Intersect(board)) << warning;
	}
}

// A draft pool of six cards, the pregame draft's and the solitaire halftime draft's, covers no
// pile that holds cards during a draft: the team decks, the action deck and its discards (drawn
// in the first half), the play deck and the injured players. The discards, in-play and
// saved-audible piles are empty then.
TEST(TableFramingTest, ASixCardDraftPoolCoversNoPileADraftShows)
{
	for(WindowSize size : kSizes)
	{
		SCOPED_TRACE(Describe(size));
		FramedTable table(size);
		for(const char *name : {"draftPool1", "draftPool2"})
		{
			PlayerHand &pool = *table.Object(name).GetComponent<PlayerHand>();
			table.Run(pool.ReceiveDeal({1, 2, 3, 4, 5, 6}, false, true), "deal");
			for(const engine::Ref<DeckCard> &card : pool.cards)
			{
				const engine::UIRectArea area = table.QuadScreenArea(card->GetObject());
				for(const char *pile : {"player2Deck", "actionDeck", "playDeck", "player1Deck",
						"actionDeckDiscards", "injuredPlayerDeck"})
				{
					const Deck &deck = *table.Object(pile).GetComponent<Deck>();
					EXPECT_FALSE(area.Intersect(table.QuadScreenArea(*deck.cards.front())))
						<< name << " card " << card->cardId << " over " << pile;
				}
			}
			pool.DeleteAllCards();
		}
	}
}

// The notices that show over live play (those not covering the table as a dialog does) keep
// clear of the scoreboard, whose season records line the audible prompts covered, and the
// saving notices clear of the target the card is saved on.
TEST(TableFramingTest, NoticesOverThePlayKeepClearOfTheScoreboard)
{
	for(WindowSize size : kSizes)
	{
		SCOPED_TRACE(Describe(size));
		FramedTable table(size);
		const engine::UIRectArea board =
			*engine::UIRect::ScreenAreaOf(table.Object("TableCanvas/Scoreboard"));
		const engine::UIRectArea target = table.QuadScreenArea(table.Object("saveAudibleTarget"));
		const engine::SceneObject &notices = table.Object("QZUI");
		for(int i = 0; i < notices.ChildCount(); ++i)
		{
			const engine::SceneObject &notice = notices.GetChild(i);
			std::optional<engine::UIRectArea> area = engine::UIRect::ScreenAreaOf(notice);
			if(!area || area->max.y - area->min.y >= 0.5f * static_cast<float>(size.height))
				continue;
			const std::string name = notice.GetName();
			if(name == "AudiblePrompt" || name == "AudibleSavedNotify" || name == "EndAudibleSavePhaseDialog")
			{
				EXPECT_FALSE(area->Intersect(target)) << name;
			}
			EXPECT_FALSE(area->Intersect(board))
				<< PathOf(notice) << ": (" << area->min.x << ", " << area->min.y << ") to (" << area->max.x
				<< ", " << area->max.y << "), the scoreboard from " << board.min.y;
		}
	}
}

// The saved-audible notice keeps clear of the ACTION deck beside it all the way through its
// slides: an out-slide first swings back the other way, and it swung over the deck.
TEST(TableFramingTest, TheSavedAudibleNoticeSlidesClearOfTheActionDeck)
{
	for(WindowSize size : kSizes)
	{
		SCOPED_TRACE(Describe(size));
		FramedTable table(size);
		engine::SceneObject &notice = table.Object("QZUI/AudibleSavedNotify");
		const Deck &actionDeck = *table.Object("actionDeck").GetComponent<Deck>();
		const engine::UIRectArea deck = table.QuadScreenArea(*actionDeck.cards.front());
		int framesOver = 0;
		int framesShown = 0;
		table.LookEachFrame([&] {
			if(!notice.IsActiveSelf())
				return;
			++framesShown;
			framesOver += engine::UIRect::ScreenAreaOf(notice)->Intersect(deck) ? 1 : 0;
		});
		auto &slides = *notice.GetComponent<UIPromptAnimations>();
		notice.SetActive(true);
		table.Run(slides.SlideInLeft(), "UIPromptAnimations.SlideInLeft");
		table.Run(slides.SlideOutLeft(), "UIPromptAnimations.SlideOutLeft");
		EXPECT_GT(framesShown, 60);
		EXPECT_EQ(framesOver, 0) << "frames with the notice over the ACTION deck";
	}
}

// The dialogs of a play that reach down over the hand's cards dim the whole table behind
// them: the card backs' dark rims ran into the penalty dialog's dark bottom edge, so that the
// computer's face-down hand read as drawn over the dialog.
TEST(TableFramingTest, ThePlaysDialogsOverTheHandDimTheTableBehindThem)
{
	for(WindowSize size : kSizes)
	{
		SCOPED_TRACE(Describe(size));
		FramedTable table(size);
		table.DealHand(MatchTestTable::Players::Player2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
		const engine::UIRectArea card =
			table.QuadScreenArea(table.Hand(MatchTestTable::Players::Player2).cards.front()->GetObject());
		const engine::UIRectArea window{
			{0.f, 0.f}, {static_cast<float>(size.width), static_cast<float>(size.height)}};
		for(const char *dialog : {"QZUI/ResolvePlayNotify", "QZUI/PenaltyOffenseDialog",
				"QZUI/PenaltyDefenseDialog", "QZUI/NoPenaltyNotify"})
		{
			const engine::SceneObject &root = table.Object(dialog);
			const engine::SceneObject &panel = table.Object(std::string(dialog) + "/Panel");
			if(!engine::UIRect::ScreenAreaOf(panel)->Intersect(card))
				continue;
			ASSERT_GT(root.ChildCount(), 0) << dialog;
			const engine::SceneObject &backdrop = root.GetChild(0);
			ASSERT_EQ(backdrop.GetName(), "Backdrop") << dialog << ": drawn first, under the panel";
			const engine::UIRectArea dimmed = *engine::UIRect::ScreenAreaOf(backdrop);
			EXPECT_TRUE(dimmed.min.x <= window.min.x && dimmed.min.y <= window.min.y
						&& dimmed.max.x >= window.max.x && dimmed.max.y >= window.max.y)
				<< dialog << ": the backdrop covers the window";
			EXPECT_GE(backdrop.GetComponent<engine::Image>()->color.a, 180) << dialog;
			EXPECT_EQ(panel.GetComponent<engine::Image>()->color.a, 255) << dialog;
		}
	}
}

// The season's dialogs draw their panels opaque: the cards under the schedule viewer, shown
// over a resumed match, read through it.
TEST(TableFramingTest, TheSeasonDialogsOverTheTableAreOpaque)
{
	FramedTable table({1280, 720});
	for(const char *dialog : {"QZUI/StandingsDialog", "QZUI/ScheduleViewerDialog"})
	{
		const engine::Image *panel = table.Object(dialog).GetComponent<engine::Image>();
		ASSERT_NE(panel, nullptr) << dialog;
		EXPECT_EQ(panel->color.a, 255) << dialog;
	}
}

// Panels that stand side by side keep apart: the box score's cells (its team-name cell ran
// over the yards cell) and the play-resolution dialog's result panels beside the two cards;
// and the longest texts of those panels and of the coin toss's notice fit them, taking a bold character as at
// most 0.62 of the font size wide.
TEST(TableFramingTest, NeighbouringPanelsOfTheDialogsKeepApartAndHoldTheirTexts)
{
	FramedTable table(kSizes[1]);
	auto canvasArea = [&table](const std::string &path) {
		return *engine::UIRect::ScreenAreaOf(table.Object(path));
	};
	auto expectApart = [&](const std::vector<std::string> &paths) {
		for(std::size_t i = 0; i < paths.size(); ++i)
			for(std::size_t j = i + 1; j < paths.size(); ++j)
				EXPECT_FALSE(canvasArea(paths[i]).Intersect(canvasArea(paths[j])))
					<< paths[i] << " and " << paths[j];
	};
	for(const char *team : {"Team1", "Team2"})
	{
		std::vector<std::string> cells;
		for(const char *cell : {"StatsHeaderPanel", "StatsYardsPanel", "StatsMismatchPanel", "StatsFGPanel",
				"StatsStuffsPanel", "StatsPenaltyPanel"})
			cells.push_back(std::string("QZUI/CommercialBreakNotify/") + team + "Stats/" + team + cell);
		expectApart(cells);
	}
	const std::string dialog = "QZUI/ResolvePlayNotify/";
	expectApart(
		{dialog + "OffensiveCardHolder", dialog + "OffensiveGainPanel", dialog + "DefensiveCardHolder"});
	expectApart(
		{dialog + "OffensiveCardHolder", dialog + "DefensiveEffectPanel", dialog + "DefensiveCardHolder"});
	expectApart({dialog + "OffensiveCardHolder", dialog + "EndResultPanel", dialog + "DefensiveCardHolder"});
	struct Longest {
		std::string label;
		std::string text;
	};
	for(const Longest &c : {Longest{dialog + "DefensiveEffectPanel/Label", "NO GAIN + END DRIVE"},
			Longest{dialog + "DefensiveEffectPanel/Label", "HELMET DEFENSE: 15"},
			Longest{dialog + "EndResultPanel/Label", "-15 YARDS + END DRIVE"},
			Longest{"QZUI/CoinFlipAIWin/TextArea",
				"Philadelphia win the coin toss and will go first in the 2nd half."}})
	{
		const engine::SceneObject &label = table.Object(c.label);
		const float widthUnits = engine::UIRect::LayoutOf(label)->area.Width();
		const float estimate = 0.62f * static_cast<float>(label.GetComponent<engine::Text>()->fontSize)
							   * static_cast<float>(c.text.size());
		EXPECT_LE(estimate, widthUnits) << c.label << ": \"" << c.text << "\"";
	}
}

// A table laid out in one window and then resized to another looks as one loaded in the
// second: the scoreboard hangs from the top of the camera's picture (not from the window's
// edge, in the bar above a letterboxed picture), and the settings button and the hand's cards,
// a row that fits and one that scrolls, lie where they would. The window opened at 1641x1026,
// a 1000x700 one letterboxed and a 4:3 one with a taller view.
TEST(TableFramingTest, ATableResizedToASizeIsLaidOutAsOneLoadedAtIt)
{
	const WindowSize opened{1641, 1026};
	const WindowSize letterboxed{1000, 700};
	const WindowSize square{1024, 768};
	struct Look {
		engine::UIRectArea board, settings, firstCard, lastCard;
		float pictureTop;
	};
	auto look = [](FramedTable &table) {
		const engine::Camera &camera = *engine::Camera::Main(table.engine);
		const PlayerHand &hand = table.Hand(MatchTestTable::Players::Player1);
		const float height = static_cast<float>(engine::Screen::Of(table.engine).Height());
		return Look{*engine::UIRect::ScreenAreaOf(table.Object("TableCanvas/Scoreboard")),
			*engine::UIRect::ScreenAreaOf(table.Object("TableCanvas/SettingsButton")),
			table.QuadScreenArea(hand.cards.front()->GetObject()),
			table.QuadScreenArea(hand.cards.back()->GetObject()),
			(camera.Viewport().y + camera.Viewport().height) * height};
	};
	auto expectNear = [](const engine::UIRectArea &got, const engine::UIRectArea &want, const char *what) {
		EXPECT_NEAR(got.min.x, want.min.x, kPixel) << what;
		EXPECT_NEAR(got.min.y, want.min.y, kPixel) << what;
		EXPECT_NEAR(got.max.x, want.max.x, kPixel) << what;
		EXPECT_NEAR(got.max.y, want.max.y, kPixel) << what;
	};
	std::vector<int> fits{1, 2, 3, 4, 5, 6, 7, 8};
	std::vector<int> scrolls{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
	for(const std::vector<int> &cards : {fits, scrolls})
		for(WindowSize size : {opened, letterboxed, square})
			for(WindowSize first : {opened, letterboxed})
			{
				if(first.width == size.width)
					continue;
				SCOPED_TRACE(std::to_string(cards.size()) + " cards, " + Describe(first) + " resized to "
							 + Describe(size));
				FramedTable loaded(size);
				loaded.DealHand(MatchTestTable::Players::Player1, cards);
				FramedTable resized(first);
				resized.DealHand(MatchTestTable::Players::Player1, cards);
				resized.Resize(size);
				const Look want = look(loaded);
				const Look got = look(resized);
				EXPECT_NEAR(want.board.max.y, want.pictureTop, kPixel) << "the board hangs from the picture";
				expectNear(got.board, want.board, "scoreboard");
				expectNear(got.settings, want.settings, "settings button");
				expectNear(got.firstCard, want.firstCard, "first card");
				expectNear(got.lastCard, want.lastCard, "last card");
			}
}

TEST(TableFramingTest, ATableFollowsItsWindowFromSizeToSize)
{
	FramedTable table(kSizes[1]);
	for(WindowSize size : {kSizes[3], kSizes[0], kSizes[2], kSizes[1]})
	{
		SCOPED_TRACE("resized to " + Describe(size));
		table.Resize(size);
		table.ExpectTableFramed(size);
	}
}

}  // namespace
}  // namespace gridiron
