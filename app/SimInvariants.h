// SimInvariants.h
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Scene;
}  // namespace engine

namespace gridiron {

class GameControl;

// The rules a simulated match must keep. Scores never fall (checked every frame). At quiet
// moments every card is in exactly one place: each player card id and each action card id
// in one shown slot of one deck or pile, or in one hand, draft, discard or saved-audible row
// of the scene; and no card ever comes or goes, so the first quiet moment's places are the
// census later ones are held to. Each check answers nothing, or the one-line reason the
// match fails.
class SimInvariants {
public:
	std::optional<std::string> CheckScores(const GameControl &control);
	std::optional<std::string> CheckCardPlaces(const engine::Scene &scene);
	// Notes the cards now in the scene's draft-discard rows: they may leave the game.
	void NoteDiscardRows(const engine::Scene &scene);

	// Where each card is now: "player 12" or "action 3" to the place's object name; a card in
	// two places gives a reason instead.
	using Census = std::map<std::string, std::string>;
	static std::optional<std::string> TakeCensus(const engine::Scene &scene, Census &census);

private:
	std::optional<int> player1Score;
	std::optional<int> player2Score;
	std::optional<Census> first;
	std::set<std::string> mayLeave;
};

}  // namespace gridiron
