// WindowFitTest.cpp
// The window's opening size: as asked where the display has room, otherwise the same shape
// scaled into the usable area less the frame's margin; an unknown display changes nothing.
#include "engine/WindowFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowFitTest, TheAskedSizeShrinksKeepingItsShapeToFitTheDisplay)
{
	struct Case {
		WindowFit::Size usable;
		WindowFit::Size expected;
	};
	const WindowFit::Size asked{1920, 1200};
	const Case cases[] = {
		{{2560, 1440}, {1920, 1200}},  // room enough: as asked
		{{1920, 1080}, {1641, 1026}},  // 1080 lines: the height decides, 1.6 kept
		{{1280, 720}, {1094, 683}},
		{{900, 1000}, {855, 534}},  // a portrait display: the width decides
		{{0, 0}, {1920, 1200}},     // unknown: as asked
		{{-5, 800}, {1920, 1200}},
	};
	for(const Case &c : cases)
	{
		WindowFit::Size fitted = WindowFit::Fit(asked, c.usable);
		EXPECT_EQ(fitted, c.expected)
			<< c.usable.width << "x" << c.usable.height << " gives " << fitted.width << "x" << fitted.height;
		if(c.usable.width > 0 && c.usable.height > 0)
		{
			EXPECT_LE(fitted.width, c.usable.width);
			EXPECT_LE(fitted.height, c.usable.height);
		}
	}
}

}  // namespace
}  // namespace engine
