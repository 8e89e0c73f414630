// CoinTextures.h
#pragma once

namespace engine {
class TextureGenerators;
}  // namespace engine

namespace gridiron {

// The two faces of the coin that the coin-toss dialogs show as it fell, painted at run time
// under the keys kHeads and kTails: a gold coin with a rim and the face's name.
class CoinTextures {
public:
	static constexpr const char *kHeads = "CoinHeads";
	static constexpr const char *kTails = "CoinTails";
	static constexpr int kSize = 256;

	static void Register(engine::TextureGenerators &generators);
};

}  // namespace gridiron
