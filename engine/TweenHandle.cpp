// TweenHandle.cpp
#include "engine/TweenHandle.h"

#include <utility>

namespace engine {

// Passes control calls on to the shared tween, so copies of a handle all act on the same one.
void TweenHandle::Kill() const
{
	if(tween)
		tween->Kill();
}

void TweenHandle::Complete() const
{
	if(tween)
		tween->Complete();
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const
{
	if(tween)
		tween->SetOnComplete(std::move(callback));
	return *this;
}

}  // namespace engine
