// FramePool.cpp
#include "engine/FramePool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GRIDIRON_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define GRIDIRON_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define GRIDIRON_POISON(block, size) ((void)(block), (void)(size))
#define GRIDIRON_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {

namespace {

// Classes of 64 bytes up to 4 KiB: the frames of the game's routines and of their children
// fall in them, and no class wastes more than 63 bytes a block.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;

struct FreeBlock {
	FreeBlock *next;
};

// Set when the thread's lists are gone: a frame freed after that (by a thread_local or static
// destroyed later) goes back to the heap, and so do later allocations.
thread_local bool listsClosed = false;

class FreeLists {
public:
	FreeLists() = default;
	FreeLists(const FreeLists &) = delete;
	FreeLists &operator=(const FreeLists &) = delete;
	~FreeLists()
	{
		listsClosed = true;
		for(std::size_t i = 0; i < kClasses; ++i)
			while(FreeBlock *block = heads[i])
			{
				GRIDIRON_UNPOISON(block, (i + 1) * kGranule);
				heads[i] = block->next;
				::operator delete(block);
			}
	}

	void *Take(std::size_t index)
	{
		FreeBlock *block = heads[index];
		if(!block)
			return ::operator new((index + 1) * kGranule);
		GRIDIRON_UNPOISON(block, (index + 1) * kGranule);
		heads[index] = block->next;
		return block;
	}
	void Give(void *memory, std::size_t index) noexcept
	{
		auto *block = static_cast<FreeBlock *>(memory);
		block->next = heads[index];
		heads[index] = block;
		GRIDIRON_POISON(block, (index + 1) * kGranule);
	}

private:
	std::array<FreeBlock *, kClasses> heads{};
};

thread_local FreeLists lists;

std::size_t ClassOf(std::size_t size)
{
	return size == 0 ? 0 : (size - 1) / kGranule;
}

}  // namespace

void *FramePool::Allocate(std::size_t size)
{
	std::size_t index = ClassOf(size);
	if(index >= kClasses || listsClosed)
		return ::operator new(size);
	return lists.Take(index);
}

void FramePool::Free(void *block, std::size_t size) noexcept
{
	if(!block)
		return;
	std::size_t index = ClassOf(size);
	if(index >= kClasses || listsClosed)
		::operator delete(block);
	else
		lists.Give(block, index);
}

}  // namespace engine
