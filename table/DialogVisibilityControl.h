// DialogVisibilityControl.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

class NextPlayNotify;

// Lets a tap beside the pre-play notice close it: the control lays a fully transparent
// background over the whole canvas behind the notice, and a click on that background hides
// the notice. The background is offered at every showing of the notice and withdrawn when the
// notice is hidden; while it is shown it counts as an open dialog for the card input, so the
// cards wait until the notice has gone.
class DialogVisibilityControl : public engine::Component {
public:
	// Makes the background under the notice's parent, just behind the notice.
	void setupInvisibleBG();
	// Closes the notice and withdraws the background.
	void hide();

	std::unique_ptr<Component> Clone() const override;

	bool shouldStartVisible = true;
	engine::Ref<NextPlayNotify> _myGameObj;
	engine::Ref<engine::SceneObject> _invisibleBG;

protected:
	void Awake() override;
	void OnShown() override;
	void OnHidden() override;

private:
	// Hides the background with its click handler off and switches the control off.
	void Withdraw();

	bool withdrawnOnAwake = false;
};

}  // namespace gridiron
