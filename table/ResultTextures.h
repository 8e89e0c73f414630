// ResultTextures.h
#pragma once

namespace engine {
class TextureGenerators;
}  // namespace engine

namespace gridiron {

// The result pictures of a kick and of a two-point try, painted at run time under the keys the
// result notices' scene names: a banner in the result's colour with its word.
class ResultTextures {
public:
	static constexpr const char *kFieldGoalGood = "FieldGoalGood";
	static constexpr const char *kFieldGoalMissed = "FieldGoalMissed";
	static constexpr const char *kFieldGoalBlocked = "FieldGoalBlocked";
	static constexpr const char *kTwoPointGood = "TwoPointGood";
	static constexpr const char *kTwoPointMissed = "TwoPointMissed";
	static constexpr int kWidth = 880;
	static constexpr int kHeight = 140;

	static void Register(engine::TextureGenerators &generators);
};

}  // namespace gridiron
