// SimPolicy.h
#pragma once

#include "core/OffensivePlay.h"
#include "engine/SeededRandom.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gridiron {

class DeckCard;
class GameControl;
class PlayerHand;

// How one side of a simulated match chooses, as a player would: which hand card to play and
// in which direction to run a play. "leftmost" plays the leftmost card and runs the play the
// dialog offers; "random" picks the card and the direction uniformly from its own seeded
// draw (never the engine's, so the match's own draws stay those of the seed); a list of card
// ids plays the first listed card that is in the hand, else the leftmost, and runs the
// offered play; "coach" asks the computer coach's decisions for the human's side, with its own
// seeded draw for their ties, and runs the offered play. Of a dialog's other choices, all but
// random take the first. Offered an offensive audible, random calls it on one showing in four
// and the others when the play previewed would lose yards or end the drive.
class SimPolicy {
public:
	enum class Kind { Leftmost, Random, Scripted, Coach };

	// The policy of the text; nullopt, with the reason in error, when it is none.
	static std::optional<SimPolicy> Parse(const std::string &text, std::uint64_t seed, std::string &error);

	Kind GetKind() const { return kind; }
	const std::vector<int> &ScriptedIds() const { return scriptedIds; }

	// The match whose coach a "coach" policy asks; it must outlive the policy's choices.
	void SetMatch(const GameControl *match) { control = match; }

	// Choices; the hand holds at least one card, offered is one of available.
	DeckCard &ChooseCard(PlayerHand &hand);
	OffensivePlay::PlayDirection ChooseDirection(
		const std::vector<OffensivePlay::PlayDirection> &available, OffensivePlay::PlayDirection offered);
	// One of a dialog's count choices (count > 0), listed in the order a player prefers them:
	// the first, or a random one.
	int ChooseOption(int count);
	// The state of its own draw, to carry it across a killed process as the engine's is.
	std::string DrawState() const { return random.State(); }
	bool SetDrawState(const std::string &state) { return random.SetState(state); }
	// The draws at a save: the engine's, then each side's policy's own, one a line, so that a
	// resumed run draws as the uninterrupted one would have. Restoring returns false when the
	// text is not three readable states (some may then have been set).
	static std::string JoinDraws(const std::string &engineDraw, const SimPolicy &p1, const SimPolicy &p2);
	static bool RestoreDraws(
		const std::string &draws, engine::SeededRandom &engineDraw, SimPolicy &p1, SimPolicy &p2);
	// The engine's alone, for a load that spends engine draws before play goes on (a season
	// game's week deals its simulated games afresh); the policies' draws no load spends.
	static bool RestoreEngineDraw(const std::string &draws, engine::SeededRandom &engineDraw);
	// How many choices it has made (each may have drawn from its random source).
	std::uint64_t Choices() const { return choices; }
	// Whether to call the offensive audible the play-resolution dialog offers, given whether
	// the play previewed loses yards or ends the drive.
	bool CallsOffensiveAudible(bool previewLoses);

private:
	SimPolicy(Kind kind, std::vector<int> scriptedIds, std::uint64_t seed);

	Kind kind;
	std::vector<int> scriptedIds;
	engine::SeededRandom random;
	const GameControl *control = nullptr;
	std::uint64_t choices = 0;
};

}  // namespace gridiron
