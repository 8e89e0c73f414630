// UIStandaloneTests.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace gridiron {

class BonusYardageNotify;
class ClutchBonusYardageNotify;
class DriveSummaryNotify;
class FieldGoalPrompt;
class FieldGoalResultNotify;
class GameControl;
class InjuryNotify;
class NoPenaltyNotify;
class PenaltyDefenseDialog;
class PenaltyOffenseDialog;
class ResolvePlayNotify;
class StartOfOvertimeNotify;
class TwoPointConversionDialog;
class TwoPointConversionResultsNotify;

// A developer screen: a panel of buttons that opens each notice and dialog of the table with
// fixed arguments, shows and hides the scoreboard, scores a touchdown and moves the ball,
// drawn while the developer flag is on and the component's object is shown. Each button
// starts its routine on this object, the scoreboard's on the match controller's, and does
// not wait for it.
class UIStandaloneTests : public engine::Component {
public:
	std::unique_ptr<Component> Clone() const override;

	engine::Ref<FieldGoalResultNotify> fgResultNotify;
	engine::Ref<InjuryNotify> injuryNotify;
	engine::Ref<NoPenaltyNotify> noPenaltyNotify;
	engine::Ref<PenaltyOffenseDialog> penaltyOffenseDialog;
	engine::Ref<PenaltyDefenseDialog> penaltyDefenseDialog;
	engine::Ref<TwoPointConversionDialog> twoPointConversionDialog;
	engine::Ref<TwoPointConversionResultsNotify> twoPointConversionResultsNotify;
	engine::Ref<DriveSummaryNotify> driveSummaryNotify;
	engine::Ref<ClutchBonusYardageNotify> clutchBonusYardageNotify;
	engine::Ref<BonusYardageNotify> bonusYardageNotify;
	engine::Ref<StartOfOvertimeNotify> startOfOvertimeNotify;  // no button uses it
	engine::Ref<GameControl> gameControl;
	engine::Ref<ResolvePlayNotify> resolvePlayNotify;
	engine::Ref<FieldGoalPrompt> fieldGoalPrompt;

protected:
	void Update(float dt) override;
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;
};

}  // namespace gridiron
