// DropTargetTextures.h
#pragma once

#include <string>
#include <string_view>

namespace engine {
class TextureGenerators;
}  // namespace engine

namespace gridiron {

// The pictures of the drop targets, painted at run time: a translucent field with a solid
// rim and the target's caption, one line per "\n", so that a target says what a card dropped
// on it does. The texture key is the prefix followed by the caption, as the scene names it.
class DropTargetTextures {
public:
	static constexpr const char *kPrefix = "DropTarget:";
	static constexpr int kWidth = 288;
	static constexpr int kHeight = 392;

	// The key of the picture of a caption.
	static std::string KeyFor(std::string_view caption);
	static void Register(engine::TextureGenerators &generators);
};

}  // namespace gridiron
