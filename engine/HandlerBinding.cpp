// HandlerBinding.cpp
#include "engine/HandlerBinding.h"

#include "engine/CloneMap.h"
#include "engine/Component.h"

#include <utility>

namespace engine {

// Pairs a weakly held component with a callable. Without a callable Invoke() returns false before
// it looks at the target; with one, it dereferences the target first.
HandlerBinding::HandlerBinding(Component &target, std::string handlerName, Call call)
	: target(target)
	, handlerName(std::move(handlerName))
	, call(std::move(call))
{}

bool HandlerBinding::IsBound() const
{
	return call && target.IsAlive();
}

bool HandlerBinding::Invoke() const
{
	if(!call)
		return false;
	call(*target);
	return true;
}

void HandlerBinding::Remap(const CloneMap &map)
{
	target = map.Remap(target);
}

}  // namespace engine
