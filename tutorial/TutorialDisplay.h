// TutorialDisplay.h
// Where the coach's lesson dialog stands on the screen: ten layouts, each leaving clear the
// part of the table its lesson talks about. A layout is data (the dialog's place, its text
// panel's place and size, its button panel's place, and what else it shows or moves); an
// item a layout leaves out keeps what the previous layout gave it.
#pragma once

#include "engine/Vec2.h"
#include "engine/Vec3.h"

#include <optional>

namespace gridiron {

enum class TutorialDisplay {
	Hands = 0,
	PlayPreview1 = 1,
	PlayPreview2 = 2,
	CoinFlip = 3,
	CardCloseup = 4,
	FieldGoal = 5,
	SelectAudible = 6,
	SelectAudibleRight = 7,
	Bottom = 8,
	Top = 9
};

// The go-first question beside the lesson: the coin picture moved aside, and the question's
// text set in the free corner above the lesson's panel, wrapped to its width.
struct CoinTossPlaces {
	float coinPictureX = 0.f;  // the coin picture's anchored x (y kept)
	engine::Vec2 questionPosition;
	engine::Vec2 questionSize;
};

struct TutorialLayout {
	std::optional<engine::Vec3> dialogPosition;       // the dialog's local position
	std::optional<engine::Vec2> textPanelPosition;    // the text panel's anchored position
	std::optional<engine::Vec2> textPanelSize;        // the text panel's size
	std::optional<engine::Vec3> buttonPanelPosition;  // the Next and Prev panel's local position
	bool showScoreboard = false;                      // the scoreboard shown, the close-up hidden
	std::optional<CoinTossPlaces> coinToss;           // the go-first dialog's items moved

	// The layout of a display value; none for a value outside the ten, which changes nothing.
	static std::optional<TutorialLayout> For(TutorialDisplay display);
};

}  // namespace gridiron
