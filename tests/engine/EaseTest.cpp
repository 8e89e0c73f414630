// EaseTest.cpp
// The easing curves as a table of values at the start, the middle and the end, and the
// clamping outside that range.
#include "engine/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EaseTest, ValuesAtStartMiddleAndEnd)
{
	struct Case {
		Ease ease;
		const char *name;
		float middle;
	};
	const Case cases[] = {
		{Ease::Linear, "linear", 0.5f},
		{Ease::OutQuad, "out-quad", 0.75f},
		// The back curves overshoot by about a tenth in the half they pull back in.
		{Ease::InBack, "in-back", -0.0876975f},
		{Ease::OutBack, "out-back", 1.0876975f},
		{Ease::InExpo, "in-expo", 0.03125f},
		{Ease::OutExpo, "out-expo", 0.96875f},
		{Ease::InOutFlash, "in-out-flash", 0.5f},
	};
	for(const Case &test : cases)
	{
		SCOPED_TRACE(test.name);
		EXPECT_EQ(ApplyEase(test.ease, 0.f), 0.f);
		EXPECT_NEAR(ApplyEase(test.ease, 0.5f), test.middle, 1e-6f);
		EXPECT_EQ(ApplyEase(test.ease, 1.f), 1.f);
		// Clamped outside [0, 1].
		EXPECT_EQ(ApplyEase(test.ease, -0.5f), 0.f);
		EXPECT_EQ(ApplyEase(test.ease, 1.5f), 1.f);
	}
}

TEST(EaseTest, InOutFlashBlinksOnceAndEndsAtTheFullValue)
{
	EXPECT_NEAR(ApplyEase(Ease::InOutFlash, 1.f / 3.f), 1.f, 1e-6f);
	EXPECT_NEAR(ApplyEase(Ease::InOutFlash, 2.f / 3.f), 0.f, 1e-6f);
	EXPECT_NEAR(ApplyEase(Ease::InOutFlash, 0.999f), 1.f, 1e-4f);
}

}  // namespace
}  // namespace engine
