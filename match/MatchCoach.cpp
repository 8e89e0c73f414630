// MatchCoach.cpp
#include "match/MatchCoach.h"

#include "table/MatchPorts.h"

namespace gridiron {

namespace {

// Holds no state and answers every question at once with a neutral value, so callers need no
// separate path for a table without a coach.
class NoCoach final : public MatchCoach {
public:
	engine::Task<> GetCardToPlay(Players, std::function<void(AIPlay)> callback) override
	{
		// The callback is still called, with a default AIPlay, so code that waits for the answer
		// through it gets one before the task ends.
		callback(AIPlay{});
		co_return;
	}
	engine::Task<> GetCardToPlayInOvertime(Players, std::function<void(AIPlay)> callback) override
	{
		callback(AIPlay{});
		co_return;
	}
	PlayResult TestMatchup(int, int) override { return PlayResult{}; }
	bool IsPlayerThreateningTD() override { return false; }
	bool CheckIfSavedAudiblePreventsTD() override { return false; }
	bool CheckIfSavedAudibleIsDefensiveMismatch(Players) override { return false; }
	AIPlay::AIPlayTypes ShouldPlayOffensiveAudible(Players, int, int) override
	{
		return AIPlay::AIPlayTypes::NormalPlay;
	}
	engine::Task<> PlayDefensiveAudibleFromDeck() override { co_return; }
	engine::Task<> PlayDefensiveAudibleFromSavedAudible() override { co_return; }
	engine::Task<> PlayOffensiveAudibleFromDeck(int) override { co_return; }
	engine::Task<> PlayOffensiveAudibleFromSavedAudible(int) override { co_return; }
	// The answer is an explicit No, which is 2 in the enum, and not None, which is 0. The two
	// penalty choices below do answer None.
	FieldGoalTry ShouldTryFieldGoal(Players) override { return FieldGoalTry::No; }
	OffensivePenaltyOption OffensivePenaltyChoice(Players) override { return OffensivePenaltyOption::None; }
	DefensivePenaltyOption DefensivePenaltyChoice(int) override { return DefensivePenaltyOption::None; }
	AIPlayerEval GetCardToDraft(Players, const PlayerHand &) override { return AIPlayerEval{}; }
	AIPlayerEval GetCardToDiscard(Players) override { return AIPlayerEval{}; }
	DeckCard *GetCardToSaveAsAudible(Players) override { return nullptr; }
	DeckCard *GetCardForTakeKneeDiscard(Players) override { return nullptr; }
};

}  // namespace

MatchCoach &MatchCoach::Of(const GameControl *control)
{
	return PortOn<MatchCoach>(control);
}

MatchCoach &MatchCoach::None()
{
	// Built on the first call and shared by all later callers until the program ends. Sharing
	// carries nothing from one match to another, because the class has no fields.
	static NoCoach none;
	return none;
}

}  // namespace gridiron
