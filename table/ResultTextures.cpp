// ResultTextures.cpp
#include "table/ResultTextures.h"

#include "engine/Painter.h"
#include "engine/TextureGenerators.h"

#include <string_view>

namespace gridiron {

namespace {

// Paints the result banners on demand. Register binds one paint function to two generator names,
// and that function finds the requested key among the rows below and draws the row's word on its
// colour. Both names therefore share one list, and a new result needs only a new row.
struct Banner {
	std::string_view key;
	const char *word;
	engine::Color color;
};

constexpr Banner kBanners[] = {{ResultTextures::kFieldGoalGood, "GOOD!", {36, 140, 60, 255}},
	{ResultTextures::kFieldGoalMissed, "NO GOOD", {160, 50, 50, 255}},
	{ResultTextures::kFieldGoalBlocked, "BLOCKED", {90, 40, 120, 255}},
	{ResultTextures::kTwoPointGood, "GOOD!", {36, 140, 60, 255}},
	{ResultTextures::kTwoPointMissed, "NO GOOD", {160, 50, 50, 255}}};

// Returns false before anything is drawn when no row has the key.
bool PaintBanner(engine::Painter &painter, std::string_view key)
{
	for(const Banner &banner : kBanners)
	{
		if(banner.key != key)
			continue;
		const engine::PaintRect whole{0.f, 0.f, static_cast<float>(ResultTextures::kWidth),
			static_cast<float>(ResultTextures::kHeight)};
		painter.FillRoundedRect(whole, 24.f, {240, 240, 240, 255});
		// Painted second and inset, so the light rectangle beneath stays visible as a rim.
		painter.FillRoundedRect(whole.Inset(8.f), 18.f, banner.color);
		engine::TextStyle style;
		style.font = "DejaVuSans-Bold";
		style.size = 72.f;
		style.color = {255, 255, 255, 255};
		painter.Text(whole, banner.word, style);
		return true;
	}
	return false;
}

}  // namespace

void ResultTextures::Register(engine::TextureGenerators &generators)
{
	generators.Register("FieldGoal", kWidth, kHeight, PaintBanner);
	generators.Register("TwoPoint", kWidth, kHeight, PaintBanner);
}

}  // namespace gridiron
