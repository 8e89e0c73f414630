// CoinFlipHeadsTailsTest.cpp
// The call of the coin toss as its scene file builds it: Player 1's text on its full team
// colour, each button's call set before the panel has slid out and hidden, the panel back at
// its resting place, and the next showing starting again from no call.
#include "table/CoinFlipHeadsTails.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "tests/table/FrameDialogScene.h"

namespace gridiron::test {
namespace {

using Choice = CoinFlipHeadsTails::UserChoices;

class CoinFlipHeadsTailsTest : public FrameDialogScene {
protected:
	CoinFlipHeadsTailsTest()
		: FrameDialogScene("dialogs/CoinToss")
		, dialog(Dialog<CoinFlipHeadsTails>("CoinFlipHeadsTails"))
	{
		dialog.gameControl = *control;
	}

	CoinFlipHeadsTails &dialog;
};

TEST_F(CoinFlipHeadsTailsTest, EachButtonCallsThenSlidesOutBackToRest)
{
	const engine::Vec3 rest = dialog.GetObject().LocalPosition();
	for(const auto &[button, call] :
		{std::pair{"HeadsButton", Choice::Heads}, {"TailsButton", Choice::Tails}})
	{
		RunToEnd(dialog.ShowDialog(), "show");
		EXPECT_EQ(dialog.textArea->text, "San Francisco call the coin toss");
		EXPECT_EQ(dialog.GetObject().GetComponent<engine::Image>()->color, (engine::Color{161, 48, 46, 255}));
		EXPECT_EQ(dialog.userChoice, Choice::None);
		EXPECT_TRUE(dialog.GetObject().IsActiveSelf());

		Press(std::string("CoinFlipHeadsTails/") + button);
		EXPECT_EQ(dialog.userChoice, call) << button;
		RunUntilHidden("CoinFlipHeadsTails");
		EXPECT_EQ(dialog.userChoice, call) << button;
		EXPECT_EQ(dialog.GetObject().LocalPosition(), rest);
		EXPECT_EQ(dialog.originalPosition, rest);
	}
}

}  // namespace
}  // namespace gridiron::test
