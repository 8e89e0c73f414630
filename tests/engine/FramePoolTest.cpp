// FramePoolTest.cpp
// The recycled memory of frames and routines: a freed block goes to the next request of its
// size class, and sizes beyond the classes still work.
#include "engine/FramePool.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

TEST(FramePoolTest, AFreedBlockGoesToTheNextRequestOfItsSizeClassOnly)
{
	void *first = FramePool::Allocate(200);
	std::memset(first, 0xab, 200);
	FramePool::Free(first, 200);
	// 100 bytes is a smaller class: it must not be handed the 200-byte block.
	void *smaller = FramePool::Allocate(100);
	EXPECT_NE(smaller, first);
	void *again = FramePool::Allocate(250);
	EXPECT_EQ(again, first);
	std::memset(again, 0xcd, 250);
	void *second = FramePool::Allocate(250);
	EXPECT_NE(second, first);
	FramePool::Free(second, 250);
	FramePool::Free(again, 250);
	FramePool::Free(smaller, 100);
}

TEST(FramePoolTest, BlocksBeyondTheLargestClassComeFromTheHeap)
{
	const std::size_t sizes[] = {1, 64, 65, 4096, 4097, 1 << 20};
	for(std::size_t size : sizes)
	{
		SCOPED_TRACE(size);
		void *block = FramePool::Allocate(size);
		ASSERT_NE(block, nullptr);
		std::memset(block, 0x5a, size);
		FramePool::Free(block, size);
	}
	FramePool::Free(nullptr, 16);
}

}  // namespace
}  // namespace engine
