// ScoreNotify.cpp
#include "table/ScoreNotify.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Announces a score: ShowDialog fills in the team and the description first, then waits while the
// inherited slide brings the notice in, holds it and takes it out. The description comes from a
// fixed mapping of score types to text.
const engine::ComponentRegistry::Registration<ScoreNotify> kScoreNotifyType("ScoreNotify", [](auto &type) {
	TeamNotify::DescribeTeamFields(type);
	type.Field("scoreDescTxt", &ScoreNotify::scoreDescTxt);
});

}  // namespace

std::string ScoreNotify::GetTypeOfScoreAsStr(GameControl::ScoreType scoreType)
{
	switch(scoreType)
	{
	// Both kinds of touchdown share one text, so the notice tells them apart only by the team
	// shown.
	case GameControl::ScoreType::Touchdown:
	case GameControl::ScoreType::DefensiveTD:
		return "Touchdown!";
	case GameControl::ScoreType::BigSafety:
		return "Big Safety! 4 points and +10 yards.";
	case GameControl::ScoreType::FieldGoal:
	case GameControl::ScoreType::DefensiveFG:
		return "Field Goal!";
	case GameControl::ScoreType::TwoPointConversion:
		return "Two Point Conversion";
	case GameControl::ScoreType::Safety:
		return "Safety! 2 Points and +10 yards.";
	case GameControl::ScoreType::ExtraPoint:
		return "Extra point.";
	}
	return "";
}

engine::Task<> ScoreNotify::ShowDialog(GameControl::Players team, GameControl::ScoreType scoreType)
{
	ShowTeam(team);
	// An unset label is skipped and the notice still slides.
	if(engine::Text *label = scoreDescTxt.Get())
		label->text = GetTypeOfScoreAsStr(scoreType);
	co_await SlideInPauseSlideOut();
}

std::unique_ptr<engine::Component> ScoreNotify::Clone() const
{
	return std::make_unique<ScoreNotify>(*this);
}

}  // namespace gridiron
