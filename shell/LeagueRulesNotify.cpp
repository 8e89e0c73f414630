// LeagueRulesNotify.cpp
#include "shell/LeagueRulesNotify.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace gridiron {

namespace {

// Turns the number of teams in a season into the two texts of the rules notice and shows it.
// ShowDialog gets both from the static functions, which depend on nothing but the count, and the
// button's handler hides the notice again.
const engine::ComponentRegistry::Registration<LeagueRulesNotify> kLeagueRulesNotifyType(
	"LeagueRulesNotify", [](auto &type) {
		type.Field("seasonLengthText", &LeagueRulesNotify::seasonLengthText)
			.Field("playoffsText", &LeagueRulesNotify::playoffsText)
			.Handler("ExitButtonPressed", &LeagueRulesNotify::ExitButtonPressed);
	});

}  // namespace

std::string LeagueRulesNotify::SeasonLengthText(int teamCount)
{
	return std::to_string(2 * teamCount - 2) + " Game Season";
}

std::optional<std::string> LeagueRulesNotify::PlayoffsText(int teamCount)
{
	switch(teamCount)
	{
	case 4:
		return "\u2022 Top 2 Teams";
	case 6:
		// Three teams leave one place open in a bracket of four, hence one bye; six leave two open
		// in a bracket of eight, hence two.
		return "\u2022 Top 3 Teams\n\u2022 Top Earns 1st Round Bye";
	case 8:
		return "\u2022 Top 4 Teams";
	case 10:
		return "\u2022 Top 6 Teams\n\u2022 Top 2 Earn 1st Round Bye";
	default:
		return std::nullopt;
	}
}

void LeagueRulesNotify::ShowDialog(int teamCount)
{
	if(engine::Text *label = seasonLengthText.Get())
		label->text = SeasonLengthText(teamCount);
	// With 5 teams the season label above reads "8 Game Season", while this one is not touched.
	if(std::optional<std::string> playoffs = PlayoffsText(teamCount))
		if(engine::Text *label = playoffsText.Get())
			label->text = *playoffs;
	GetObject().SetActive(true);
}

void LeagueRulesNotify::ExitButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
