// MatchTutorial.cpp
#include "match/MatchTutorial.h"

#include "engine/Log.h"
#include "table/MatchPorts.h"

namespace gridiron {

namespace {

class NoTutorial final : public MatchTutorial {
public:
	void EnableTutorialMode() override {}
	engine::Task<> GetTutorialCardPlayRecommendation() override { co_return; }
	void ClearCardPlayRecommendation() override {}
	bool FitsLessonPlan(BadPlay, int) const override { return true; }
	std::optional<AIPlay> ScriptedComputerPlay(Players) override { return std::nullopt; }
};

}  // namespace

bool MatchTutorial::IsDue(const LessonHook &hook, int offensiveCardId) const
{
	if(hook.offensiveCardId != -1 && hook.offensiveCardId != offensiveCardId)
		return false;
	return !IsLessonCompleted(hook.lesson) && (!hook.after || IsLessonCompleted(*hook.after));
}

std::optional<TutorialStates> MatchTutorial::FirstDueLesson(
	std::span<const LessonHook> chain, int offensiveCardId) const
{
	for(const LessonHook &hook : chain)
		if(IsDue(hook, offensiveCardId))
			return hook.firstStep;
	return std::nullopt;
}

bool MatchTutorial::Refuses(BadPlay move, bool wrong, int half)
{
	if(!wrong || !RefusesWrongMoves(half))
		return false;
	switch(move)
	{
	case BadPlay::BadAudibleCardPlay:
		engine::Log::Write("CardDrag.OnDeselect() - player not playing offensive audible from correct place "
						   "during tutorial");
		break;
	case BadPlay::BadInjuryReplacement:
		engine::Log::Write("CardDrag.OnDeselect() - player choosing incorrect injury replacement");
		break;
	default:
		engine::Log::Write("CardDrag.OnDeselect() - player not playing suggested card during tutorial");
		break;
	}
	BadPlayDetected(move);
	return true;
}

engine::Task<> MatchTutorial::ShowLessonWhenDue(
	TutorialStates firstStep, TutorialLesson lesson, std::optional<TutorialLesson> after)
{
	if(IsDue({firstStep, lesson, after}))
		co_await ShowScriptedAdvice(firstStep);
}

MatchTutorial &MatchTutorial::Of(const GameControl *control)
{
	return PortOn<MatchTutorial>(control);
}

MatchTutorial &MatchTutorial::None()
{
	static NoTutorial none;
	return none;
}

}  // namespace gridiron
