// SimShownDialogs.cpp
#include "app/SimShownDialogs.h"

#include "engine/SceneObject.h"

#include <bit>

namespace gridiron {

const std::vector<std::uint64_t> &SimShownDialogs::Bits()
{
	// A child's shown state is its own flag, that it is not being torn down (which stamps the
	// structure first) and that the root is shown.
	if(const Key now{root.IsActiveInHierarchy(), root.FlagStamp(), root.StructureStamp()}; now != key)
	{
		bits.assign(static_cast<std::size_t>(root.ChildCount()) / kWordBits + 1, 0);
		for(int i = 0; i < root.ChildCount(); ++i)
			if(root.GetChild(i).IsActiveInHierarchy())
				bits[static_cast<std::size_t>(i) / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
		key = now;
		++walks;
	}
	return bits;
}

int SimShownDialogs::NextShown(int after)
{
	const std::vector<std::uint64_t> &shown = Bits();
	// The lowest bit set from the next index on, word by word.
	const int next = after + 1;
	for(auto bit = static_cast<std::size_t>(next); bit / kWordBits < shown.size();
		bit = (bit / kWordBits + 1) * kWordBits)
		if(const std::uint64_t rest = shown[bit / kWordBits] >> (bit % kWordBits); rest != 0)
			return static_cast<int>(bit) + std::countr_zero(rest);
	return -1;
}

}  // namespace gridiron
