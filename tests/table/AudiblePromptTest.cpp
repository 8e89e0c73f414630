// AudiblePromptTest.cpp
// The save prompt as its scene file builds it: the full team colour, No refusing the save
// through the match actions and fading the prompt out, and No in the tutorial's first half
// refused by the coach each time it is pressed, the prompt stepping aside and back and the
// saving phase never moved on.
#include "table/AudiblePrompt.h"

#include "engine/Image.h"
#include "tests/table/FrameDialogScene.h"

namespace gridiron::test {
namespace {

using Choice = AudiblePrompt::UserChoices;

class AudiblePromptTest : public FrameDialogScene {
protected:
	AudiblePromptTest()
		: FrameDialogScene("dialogs/Audibles")
		, prompt(Dialog<AudiblePrompt>("AudiblePrompt"))
	{
		prompt.gameControl = *control;
	}

	AudiblePrompt &prompt;
};

TEST_F(AudiblePromptTest, NoRefusesTheSaveAndFadesOut)
{
	RunToEnd(prompt.ShowDialog(TeamInfo::Teams::SanFrancisco), "show");
	EXPECT_EQ(prompt.backgroundPanel->color, (engine::Color{161, 48, 46, 255}));
	EXPECT_TRUE(prompt.GetObject().IsActiveSelf());

	Press("AudiblePrompt/NoButton");
	EXPECT_EQ(actions->refusals, 1);
	EXPECT_EQ(prompt.userChoice, Choice::No);
	RunUntilHidden("AudiblePrompt");
	EXPECT_EQ(prompt.userChoice, Choice::None);
	EXPECT_EQ(actions->refusals, 1);
}

TEST_F(AudiblePromptTest, TheTutorialsFirstHalfRefusesNoEveryTime)
{
	tutorial->enabled = true;
	RunToEnd(prompt.ShowDialog(TeamInfo::Teams::SanFrancisco), "show");
	const engine::Vec3 rest = prompt.GetObject().LocalPosition();
	for(int press = 1; press <= 2; ++press)
	{
		Press("AudiblePrompt/NoButton");
		runner.RunFrames(2);
		EXPECT_FLOAT_EQ(prompt.GetObject().LocalPosition().x, rest.x - AudiblePrompt::kRefusalShift);
		tutorial->released = true;
		runner.RunFrames(2);
		EXPECT_EQ(prompt.GetObject().LocalPosition(), rest);
		EXPECT_TRUE(prompt.GetObject().IsActiveSelf());
		EXPECT_EQ(tutorial->badPlays.size(), static_cast<std::size_t>(press));
	}
	EXPECT_EQ(tutorial->badPlays.back(), TutorialHooks::BadPlay::BadSaveAudibleRefuse);
	EXPECT_EQ(actions->refusals, 0);

	// The second half lets the human refuse.
	control->half = 2;
	Press("AudiblePrompt/NoButton");
	EXPECT_EQ(actions->refusals, 1);
}

}  // namespace
}  // namespace gridiron::test
