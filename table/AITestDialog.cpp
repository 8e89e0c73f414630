// AITestDialog.cpp
#include "table/AITestDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

// Shows a text until OK is pressed. The object's active flag is the only state: ShowDialog sets
// it, the button clears it and IsShown reads it.
const engine::ComponentRegistry::Registration<AITestDialog> kAITestDialogType("AITestDialog", [](auto &type) {
	type.Field("textArea", &AITestDialog::textArea)
		.Handler("OKButtonPressed", &AITestDialog::OKButtonPressed);
});

}  // namespace

void AITestDialog::ShowDialog(const std::string &text)
{
	// Without a text area the panel still opens, so the caller's wait still ends with the button.
	if(textArea)
		textArea->text = text;
	GetObject().SetActive(true);
}

bool AITestDialog::IsShown() const
{
	return GetObject().IsActiveSelf();
}

void AITestDialog::OKButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
