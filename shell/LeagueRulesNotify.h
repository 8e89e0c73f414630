// LeagueRulesNotify.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace gridiron {

// The rules of the new season before its first game: how many games it has (a double round
// robin: two against each other team) and how many teams reach the playoffs. Its one button
// hides it.
class LeagueRulesNotify : public engine::Component {
public:
	// "6 Game Season" for four teams; the playoff lines for the four season lengths, none for
	// another count.
	static std::string SeasonLengthText(int teamCount);
	static std::optional<std::string> PlayoffsText(int teamCount);

	// Fills the texts (a count without playoff lines leaves the old ones) and shows the notice.
	void ShowDialog(int teamCount);
	void ExitButtonPressed();

	engine::Ref<engine::Text> seasonLengthText;
	engine::Ref<engine::Text> playoffsText;
};

}  // namespace gridiron
