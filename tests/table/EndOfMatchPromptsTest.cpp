// EndOfMatchPromptsTest.cpp
// The two end-of-match prompts from their scene: the next-game question in the team's
// colours with its timing, and the review request; each button sets the choice and hides its
// dialog in the same frame.
#include "table/AppReviewNagDialog.h"
#include "table/ContinueSeasonDialog.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

namespace gridiron::test {
namespace {

using SeasonChoice = ContinueSeasonDialog::UserChoices;
using ReviewChoice = AppReviewNagDialog::UserChoices;

// Both prompts live in one loaded scene, and the fixture keeps a pointer to each so that a test
// can show a dialog, press its buttons by name and read the choice back. The next-game question
// runs as a routine that has to be stepped to its end, while the review request is shown by a
// plain call.
class EndOfMatchPromptsTest : public ScoreboardDialogsScene {
protected:
	EndOfMatchPromptsTest()
	{
		// Loading comes first, since the lookups below search the loaded scene.
		Load("dialogs/EndOfMatch");
		season = &Get<ContinueSeasonDialog>("Canvas/ContinueSeasonDialog");
		review = &Get<AppReviewNagDialog>("Canvas/AppReviewNagDialog");
	}

	engine::Button &SeasonButton(const char *name) const
	{
		return Get<engine::Button>(std::string("Canvas/ContinueSeasonDialog/") + name);
	}
	engine::Button &ReviewButton(const char *name) const
	{
		return Get<engine::Button>(std::string("Canvas/AppReviewNagDialog/") + name);
	}

	ContinueSeasonDialog *season = nullptr;
	AppReviewNagDialog *review = nullptr;
};

TEST_F(EndOfMatchPromptsTest, TheNextGameQuestionShowsTheTeamAndEndsAPauseAfterSlidingIn)
{
	// A leftover answer is planted so that the None expected below proves that showing clears it.
	season->userChoice = SeasonChoice::No;
	const double took = RunToEnd(Start(season->ShowDialog(TeamInfo::Teams::Dallas)));
	// The end may fall up to two frames either side of 1.5 s.
	EXPECT_NEAR(took, 1.5, 2 * engine::HeadlessRunner::kDefaultFrameTime);
	EXPECT_TRUE(season->GetObject().IsActiveSelf()) << "it waits for a button";
	EXPECT_EQ(season->userChoice, SeasonChoice::None);
	EXPECT_EQ(season->teamNameText->text, "Dallas");
	// The name panel is opaque and 40 brighter per channel than the content panel: 14 + 40 = 54,
	// 17 + 40 = 57, 51 + 40 = 91.
	EXPECT_EQ(season->teamNamePanel->color, (engine::Color{54, 57, 91, 255}));
	EXPECT_EQ(season->contentPanel->color, (engine::Color{14, 17, 51, 173}));
}

TEST_F(EndOfMatchPromptsTest, EachButtonSetsItsChoiceAndHidesTheDialogAtOnce)
{
	const std::pair<const char *, SeasonChoice> seasonCases[] = {
		{"NextGameButton", SeasonChoice::Yes}, {"QuitButton", SeasonChoice::No}};
	for(const auto &[name, choice] : seasonCases)
	{
		// The second pass reuses the dialog that the first press hid, so showing must also bring
		// it back.
		RunToEnd(Start(season->ShowDialog(TeamInfo::Teams::SanFrancisco)));
		ASSERT_TRUE(SeasonButton(name).Press()) << name;
		EXPECT_EQ(season->userChoice, choice) << name;
		// No frame has run since the press, so the hiding must happen inside the press itself.
		EXPECT_FALSE(season->GetObject().IsActiveSelf()) << name;
		runner.RunFrames(2);
		EXPECT_EQ(season->userChoice, choice) << "readable until the next showing";
	}

	const std::pair<const char *, ReviewChoice> reviewCases[] = {
		{"YesButton", ReviewChoice::Yes}, {"NoButton", ReviewChoice::No}};
	for(const auto &[name, choice] : reviewCases)
	{
		review->ShowDialog();
		EXPECT_TRUE(review->GetObject().IsActiveSelf());
		// The second pass gives this check its force, because the first left Yes behind.
		EXPECT_EQ(review->userChoice, ReviewChoice::None) << "each showing starts without a choice";
		ASSERT_TRUE(ReviewButton(name).Press()) << name;
		EXPECT_EQ(review->userChoice, choice) << name;
		EXPECT_FALSE(review->GetObject().IsActiveSelf()) << name;
	}
}

}  // namespace
}  // namespace gridiron::test
