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

// True means the caller must reject the move. That takes both a wrong move and a half in which
// RefusesWrongMoves holds; otherwise nothing is logged or reported.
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
	// Reached for every refused move, whichever message was logged, so a new kind of bad play is
	// still reported through the default case.
	BadPlayDetected(move);
	return true;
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
