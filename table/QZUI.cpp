// QZUI.cpp
#include "table/QZUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <string>

namespace gridiron {

namespace {

// Tells whether a direct child outside the exempt list is open, and steps through the children by
// hand. IsUIDialogActive() logs the answer of IsUIDialogShown(), which scans the children again
// only when the tree version has moved. The two stepping handlers share testUIIdx, hiding the
// child it names before they move it and show the next.
const engine::ComponentRegistry::Registration<QZUI> kQZUIType("QZUI", [](auto &type) {
	type.Handler("ShowNextUI", &QZUI::ShowNextUI).Handler("ShowPreviousUI", &QZUI::ShowPreviousUI);
});

}  // namespace

bool QZUI::IsUIDialogActive() const
{
	const bool result = IsUIDialogShown();
	engine::Log::Write(std::string("RWUI.IsUIDialogActive returns ") + (result ? "True" : "False"));
	return result;
}

bool QZUI::IsUIDialogShown() const
{
	const std::uint64_t version = GetEngine().TreeVersion();
	if(version == shownTreeVersion)
		return dialogShown;
	bool result = false;
	const engine::SceneObject &root = GetObject();
	// Stops at the first child that counts. The test includes the parents, so under a hidden root
	// no child counts.
	for(int i = 0; i < root.ChildCount() && !result; ++i)
	{
		const engine::SceneObject &child = root.GetChild(i);
		result =
			child.IsActiveInHierarchy()
			&& std::find(kExemptNames.begin(), kExemptNames.end(), child.GetName()) == kExemptNames.end();
	}
	shownTreeVersion = version;
	dialogShown = result;
	return result;
}

void QZUI::ShowNextUI()
{
	engine::SceneObject &root = GetObject();
	if(root.ChildCount() == 0)
		return;
	if(testUIIdx >= 0)
	{
		engine::Log::Write("Hiding UI #" + std::to_string(testUIIdx));
		root.GetChild(testUIIdx).SetActive(false);
	}
	// The last child is the end, with no wrap: of three children the steps show 0, 1, 2 and then 2
	// again.
	if(testUIIdx + 1 < root.ChildCount())
		++testUIIdx;
	engine::Log::Write("Showing UI #" + std::to_string(testUIIdx));
	root.GetChild(testUIIdx).SetActive(true);
}

void QZUI::ShowPreviousUI()
{
	engine::SceneObject &root = GetObject();
	if(root.ChildCount() == 0)
		return;
	if(testUIIdx >= 0)
	{
		engine::Log::Write("Hiding UI #" + std::to_string(testUIIdx));
		root.GetChild(testUIIdx).SetActive(false);
	}
	if(testUIIdx - 1 >= 0)
		--testUIIdx;
	// Steps over the background: going back from 3 with "InvisibleBG" at 2 shows child 1.
	if(testUIIdx >= 0 && root.GetChild(testUIIdx).GetName() == "InvisibleBG")
		--testUIIdx;
	// Before any forward step, or past a first child named "InvisibleBG", the first child.
	testUIIdx = std::max(testUIIdx, 0);
	engine::Log::Write("Showing UI #" + std::to_string(testUIIdx));
	root.GetChild(testUIIdx).SetActive(true);
}

std::unique_ptr<engine::Component> QZUI::Clone() const
{
	auto copy = std::make_unique<QZUI>(*this);
	copy->shownTreeVersion = 0;  // another tree, maybe of another engine
	return copy;
}

}  // namespace gridiron
