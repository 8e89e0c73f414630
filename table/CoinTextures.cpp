// CoinTextures.cpp
#include "table/CoinTextures.h"

#include "engine/Painter.h"
#include "engine/TextureGenerators.h"

#include <string_view>

namespace gridiron {

// Registers one painter for the prefix "Coin", which draws either face and tells them apart by the
// full key.
void CoinTextures::Register(engine::TextureGenerators &generators)
{
	generators.Register("Coin", kSize, kSize, [](engine::Painter &painter, std::string_view key) {
		const bool heads = key == kHeads;
		// Another key that begins with "Coin" is declined, so nothing is painted for it.
		if(!heads && key != kTails)
			return false;
		const float size = static_cast<float>(kSize);
		const engine::PaintRect whole{0.f, 0.f, size, size};
		// Each ellipse covers the middle of the one before, so the order matters: insets of 4, 18
		// and 30 leave rings 14 and 12 pixels wide.
		painter.FillEllipse(whole.Inset(4.f), {150, 110, 30, 255});
		painter.FillEllipse(whole.Inset(18.f), {222, 178, 64, 255});
		painter.FillEllipse(whole.Inset(30.f), {240, 200, 90, 255});
		engine::TextStyle style;
		style.font = "DejaVuSans-Bold";
		style.size = 44.f;
		style.color = {110, 76, 14, 255};
		painter.Text(whole, heads ? "HEADS" : "TAILS", style);
		return true;
	});
}

}  // namespace gridiron
