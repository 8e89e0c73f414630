// SimWatch.h
#pragma once

#include "app/SimShownDialogs.h"
#include "core/GameControl.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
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

	// One frame's look, with the debug lines it shows (Shows()) written since the last one.
	// What it reads changes only with the engine's activity, a debug line, a sound or a change
	// the engine does not count (a press's handler may only set a field; a test may set the
	// table by hand), which the caller tells, a debug line it does not show among them: without
	// any, there is nothing new to look at.
	void Observe(std::int64_t frame, const std::vector<std::string> &logLines, bool uncountedChange);

	// The shown children of the UI root, for the player of the match to share; null when the
	// object is none of the roots.
	std::shared_ptr<SimShownDialogs> ShownDialogsOf(const engine::SceneObject *root) const;
	// The last stand-in line seen, or empty.
	const std::string &LastStandIn() const { return lastStandIn; }
	// How often each dialog came up and each phase began, by name.
	const std::map<std::string, int> &Occurrences() const { return occurrences; }

	// Whether a debug line is the one line of a routine's stand-in.
	static bool IsStandIn(std::string_view line);
	// Whether the transcript shows anything of a debug line: a stand-in's, a lesson's first
	// step or one of the coach's choices.
	static bool Shows(std::string_view line);
	static std::string PhaseName(GameControl::GameStates state);
	static std::string PlayerName(Players player);

private:
	struct Pile {
		int topCardId = -1;
		int count = 0;
		bool operator==(const Pile &) const = default;
	};
	// Where a pile's top card is: the deck found for the controller's pile (found again when
	// the pile changes) and its top slot's card (the card's id is read each time), found again
	// when a slot may have been shown or hidden since: when the deck object's stamps say so,
	// while its slots are its children, or else when the engine's activity moves.
	struct PileSource {
		const CardPile *pile = nullptr;
		Deck *deck = nullptr;
		const DeckCard *top = nullptr;
		bool slotsAreChildren = false;
		std::uint64_t structure = 0;
		std::uint64_t foundAt = 0;  // the engine's activity
	};
	// The shown children of a UI root as last looked at, a bit each, and the walk of the root's
	// children they were read at: looked at again only once the children were walked again.
	struct Dialogs {
		std::shared_ptr<SimShownDialogs> shown;
		std::vector<std::uint64_t> seen;
		bool looked = false;
		std::uint64_t walk = 0;
	};
	void ObservePile(std::int64_t frame, Players player, PileSource &source, Pile &seen);
	void FindTop(PileSource &source, bool slotsMayHaveMoved);
	void WritePile(std::int64_t frame, Players player, const Pile &now, const Pile &seen);
	void ObserveDialogs(std::int64_t frame, Dialogs &dialogs);
	void ObserveNumber(std::int64_t frame, std::string_view what, int now, int &seen)
	{
		if(first || now != seen)
			WriteNumber(frame, what, now);
		seen = now;
	}
	void WriteNumber(std::int64_t frame, std::string_view what, int now);

	GameControl &control;
	std::vector<Dialogs> uiRoots;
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
	std::size_t soundsSeen = 0;
	std::uint64_t observedActivity = 0;  // the engine's, at the last look
	std::string lastStandIn;
};

}  // namespace gridiron
