// AudibleNoticesTest.cpp
// The audible panels other than the prompt, as their scene file builds them: the saved notice
// and the end-of-phase panel on the team's darker shade, the saved notice staying up between
// its two routines, the end-of-phase panel until its button; the three team notices naming
// their team; the cancel panel cancelling through the match actions except in the tutorial's
// first half, where the coach refuses and the panel stays up.
#include "table/AIPlayingDefensiveAudibleNotify.h"
#include "table/AIPlayingOffensiveAudibleNotify.h"
#include "table/AudibleNotify.h"
#include "table/AudibleSavedNotify.h"
#include "table/CancelAudibleDialog.h"
#include "table/EndAudibleSavePhaseDialog.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "tests/table/FrameDialogScene.h"

#include <functional>

namespace gridiron::test {
namespace {

constexpr engine::Color kSanFranciscoShade{121, 8, 6, 173};

class AudibleNoticesTest : public FrameDialogScene {
protected:
	AudibleNoticesTest()
		: FrameDialogScene("dialogs/Audibles")
	{}
};

TEST_F(AudibleNoticesTest, SavedNoticeAndEndPanelStayUpOnTheDarkerShade)
{
	auto &saved = Dialog<AudibleSavedNotify>("AudibleSavedNotify");
	RunToEnd(saved.ShowDialog(TeamInfo::Teams::SanFrancisco), "saved shown");
	EXPECT_EQ(saved.backgroundPanel->color, kSanFranciscoShade);
	runner.RunFor(1.);
	EXPECT_TRUE(saved.GetObject().IsActiveSelf());
	RunToEnd(saved.CloseDialog(), "saved closed");
	EXPECT_FALSE(saved.GetObject().IsActiveSelf());

	auto &end = Dialog<EndAudibleSavePhaseDialog>("EndAudibleSavePhaseDialog");
	end.ShowDialog(TeamInfo::Teams::SanFrancisco);
	EXPECT_EQ(end.backgroundPanel->color, kSanFranciscoShade);
	runner.RunFor(5.);
	EXPECT_TRUE(end.GetObject().IsActiveSelf());
	Press("EndAudibleSavePhaseDialog/ExitButton");
	EXPECT_FALSE(end.GetObject().IsActiveSelf());
}

TEST_F(AudibleNoticesTest, EachTeamNoticeNamesItsTeamAndEndsHidden)
{
	auto &save = Dialog<AudibleNotify>("AudibleNotify");
	auto &defence = Dialog<AIPlayingDefensiveAudibleNotify>("AIPlayingDefensiveAudibleNotify");
	auto &offence = Dialog<AIPlayingOffensiveAudibleNotify>("AIPlayingOffensiveAudibleNotify");
	const std::vector<std::pair<TeamNotify *, std::function<engine::Task<>()>>> notices = {
		{&save, [&] { return save.ShowDialog(GameControl::Players::Player1); }},
		{&defence, [&] { return defence.ShowDialog(GameControl::Players::Player2); }},
		{&offence, [&] { return offence.ShowDialog(GameControl::Players::Player2); }}};
	for(const auto &[notice, show] : notices)
	{
		notice->gameControl = *control;
		engine::RoutineHandle shown = control->StartRoutine(show(), "notice");
		runner.RunFrames(2);
		EXPECT_EQ(notice->teamNameText->text, notice == &save ? "San Francisco" : "New England");
		EXPECT_TRUE(notice->GetObject().IsActiveSelf());
		runner.RunUntil([&] { return shown.IsDone(); }, 100, "notice");
		EXPECT_FALSE(notice->GetObject().IsActiveSelf());
	}
}

TEST_F(AudibleNoticesTest, CancelIsRefusedInTheTutorialsFirstHalfOnly)
{
	auto &cancel = Dialog<CancelAudibleDialog>("CancelAudibleDialog");
	cancel.gameControl = *control;
	tutorial->enabled = true;
	cancel.ShowDialog();
	Press("CancelAudibleDialog/CancelButton");
	EXPECT_EQ(tutorial->badPlays, std::vector{TutorialHooks::BadPlay::BadCancelOffAudible});
	EXPECT_TRUE(cancel.GetObject().IsActiveSelf());
	EXPECT_EQ(actions->cancels, 0);

	control->half = 2;
	Press("CancelAudibleDialog/CancelButton");
	EXPECT_FALSE(cancel.GetObject().IsActiveSelf());
	EXPECT_EQ(actions->cancels, 1);
}

}  // namespace
}  // namespace gridiron::test
