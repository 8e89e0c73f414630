// WindowFit.h
// The size a window opens at: the size the game asks for when the display has room for it,
// otherwise the largest size of the same shape that fits the display's usable area less a
// margin for the window's frame, so that nothing of the game opens off screen.
#pragma once

namespace engine {

class WindowFit {
public:
	struct Size {
		int width = 0;
		int height = 0;

		friend bool operator==(const Size &, const Size &) = default;
	};

	// The share of the usable area's height and width left to the window's frame and title.
	static constexpr double kFrameMargin = 0.05;

	// The window's size for the asked size on a display whose usable area is given; an
	// unknown area (zero or negative) leaves the asked size as it is.
	static Size Fit(Size asked, Size usable);
};

}  // namespace engine
