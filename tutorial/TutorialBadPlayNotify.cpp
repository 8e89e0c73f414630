// TutorialBadPlayNotify.cpp
#include "tutorial/TutorialBadPlayNotify.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<TutorialBadPlayNotify> kTutorialBadPlayNotifyType(
	"TutorialBadPlayNotify", [](auto &type) {
		type.Field("textArea", &TutorialBadPlayNotify::textArea)
			.Handler("OkButtonPressed", &TutorialBadPlayNotify::OkButtonPressed);
	});

}  // namespace

std::string TutorialBadPlayNotify::Text(BadPlay mode)
{
	switch(mode)
	{
	case BadPlay::BadCardPlay:
		return "That's the wrong card. For now, play only the cards I recommend.";
	case BadPlay::BadFieldGoal:
		return "We don't want to try for an early field goal here. Let's keep the current drive going.";
	case BadPlay::BadDefensiveAudible:
		return "We don't want to play a Defensive Audible here. Just do a normal card play.";
	case BadPlay::BadOffensiveAudible:
		return "We don't want to play an Offensive Audible here. Just run the play normally.";
	case BadPlay::BadRunPlay:
		return "This is the last play of our drive. We should call an Offensive Audible here.";
	case BadPlay::BadPenalty:
		return "We want to take the normal play yardage here rather than just the 10 yards.";
	case BadPlay::BadAudibleCardPlay:
		return "We don't want to use our Saved Audible here. Draw a face down card from our deck instead.";
	case BadPlay::BadAudibleSave:
		return "That's the wrong card. For now, save the card that I recommended.";
	case BadPlay::BadSaveAudibleRefuse:
		return "We don't want to refuse the chance to save an audible card. Save the card that I "
			   "recommended.";
	case BadPlay::BadCancelOffAudible:
		return "This is the last play of our drive. We need to play an Offensive Audible here.";
	case BadPlay::BadInjuryReplacement:
		return "That's not the best replacement. Choose the player I recommended.";
	case BadPlay::BadRunPlayDuringAudibleLesson:
		return "Wait until I finish this lesson before running the play.";
	case BadPlay::BadTwoPointConv:
		return "Let's just take the single point. It keeps the pressure up on New England.";
	}
	return "";
}

void TutorialBadPlayNotify::ShowDialog(BadPlay mode)
{
	SetDialogText(mode);
	GetObject().SetActive(true);
}

void TutorialBadPlayNotify::SetDialogText(BadPlay mode)
{
	if(engine::Text *label = textArea.Get())
		label->text = Text(mode);
}

void TutorialBadPlayNotify::OkButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
