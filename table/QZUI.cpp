// QZUI.cpp
#include "table/QZUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<QZUI> kQZUIType("QZUI", [](auto &) {});

}  // namespace

bool QZUI::IsUIDialogActive() const
{
	bool result = false;
	const engine::SceneObject &root = GetObject();
	for(int i = 0; i < root.ChildCount() && !result; ++i)
	{
		const engine::SceneObject &child = root.GetChild(i);
		result =
			child.IsActiveInHierarchy()
			&& std::find(kExemptNames.begin(), kExemptNames.end(), child.GetName()) == kExemptNames.end();
	}
	engine::Log::Write(std::string("RWUI.IsUIDialogActive returns ") + (result ? "True" : "False"));
	return result;
}

std::unique_ptr<engine::Component> QZUI::Clone() const
{
	return std::make_unique<QZUI>(*this);
}

}  // namespace gridiron
