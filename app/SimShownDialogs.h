// SimShownDialogs.h
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

// Which children of a dialog root (a canvas whose direct children are the dialogs and notices)
// are shown now, a bit each in the root's order. They follow from whether the root is shown,
// its children's own shown flags (its flag stamp) and its make-up (its structure stamp): the
// children are walked again only once one of those moved. The spectator and the player of a
// match share one, so that a change is walked once for both.
class SimShownDialogs {
public:
	static constexpr std::size_t kWordBits = 64;

	explicit SimShownDialogs(const engine::SceneObject &root)
		: root(root)
	{}

	const engine::SceneObject &Root() const { return root; }
	// The bits as things stand, kWordBits a word; those past the last child are clear.
	const std::vector<std::uint64_t> &Bits();
	// The index of the first child after the given index that is shown now; -1 when none is.
	int NextShown(int after);
	// How often the children have been walked: the bits can only have changed when it moved.
	std::uint64_t Walks() const { return walks; }

private:
	struct Key {
		bool rootShown = false;
		std::uint64_t flags = ~std::uint64_t{0};
		std::uint64_t structure = ~std::uint64_t{0};
		bool operator==(const Key &) const = default;
	};

	const engine::SceneObject &root;
	Key key;
	std::vector<std::uint64_t> bits;
	std::uint64_t walks = 0;
};

}  // namespace gridiron
