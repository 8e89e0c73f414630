// TutorialBadPlayNotify.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "table/TutorialHooks.h"

#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace gridiron {

// The coach's word on a move the lesson plan refuses, with an OK that closes it; it blocks
// card drags like any dialog.
class TutorialBadPlayNotify : public engine::Component {
public:
	using BadPlay = TutorialHooks::BadPlay;

	// The notice's words for a refused move; empty for a mode it does not know.
	static std::string Text(BadPlay mode);

	void ShowDialog(BadPlay mode);
	void SetDialogText(BadPlay mode);
	void OkButtonPressed();

	engine::Ref<engine::Text> textArea;
};

}  // namespace gridiron
