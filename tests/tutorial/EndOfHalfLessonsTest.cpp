// EndOfHalfLessonsTest.cpp
// The lessons of the first half's last plays on the loaded table: lesson 32 handing the play
// notice's Run Play back at its first step, each time it is entered, while the audible
// stays locked on a play that has had one; and the helmet-defence lesson's texts built from
// the side that defends and the direction the notice has selected, each time a step starts.
#include "core/OffensivePlay.h"
#include "table/ResolvePlayNotify.h"
#include "tests/tutorial/LessonOnTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Direction = OffensivePlay::PlayDirection;

class EndOfHalfLessonsTest : public LessonOnTable {};

TEST_F(EndOfHalfLessonsTest, LessonThirtyTwoHandsRunPlayBackButNotTheAudibleOnAPlayThatHadOne)
{
	ResolvePlayNotify &notice = *dialog.resolvePlayNotify;
	notice.GetObject().SetActive(true);
	control.audibleOnPlay = true;
	Open(S::Section32_1);
	EXPECT_TRUE(InLayout(D::PlayPreview1));
	EXPECT_TRUE(notice.runPlayButton->interactable);
	EXPECT_FALSE(notice.offensiveAudibleButton->interactable);
	EXPECT_TRUE(NormalPlayOn());

	Next();
	EXPECT_EQ(Text(), "Notice that the Offensive Audible button cannot be pushed?");
	dialog.DisableNormalPlay();
	Prev();
	EXPECT_EQ(Step(), S::Section32_1);
	EXPECT_TRUE(notice.runPlayButton->interactable);
	EXPECT_FALSE(notice.offensiveAudibleButton->interactable);
	Finish();
	EXPECT_TRUE(dialog.IsCompleted(L::Lesson32));
}

TEST_F(EndOfHalfLessonsTest, HelmetDefenseSpeaksForTheSideThatDefendsAndTheSelectedDirection)
{
	struct Case {
		Players defends;
		Direction direction;
		std::vector<std::string> texts;  // steps 2 to 4
	};
	const std::vector<Case> cases = {
		{Players::Player1, Direction::Right,
			{"On the defensive side of things, when there is a playcall mismatch, the defensive play is "
			 "ignored "
			 "completely so the defensive effect on our card will not be used.",
				"We do, however, get to make use of something called Helmet Defense.",
				"They are running a play to their Right and our card happens to have a helmet in that area "
				"of the "
				"field. The helmet allows us to subtract yards from the offensive yardage."}},
		{Players::Player2, Direction::Middle,
			{"On the defensive side of things, when there is a playcall mismatch, the defensive play is "
			 "ignored "
			 "completely so the defensive effect on New England's card will not be used.",
				"They do, however, get to make use of something called Helmet Defense.",
				"We are running a play to our Middle and their card happens to have a helmet in that area of "
				"the "
				"field. The helmet allows them to subtract yards from the offensive yardage."}},
	};
	ResolvePlayNotify &notice = *control.resolvePlayNotify;
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.texts[2]);
		control.activeTeam = c.defends;
		notice.userPlayDirectionChoice = c.direction;
		Open(S::HelmetDefense_1);
		EXPECT_TRUE(InLayout(D::PlayPreview2));
		for(const std::string &text : c.texts)
		{
			Next();
			EXPECT_EQ(Text(), text);
		}
		Finish();
		// The flag is set by the first showing; the lesson itself does not look at it.
		EXPECT_TRUE(dialog.IsCompleted(L::LessonHelmetDefense));
	}

	// Coming back to step 4 builds its text again from the table as it now stands.
	control.activeTeam = Players::Player1;
	notice.userPlayDirectionChoice = Direction::Middle;
	Open(S::HelmetDefense_1);
	NextUntil(S::HelmetDefense_5);
	notice.userPlayDirectionChoice = Direction::Left;
	Prev();
	EXPECT_EQ(Text(), "They are running a play to their Left and our card happens to have a helmet in that "
					  "area of the field. "
					  "The helmet allows us to subtract yards from the offensive yardage.");
	Finish();
}

}  // namespace
}  // namespace gridiron::test
