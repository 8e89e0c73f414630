// GalleryTutorial.cpp
// The coach's lesson dialog: a text step in the layout over the hands (grown in at 0.5 s),
// and a close-up step showing LENNY HOLTZER's card beside the text.
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Wait.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <memory>
#include <string>

namespace gridiron {

namespace {

// Opens the lesson once the table has started.
class TutorialGalleryDriver : public engine::Component {
public:
	// Start uses it without a null check, so BuildLesson sets it as soon as the component is
	// added.
	TutorialScriptedDialog *dialog = nullptr;
	TutorialStates first = TutorialStates::Section1_1;

protected:
	void Start() override
	{
		// The routine runs on the GameControl found on this same object, so the driver has to be
		// added to the control's own object and nowhere else.
		GetObject().GetComponent<GameControl>()->StartRoutine(dialog->ShowDialog(first));
	}
};

// Builds a script of one step, filed under the state the driver later opens, so each gallery piece
// differs only in its state and its step.
void BuildLesson(
	engine::Engine &engine, const std::filesystem::path &contentRoot, TutorialStates first, TutorialStep step)
{
	// Loading comes first, because the control, the dialog and the driver are all added to or
	// looked up in this scene.
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/Tutorial");
	GameControl &control = GalleryFixture::AddControl(scene);
	// Only a pointer is kept, so the shipped cards have to outlive the scene.
	control.playerDictionary = &GalleryFixture::ShippedCards(engine, contentRoot).players;
	auto &dialog = GalleryFixture::Require<TutorialScriptedDialog>(scene, "Canvas/TutorialScriptedDialog2");
	dialog.gameControl = control;
	auto script = std::make_shared<TutorialScript>();
	// The same state goes to the driver below; with two different states the dialog would be asked
	// for a step that this script does not hold.
	script->Add(first, std::move(step));
	dialog.SetScript(script);
	auto &driver = control.GetObject().AddComponent<TutorialGalleryDriver>();
	driver.dialog = &dialog;
	driver.first = first;
}

void BuildHands(engine::Engine &engine, const std::filesystem::path &contentRoot)
{
	TutorialStep step;
	step.layout = TutorialDisplay::Hands;
	step.text = "Hi, I'm Coach Harlo. Since you're new to Football Vantor, I'm going to try and help out a "
				"little bit.";
	BuildLesson(engine, contentRoot, TutorialStates::Section1_1, step);
}

void BuildCloseUp(engine::Engine &engine, const std::filesystem::path &contentRoot)
{
	TutorialStep step;
	step.layout = TutorialDisplay::CardCloseup;
	step.closeUp = TutorialStep::CloseUp::Show;
	step.closeUpCard = TutorialStep::Card(26);
	step.text = "Every card carries a defensive play and an offensive play: the defence on the top half, the "
				"offence on the bottom half.";
	BuildLesson(engine, contentRoot, TutorialStates::Section4_5, step);
}

const Gallery::Registration kHands("lesson-dialog-hands",
	"the coach's first words in the layout over the hands, Prev off on a first step (grown in at 0.5 s)",
	BuildHands);
const Gallery::Registration kCloseUp("lesson-dialog-closeup",
	"a lesson step in the close-up layout with LENNY HOLTZER's card beside the text (grown in at 0.5 s)",
	BuildCloseUp);

}  // namespace

}  // namespace gridiron
