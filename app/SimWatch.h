// SimWatch.h
#pragma once

#include "core/GameControl.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RecordingAudioBackend;
class SceneObject;
}  // namespace engine

namespace gridiron {

class CardPile;
class Deck;
class DeckCard;
class SimTranscript;

// What a spectator of a simulated match sees, polled once per frame and written to the
// transcript: phase changes and the move, every card that lands on an in-play pile (team, id,
// name), field positions, scores, the dialogs of the UI roots shown and closed (by object
// name), the sounds the recording backend played, and the stand-in lines of routines not
// built yet. Play results are written by the player who reads them off the dialog.
class SimWatch {
public:
	using Players = GameControl::Players;

	// The UI roots are the canvas objects whose direct children are the dialogs and notices.
	SimWatch(GameControl &control, std::vector<const engine::SceneObject *> uiRoots,
		const engine::RecordingAudioBackend &audio, SimTranscript &transcript);

	// One frame's look, with the debug lines written since the last one. What it reads changes
	// only with the engine's activity, a debug line, a sound or a change the engine does not
	// count (a press's handler may only set a field; a test may set the table by hand), which
	// the caller tells: without any, there is nothing new to look at.
	void Observe(std::int64_t frame, const std::vector<std::string> &logLines, bool uncountedChange);

	// The last stand-in line seen, or empty.
	const std::string &LastStandIn() const { return lastStandIn; }
	// How often each dialog came up and each phase began, by name.
	const std::map<std::string, int> &Occurrences() const { return occurrences; }

	// Whether a debug line is the one line of a routine's stand-in.
	static bool IsStandIn(const std::string &line);
	static std::string PhaseName(GameControl::GameStates state);
	static std::string PlayerName(Players player);

private:
	struct Pile {
		int topCardId = -1;
		int count = 0;
	};
	// Where a pile's top card is: the deck found for the controller's pile (found again when
	// the pile changes) and its top slot's card, found again when the engine's activity has
	// moved on (the slots are shown and hidden, which the activity counts; the card's id is
	// read each time).
	struct PileSource {
		const CardPile *pile = nullptr;
		Deck *deck = nullptr;
		const DeckCard *top = nullptr;
		std::uint64_t activity = 0;
	};
	void ObservePile(std::int64_t frame, Players player, PileSource &source, Pile &seen);
	void ObserveNumber(std::int64_t frame, std::string_view what, int now, int &seen);

	GameControl &control;
	std::vector<const engine::SceneObject *> uiRoots;
	const engine::RecordingAudioBackend &audio;
	SimTranscript &transcript;

	std::map<std::string, int> occurrences;
	bool first = true;
	GameControl::GameStates phase = GameControl::GameStates::Idle;
	Players mover = Players::Player2;
	int half = 0;
	Pile pile1;
	Pile pile2;
	PileSource source1;
	PileSource source2;
	int position1 = 0;
	int position2 = 0;
	int score1 = 0;
	int score2 = 0;
	std::vector<std::vector<bool>> dialogsShown;  // per UI root, per child
	std::uint64_t treeVersion = 0;                // the engine's, at the last look at them
	std::size_t soundsSeen = 0;
	std::uint64_t observedActivity = 0;  // the engine's, at the last look
	std::string lastStandIn;
};

}  // namespace gridiron
