// FramePool.h
// Recycled memory for what every routine start and every awaited Task makes and frees again
// within a few frames: coroutine frames (through the promise's operator new) and the routines
// themselves (through Allocator). Blocks are kept in free lists by size class, per thread, so
// a freed frame is handed to the next frame of about its size without going to the heap; the
// lists are given back to the heap when the thread ends. Blocks larger than the largest class
// come from the heap directly.
//
// Under AddressSanitizer a block is poisoned while it sits in a list, so a frame used after it
// was freed is still reported.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

class FramePool {
public:
	static void *Allocate(std::size_t size);
	static void Free(void *block, std::size_t size) noexcept;

	// For std::allocate_shared of engine objects made as often as frames.
	template <class T>
	class Allocator {
	public:
		using value_type = T;

		Allocator() = default;
		template <class U>
		Allocator(const Allocator<U> &) noexcept
		{}

		T *allocate(std::size_t count) { return static_cast<T *>(Allocate(count * sizeof(T))); }
		void deallocate(T *block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }

		template <class U>
		bool operator==(const Allocator<U> &) const noexcept
		{
			return true;
		}
	};
};

}  // namespace engine
