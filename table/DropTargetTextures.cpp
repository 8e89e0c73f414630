// DropTargetTextures.cpp
#include "table/DropTargetTextures.h"

#include "engine/Painter.h"
#include "engine/TextureGenerators.h"

#include <algorithm>
#include <vector>

namespace gridiron {

namespace {

// Paints a drop target's picture from nothing but its texture key. The generator is registered
// under a prefix; what follows the prefix in a key is the caption, which is split into lines and
// centred vertically on a rimmed panel. KeyFor builds the keys that the generator takes apart, so
// the two must agree on the prefix.
constexpr float kRim = 10.f;
constexpr float kLineHeight = 56.f;
// Words are gathered onto a line up to this many characters, so a long caption wraps rather
// than shrinking to an unreadable size.
constexpr std::size_t kLineCharacters = 10;

// The caption's lines: its own, each wrapped at spaces.
std::vector<std::string> Lines(std::string_view caption)
{
	std::vector<std::string> lines;
	std::size_t start = 0;
	for(;;)
	{
		const std::size_t end = caption.find('\n', start);
		const std::string_view line =
			caption.substr(start, end == std::string_view::npos ? end : end - start);
		std::string current;
		std::size_t at = 0;
		while(at <= line.size())
		{
			// With no space left the search gives npos, which is cut down to the line's end; the
			// next start then lies past the end and stops the loop.
			const std::size_t space = std::min(line.find(' ', at), line.size());
			const std::string_view word = line.substr(at, space - at);
			// "Discard this card here" becomes "Discard", "this card" and "here", since 7 + 1 + 4
			// is over 10. A single longer word is not broken and gets a line to itself.
			if(!current.empty() && current.size() + 1 + word.size() > kLineCharacters)
			{
				lines.push_back(current);
				current.clear();
			}
			current += (current.empty() ? "" : " ") + std::string(word);
			at = space + 1;
		}
		// Also runs for an empty line, so a doubled line break leaves a blank line.
		lines.push_back(current);
		if(end == std::string_view::npos)
			return lines;
		start = end + 1;
	}
}

}  // namespace

std::string DropTargetTextures::KeyFor(std::string_view caption)
{
	return std::string(kPrefix) + std::string(caption);
}

void DropTargetTextures::Register(engine::TextureGenerators &generators)
{
	generators.Register(kPrefix, kWidth, kHeight, [](engine::Painter &painter, std::string_view key) {
		const std::string_view caption = key.substr(std::string_view(kPrefix).size());
		const float width = static_cast<float>(kWidth);
		const float height = static_cast<float>(kHeight);
		const engine::PaintRect whole{0.f, 0.f, width, height};
		painter.FillRoundedRect(whole, 24.f, {250, 214, 90, 255});
		painter.FillRoundedRect(whole.Inset(kRim), 16.f, {40, 44, 58, 200});
		engine::TextStyle style;
		style.font = "DejaVuSans-Bold";
		style.size = 40.f;
		style.color = {250, 214, 90, 255};
		const std::vector<std::string> lines = Lines(caption);
		// Three lines take 168 of the 392 height, so the first starts at 112.
		const float top = (height - kLineHeight * static_cast<float>(lines.size())) / 2.f;
		for(std::size_t i = 0; i < lines.size(); ++i)
			painter.Text({kRim, top + kLineHeight * static_cast<float>(i), width - 2.f * kRim, kLineHeight},
				lines[i], style);
		return true;
	});
}

}  // namespace gridiron
