// TutorialNoticeLayoutTest.cpp
// The coach's recommendation shows while the player picks the card it names, so at every
// window size it covers none of what the player looks at then: the hand's cards (the
// recommended one enlarged), the View Hand and View Audible buttons, the threat the card must
// answer and the cards in play; and its longest text stays inside it. It lay over the top of
// the hand, the recommended card's name and defence under it.
#include "tests/match/MatchTestTable.h"

#include "engine/Text.h"
#include "engine/UIRect.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCardPlayNotify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace gridiron {
namespace {

using Players = GameControl::Players;

constexpr int kLastCardId = 120;  // beyond the last card of the content

std::string Describe(const engine::UIRectArea &area)
{
	return "(" + std::to_string(area.min.x) + ", " + std::to_string(area.min.y) + ") to ("
		   + std::to_string(area.max.x) + ", " + std::to_string(area.max.y) + ")";
}

TEST(TutorialNoticeLayoutTest, TheRecommendationCoversNothingThePlayerPicksFrom)
{
	for(auto [width, height] : {std::pair{1280, 720}, {1920, 1080}, {2560, 1440}, {900, 1000}})
	{
		const std::string size = std::to_string(width) + "x" + std::to_string(height);
		SCOPED_TRACE(size);
		MatchTestTable::Options options = MatchTestTable::AsLoaded(false);
		options.screen = std::make_pair(width, height);
		MatchTestTable table(options);
		// A full hand, its middle card enlarged as the recommendation enlarges it, and a drive
		// of four cards on each side.
		table.DealHand(Players::Player1, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
		PlayerHand &hand = table.Hand(Players::Player1);
		hand.cards[4]->GetObject().SetLocalScale(Tutorial::kRecommendedScale);
		for(Players side : {Players::Player1, Players::Player2})
			for(int cardId : {1, 2, 3, 4})
				table.InPlay(side).AddCard(cardId, true);
		table.Object("OpponentOffensiveThreat").SetActive(true);

		const std::optional<engine::UIRectArea> notice =
			engine::UIRect::ScreenAreaOf(table.Object("QZUI/TutorialCardPlayNotify2"));
		ASSERT_TRUE(notice);
		auto expectClear = [&notice](const engine::UIRectArea &area, const std::string &what) {
			EXPECT_FALSE(notice->Intersect(area))
				<< "the recommendation " << Describe(*notice) << " over " << what << " " << Describe(area);
		};
		for(const engine::Ref<DeckCard> &card : hand.cards)
			expectClear(table.QuadScreenArea(card->GetObject()), "hand card " + std::to_string(card->cardId));
		for(const char *button :
			{"TableCanvas/player1ViewHandButton", "TableCanvas/player1ViewAudibleButton"})
			expectClear(*engine::UIRect::ScreenAreaOf(table.Object(button)), button);
		expectClear(table.QuadScreenArea(table.Object("OpponentOffensiveThreat")), "the threat");
		// The longest advice, a discard for the deck's audible naming the longest name, stays
		// inside the panel (at a character's width of 0.62 of the font's size, lines of 1.25).
		std::string longest;
		for(int cardId = 1; cardId <= kLastCardId; ++cardId)
			if(const std::string name = table.control->playerDictionary->GetCardName(cardId);
				name.size() > longest.size())
				longest = name;
		const std::string advice =
			TutorialCardPlayNotify::Text(AIPlay::AIPlayTypes::DiscardForAudibleFromDeck, longest);
		const engine::SceneObject &label = table.Object("QZUI/TutorialCardPlayNotify2/TextArea");
		const engine::UIRectArea text = engine::UIRect::LayoutOf(label)->area;
		const float fontSize = static_cast<float>(label.GetComponent<engine::Text>()->fontSize);
		const float lines = std::ceil(0.62f * fontSize * static_cast<float>(advice.size()) / text.Width());
		EXPECT_LE(lines * 1.25f * fontSize, text.Height()) << advice;

		for(Players side : {Players::Player1, Players::Player2})
		{
			const Deck &inPlay = table.InPlay(side);
			for(int i = 0; i < inPlay.GetCardCount(); ++i)
				expectClear(table.QuadScreenArea(*inPlay.cards[static_cast<std::size_t>(i)]),
					"in-play card " + std::to_string(i + 1));
		}
	}
}

}  // namespace
}  // namespace gridiron
