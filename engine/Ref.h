// Ref.h
// A weak, checked reference to a SceneObject or a Component. Routines hold these instead of
// raw pointers because their bodies outlive frames: Get() says whether the target still
// lives, and -> or * throw DeadReference once it is gone instead of touching freed memory.
// A target goes dead when it is freed, i.e. at the end of the frame in which it was
// destroyed (or when its scene is unloaded).
#pragma once

#include "engine/DeadReference.h"
#include "engine/LifeToken.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
	Ref() = default;
	Ref(std::nullptr_t) {}
	Ref(T &target)
		: target(&target)
		, token(target.GetLifeToken())
	{}
	Ref(T *target)
	{
		if(target)
			*this = Ref(*target);
	}
	template <class U>
	requires std::is_convertible_v<U *, T *> Ref(const Ref<U> &other)
		: target(other.target)
		, token(other.token)
	{}

	// The target, or nullptr when it is dead or the Ref is empty.
	T *Get() const { return token && token->alive ? target : nullptr; }
	bool IsAlive() const { return Get() != nullptr; }
	explicit operator bool() const { return IsAlive(); }

	// Checked access: throws DeadReference when the target is gone.
	T *operator->() const { return &Checked(); }
	T &operator*() const { return Checked(); }

	// Two Refs are equal when they were made from the same target (alive or not).
	bool operator==(const Ref &other) const { return target == other.target && token == other.token; }

private:
	template <class U>
	friend class Ref;

	T &Checked() const
	{
		if(T *alive = Get())
			return *alive;
		throw DeadReference(token ? token->Description() : "an empty reference");
	}

	T *target = nullptr;
	std::shared_ptr<const LifeToken> token;
};

}  // namespace engine
