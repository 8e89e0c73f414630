// GalleryRowsSdlTest.cpp
// The gallery's pictures of the match table and of a card close up, taken as a person
// takes them (the gridiron-gallery executable, offscreen, at 1600x1200, 1920x1200 and
// 2400x1200) and probed where the table's framing puts its parts: the hand along the bottom
// with its swipe bar above it only when ten cards do not fit, the threat card and a team
// deck on the table, and a card's halves in their play-type colours. The pictures stay in
// the temporary folder for a look.
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gridiron::test {
namespace {

using engine::Rgb;

// The table's framing as content/scenes/GamePlay.json sets it: the camera's half height at
// aspect 1.6 and above (nearly square screens see a taller view of the same width), the
// hand view's place, the cards' size and slot, the swipe bar above the cards.
constexpr float kCameraSize = 47.5f;
constexpr float kHandManagerY = -10.f;
constexpr float kCardHeight = 22.5f;
constexpr float kSlot = 17.f;
constexpr float kCardsAboveRow = 11.3f;
constexpr float kBarAboveRow = 24.2f;
// From a card's middle to the right end of its header, clear of the texts.
constexpr float kHeaderRight = 6.4f;
constexpr float kHeaderUp = 10.f;

const Rgb kTable{40, 44, 52};
const Rgb kSwipeBar{121, 78, 40};
const Rgb kSanFrancisco{161, 48, 46};
const Rgb kNewEngland{48, 46, 71};
const Rgb kField{44, 112, 60};
const Rgb kRunPanel{133, 85, 42};
const Rgb kPassPanel{38, 94, 176};

struct Shot {
	int width;
	int height;
};

class GalleryRowsSdlTest : public testing::TestWithParam<Shot> {
protected:
	void SetUp() override
	{
		engine::UseHeadlessDrivers();
		const Shot shot = GetParam();
		float aspect = static_cast<float>(shot.width) / static_cast<float>(shot.height);
		cameraSize = aspect <= 1.34f ? kCameraSize * 1.6f / aspect : kCameraSize;
		pixelsPerUnit = static_cast<float>(shot.height) / (2.f * cameraSize);
	}
	void TearDown() override
	{
		if(picture)
			SDL_FreeSurface(picture);
	}

	// Runs the gallery on a piece and loads its picture.
	void Take(const std::string &piece, double at)
	{
		const Shot shot = GetParam();
		std::string size = std::to_string(shot.width) + "x" + std::to_string(shot.height);
		std::filesystem::path file =
			std::filesystem::temp_directory_path() / ("gridiron-" + piece + "-" + size + ".png");
		std::filesystem::remove(file);
		std::string command = std::string(GRIDIRON_GALLERY) + " --show " + piece + " --size " + size
							  + " --at " + std::to_string(at) + " --screenshot " + file.string()
							  + " > /dev/null 2>&1";
		ASSERT_EQ(std::system(command.c_str()), 0) << command;
		if(picture)
			SDL_FreeSurface(picture);
		picture = engine::LoadPicture(file.string());
		ASSERT_NE(picture, nullptr) << file;
		ASSERT_EQ(picture->w, shot.width);
		ASSERT_EQ(picture->h, shot.height);
	}
	// The picture's colour at a world point of the table.
	Rgb At(float x, float y) const
	{
		int px = static_cast<int>(static_cast<float>(picture->w) / 2.f + x * pixelsPerUnit);
		int py = static_cast<int>(static_cast<float>(picture->h) / 2.f - y * pixelsPerUnit);
		return engine::SurfacePixel(picture, px, py);
	}
	float HandCardsY() const { return kHandManagerY - cameraSize + kCardHeight / 2.f + kCardsAboveRow; }
	float SwipeBarY() const { return kHandManagerY - cameraSize + kCardHeight / 2.f + kBarAboveRow; }
	float ViewHalfWidth() const { return static_cast<float>(picture->w) / pixelsPerUnit / 2.f; }

	float cameraSize = kCameraSize;
	float pixelsPerUnit = 1.f;
	SDL_Surface *picture = nullptr;
};

TEST_P(GalleryRowsSdlTest, TheDealtHandLiesAlongTheBottomWithTheTableAboveIt)
{
	Take("rows-deal", 3.);
	// The right end of a card's header, clear of its texts: every dealt card on screen shows
	// its team's colour there.
	const float header = HandCardsY() + kHeaderUp;
	for(int k = 0; k < 10; ++k)
	{
		float x = (static_cast<float>(k) - 4.5f) * kSlot;
		if(std::abs(x) + kSlot / 2.f > ViewHalfWidth())
			continue;
		EXPECT_TRUE(engine::Near(At(x + kHeaderRight, header), kSanFrancisco, 8))
			<< "card " << k << ": " << At(x + kHeaderRight, header);
	}
	// Ten cards fit only the widest screen; elsewhere the brown bar runs above them.
	bool tenFit = ViewHalfWidth() >= 5.f * kSlot;
	Rgb bar = At(0.f, SwipeBarY());
	if(tenFit)
		EXPECT_TRUE(engine::Near(bar, kTable, 4)) << bar;
	else
		EXPECT_TRUE(engine::Near(bar, kSwipeBar, 4)) << bar;
	// Between the hand and the table's piles lies the bare table.
	EXPECT_TRUE(engine::Near(At(0.f, -17.f), kTable, 4)) << At(0.f, -17.f);
	// New England's threat card and San Francisco's team deck, face down, on the table.
	EXPECT_TRUE(engine::Near(At(-28.f + kHeaderRight, 18.5f + kHeaderUp), kNewEngland, 8))
		<< At(-28.f + kHeaderRight, 18.5f + kHeaderUp);
	EXPECT_TRUE(engine::Near(At(-71.f, -4.5f + 3.4f), kField, 8)) << At(-71.f, -1.1f);
}

TEST_P(GalleryRowsSdlTest, FourteenCardsAlwaysShowTheSwipeBar)
{
	Take("rows-fourteen", 1.);
	for(float x : {-0.9f, 0.f, 0.9f})
		EXPECT_TRUE(engine::Near(At(x * ViewHalfWidth(), SwipeBarY()), kSwipeBar, 4))
			<< At(x * ViewHalfWidth(), SwipeBarY());
	// An even row has no card in the middle: its two middle cards lie half a slot either side.
	EXPECT_TRUE(engine::Near(At(kSlot / 2.f + kHeaderRight, HandCardsY() + kHeaderUp), kSanFrancisco, 8));
}

TEST_P(GalleryRowsSdlTest, ACardCloseUpShowsEachHalfInItsPlayTypeColour)
{
	// SAMSON VOSKUIL: a Run defence over a Pass offence, upright on the left and turned on the
	// right; the middle sector of each half is empty, so the panel's colour shows there.
	Take("card-face-27", 0.);
	const float cardWidth = 9.f * 512.f / 720.f;
	const float left = -(0.55f * cardWidth + 0.2f);
	const float right = -left;
	// The close-up's view is 10 units high, or wider where the two cards need it.
	const float viewHeight = std::max(
		10.f, (2.2f * cardWidth + 1.4f) / (static_cast<float>(picture->w) / static_cast<float>(picture->h)));
	pixelsPerUnit = static_cast<float>(picture->h) / viewHeight;
	const float sectors = 9.f * (360.f - 215.f) / 720.f;
	EXPECT_TRUE(engine::Near(At(left, sectors), kRunPanel, 8)) << At(left, sectors);
	EXPECT_TRUE(engine::Near(At(left, -sectors), kPassPanel, 8)) << At(left, -sectors);
	EXPECT_TRUE(engine::Near(At(right, sectors), kPassPanel, 8)) << At(right, sectors);
	EXPECT_TRUE(engine::Near(At(right, -sectors), kRunPanel, 8)) << At(right, -sectors);
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryRowsSdlTest,
	testing::Values(Shot{1600, 1200}, Shot{1920, 1200}, Shot{2400, 1200}),
	[](const testing::TestParamInfo<Shot> &info) {
		return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
	});

}  // namespace
}  // namespace gridiron::test
