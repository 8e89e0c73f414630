// TweenHandle.h
// What the builders return: a shared handle to a running tween or sequence, which callers
// keep to test, complete or kill it, and which a routine can await: `co_await handle;`
// resumes when the tween completes or is killed (in the routine phase of the frame whose
// tween phase ended it) and does not suspend when it is already done. An empty handle counts
// as done. Dropping the handle does not stop the tween.
#pragma once

#include "engine/Tween.h"
#include "engine/Wait.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class TweenHandle {
public:
	TweenHandle() = default;
	template <class T>
	requires std::is_convertible_v<T *, Tween *> TweenHandle(std::shared_ptr<T> tween)
		: tween(std::move(tween))
	{}

	// State.
	bool IsValid() const { return static_cast<bool>(tween); }
	bool IsPlaying() const { return tween && tween->IsPlaying(); }
	bool IsDone() const { return !tween || tween->IsDone(); }
	bool WasKilled() const { return tween && tween->WasKilled(); }

	// Control; nothing happens on an empty handle.
	void Kill() const;
	void Complete() const;
	// Sets the callback run when the tween completes (not when it is killed); returns the handle.
	TweenHandle OnComplete(std::function<void()> callback) const;

	Wait operator co_await() const { return WhenDone(tween); }

	const std::shared_ptr<Tween> &Get() const { return tween; }

private:
	std::shared_ptr<Tween> tween;
};

}  // namespace engine
