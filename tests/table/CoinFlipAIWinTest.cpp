// CoinFlipAIWinTest.cpp
// The computer's win as its scene file builds it: its text and colour, the coin as it fell,
// and the OK button shrinking it out.
#include "table/CoinFlipAIWin.h"

#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "tests/table/FrameDialogScene.h"

namespace gridiron::test {
namespace {

class CoinFlipAIWinTest : public FrameDialogScene {
protected:
	CoinFlipAIWinTest()
		: FrameDialogScene("dialogs/CoinToss")
	{}
};

TEST_F(CoinFlipAIWinTest, NamesTheComputersTeamOnItsColourUntilOK)
{
	auto &notice = Dialog<CoinFlipAIWin>("CoinFlipAIWin");
	notice.gameControl = *control;
	RunToEnd(notice.ShowDialog(true), "show");
	EXPECT_EQ(notice.textArea->text, "New England win the coin toss and will go first in the 2nd half.");
	EXPECT_EQ(notice.GetObject().GetComponent<engine::Image>()->color, (engine::Color{48, 46, 71, 255}));
	EXPECT_EQ(notice.resultImage->texture, "CoinTails");
	runner.RunFor(2.);
	EXPECT_TRUE(notice.GetObject().IsActiveSelf());
	Press("CoinFlipAIWin/OKButton");
	RunUntilHidden("CoinFlipAIWin");
}

}  // namespace
}  // namespace gridiron::test
