// FakeTutorial.h
// A tutorial that records what the match and the table ask of it, in place of the table's own
// on the match controller's object: the lessons asked for (in tutorial mode), the refusals
// reported and the recommendations asked for; the lessons taught and the step shown are the
// test's to set.
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "match/MatchTutorial.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace gridiron {

class FakeTutorial : public engine::Component, public MatchTutorial {
public:
	bool IsTutorialEnabled() const override { return enabled; }
	std::optional<TutorialStates> CurrentStep() const override { return step; }
	bool IsLessonCompleted(TutorialLesson lesson) const override { return taught.contains(lesson); }
	void BadPlayDetected(BadPlay mode) override { refusals.push_back(mode); }
	engine::Task<> ShowScriptedAdvice(TutorialStates startState) override
	{
		if(enabled)
		{
			lessons.push_back(startState);
			if(onLesson)
				onLesson(startState);
		}
		co_return;
	}
	void EnableTutorialMode() override { enabled = true; }
	engine::Task<> GetTutorialCardPlayRecommendation() override
	{
		recommendations += enabled;
		co_return;
	}
	void ClearCardPlayRecommendation() override { recommended = -1; }
	bool FitsLessonPlan(BadPlay move, int cardId) const override
	{
		return move != BadPlay::BadCardPlay || recommended == -1 || cardId == recommended;
	}
	std::optional<AIPlay> ScriptedComputerPlay(Players) override { return std::nullopt; }

	bool enabled = false;
	std::optional<TutorialStates> step;
	std::set<TutorialLesson> taught;
	int recommended = -1;
	std::vector<BadPlay> refusals;
	std::vector<TutorialStates> lessons;
	std::function<void(TutorialStates)> onLesson;  // a look at the table as a lesson is asked for
	int recommendations = 0;
};

// The port's fake on the controller's object, the table's own implementation switched off.
template <class Fake, class Port>
Fake &Replace(GameControl &control)
{
	for(Port *own : control.GetObject().GetComponents<Port>())
		dynamic_cast<engine::Component &>(*own).SetEnabled(false);
	return control.GetObject().AddComponent<Fake>();
}

}  // namespace gridiron
