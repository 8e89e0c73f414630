// RecommendationLayoutTest.cpp
// The recommendation notice names a card the player is about to look for: it must leave that
// card, enlarged and scrolled into view, readable, and keep off the hand's view buttons, on
// screens of several shapes.
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "tests/tutorial/LessonTestTable.h"
#include "tutorial/TutorialCardPlayNotify.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace gridiron {
namespace {

using Players = GameControl::Players;

TEST(RecommendationLayoutTest, TheNoticeLeavesTheCardItNamesAndTheViewButtonsUncovered)
{
	for(const std::pair<int, int> &screen :
		{std::pair{1920, 1080}, std::pair{1641, 1026}, std::pair{1000, 700}, std::pair{2048, 1536}})
	{
		SCOPED_TRACE(std::to_string(screen.first) + "x" + std::to_string(screen.second));
		MatchTestTable::Options options = LessonTestTable::Defaults();
		options.screen = screen;
		LessonTestTable lessons(options);
		MatchTestTable &table = lessons.table;
		table.control->half = 1;
		table.control->activeTeam = Players::Player1;
		table.DealHand(Players::Player1, {27, 5, 25, 22, 24, 21, 28, 29, 1, 23});
		table.DealHand(Players::Player2, {39, 34, 37, 31, 32, 35, 36, 33, 38, 10});
		// A saved audible puts the view buttons on the table beside the hand.
		table.Pile(Players::Player1).AddCard(26, false);
		table.Start(lessons.tutorial.GetTutorialCardPlayRecommendation(), "advice");
		table.runner.RunFrames(60);

		const auto &notice = table.Get<TutorialCardPlayNotify>("QZUI/TutorialCardPlayNotify2");
		ASSERT_TRUE(notice.GetObject().IsActiveInHierarchy());
		const std::optional<engine::UIRectArea> area = engine::UIRect::ScreenAreaOf(notice.GetObject());
		ASSERT_TRUE(area);
		ASSERT_TRUE(lessons.tutorial.RecommendedCardId());
		const DeckCard *card =
			table.Hand(Players::Player1).GetCardForId(*lessons.tutorial.RecommendedCardId());
		ASSERT_NE(card, nullptr);
		EXPECT_FALSE(area->Intersect(table.QuadScreenArea(card->GetObject())))
			<< "the notice covers the card it recommends";
		for(const char *button :
			{"TableCanvas/player1ViewHandButton", "TableCanvas/player1ViewAudibleButton"})
		{
			const engine::SceneObject &object = table.Object(button);
			if(object.IsActiveInHierarchy())
			{
				EXPECT_FALSE(area->Intersect(*engine::UIRect::ScreenAreaOf(object)))
					<< "the notice covers " << button;
			}
		}
		EXPECT_TRUE(area->min.x >= 0.f && area->min.y >= 0.f
					&& area->max.x <= static_cast<float>(screen.first)
					&& area->max.y <= static_cast<float>(screen.second))
			<< "the notice lies inside the window";
	}
}

}  // namespace
}  // namespace gridiron
