// CoinFlipGoFirstTest.cpp
// The winner's choice as its scene file builds it: the coin's face as it fell, the winner's
// text on its team colour, each button's choice kept once the dialog has shrunk out, and the
// next showing starting from no choice.
#include "table/CoinFlipGoFirst.h"

#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "tests/table/FrameDialogScene.h"

namespace gridiron::test {
namespace {

using Choice = CoinFlipGoFirst::UserChoices;

class CoinFlipGoFirstTest : public FrameDialogScene {
protected:
	CoinFlipGoFirstTest()
		: FrameDialogScene("dialogs/CoinToss")
		, dialog(Dialog<CoinFlipGoFirst>("CoinFlipGoFirst"))
	{
		dialog.gameControl = *control;
	}

	CoinFlipGoFirst &dialog;
};

TEST_F(CoinFlipGoFirstTest, ShowsTheFaceAsItFellAndKeepsEachChoiceAfterShrinking)
{
	struct Case {
		bool tails;
		const char *button;
		Choice choice;
	};
	for(const Case &c : {Case{true, "FirstHalfButton", Choice::FirstHalf},
			Case{false, "SecondHalfButton", Choice::SecondHalf}})
	{
		RunToEnd(dialog.ShowDialog(GameControl::Players::Player1, c.tails), "show");
		EXPECT_EQ(dialog.resultImage->texture, c.tails ? "CoinTails" : "CoinHeads");
		EXPECT_EQ(
			dialog.textArea->text, "San Francisco wins the coin toss\nGo first now or in the 2nd half?");
		EXPECT_EQ(dialog.contentPanel->color, (engine::Color{161, 48, 46, 255}));
		EXPECT_EQ(dialog.userChoice, Choice::None);

		Press(std::string("CoinFlipGoFirst/") + c.button);
		RunUntilHidden("CoinFlipGoFirst");
		EXPECT_EQ(dialog.userChoice, c.choice) << c.button;
		EXPECT_EQ(dialog.GetObject().LocalScale(), (engine::Vec3{1.f, 1.f, 1.f}));
	}
}

}  // namespace
}  // namespace gridiron::test
