// PlayRuleFixture.h
// Small fixture cards and a match controller wired to fake piles and hand views, shared by the
// tests of the controller's state and of the play rule. The offence's card is id 1 and the
// defence's card id 2 unless a test adds its own.
#pragma once

#include "core/CardPile.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "core/PlayResult.h"
#include "core/PlayerCard.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamCardPile.h"

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gridiron::test {

using Sectors = std::array<int, 3>;
using PlayType = PlayerCard::PlayType;
using Direction = OffensivePlay::PlayDirection;
using OffSubType = OffensivePlay::OffensivePlaySubType;
using DefSubType = DefensivePlay::DefensivePlaySubType;
using Match = PlayResult::PlayMatch;
using Players = GameControl::Players;
using GameStates = GameControl::GameStates;
using GameType = GameControl::GameType;

constexpr int kOffenceCard = 1;
constexpr int kDefenceCard = 2;

// A pile that only counts.
class FakePile : public TeamCardPile {
public:
	int GetCardCount() const override { return cardCount; }
	TeamInfo::Teams GetTeam() const override { return team; }

	int cardCount = 0;
	TeamInfo::Teams team = TeamInfo::Teams::None;
};

// A hand view whose rows are opaque to the core and whose hand holds a set number of cards.
class FakeHandRows : public HandRows {
public:
	PlayerHand *GetHandRow() const override { return handRow; }
	PlayerHand *GetSavedAudibleRow() const override { return savedAudibleRow; }
	int GetHandCardCount() const override { return handCards; }

	PlayerHand *handRow = nullptr;
	PlayerHand *savedAudibleRow = nullptr;
	int handCards = 0;
};

inline OffensivePlay Play(
	PlayType type, Direction direction, int yards, OffSubType subType = OffSubType::None)
{
	OffensivePlay play{};
	play.offensivePlayType = type;
	play.playDirection = direction;
	play.offensivePlayYardage = yards;
	play.offensivePlaySubType = subType;
	return play;
}

inline DefensivePlay Defence(PlayType type, DefSubType subType, int yards = 0)
{
	DefensivePlay play;
	play.defensivePlayType = type;
	play.defensivePlaySubType = subType;
	play.defensivePlayYardage = yards;
	return play;
}

inline PlayerCard MakeCard(int id, Sectors helmets, Sectors footballs, std::vector<OffensivePlay> plays,
	DefensivePlay defence, bool penalty = false)
{
	PlayerCard card;
	card.cardId = id;
	card.cardName = "Card " + std::to_string(id);
	card.helmets = helmets;
	card.footballs = footballs;
	card.offensivePlays = std::move(plays);
	card.defensivePlays = defence;
	card.penalty = penalty;
	return card;
}

// A controller in NormalPlay of a game against the computer, Player1 on offence (Player2 to
// move and defending), both teams at 45 with one drive entry each, one card in each in-play
// pile and ten in each hand.
class MatchFixture {
public:
	explicit MatchFixture(std::vector<PlayerCard> cards)
		: dictionary(std::make_unique<PlayerCardDictionary>(std::move(cards)))
	{
		control.playerDictionary = dictionary.get();
		control.gameType = GameType::SoloVsAI;
		control.gameState = GameStates::NormalPlay;
		control.activeTeam = Players::Player2;
		control.half = 1;
		control.player1FieldPosition = 45;
		control.player2FieldPosition = 45;
		control.player1Deck = &deck1;
		control.player2Deck = &deck2;
		control.player1InPlay = &inPlay1;
		control.player2InPlay = &inPlay2;
		control.player1Discards = &discards1;
		control.player2Discards = &discards2;
		control.player1SavedAudibleDeck = &saved1;
		control.player2SavedAudibleDeck = &saved2;
		control.player1HandManager = &hand1;
		control.player2HandManager = &hand2;
		control.player1DriveSummary.emplace_back();
		control.player2DriveSummary.emplace_back();
		inPlay1.cardCount = 1;
		inPlay2.cardCount = 1;
		hand1.handCards = 10;
		hand2.handCards = 10;
	}

	// The controller points into the fixture, which therefore stays where it was made.
	MatchFixture(const MatchFixture &) = delete;
	MatchFixture &operator=(const MatchFixture &) = delete;

	// Puts the given team on offence: the other team is to move.
	void SetOffence(Players offence) { control.activeTeam = GameControl::OtherTeam(offence); }

	std::unique_ptr<PlayerCardDictionary> dictionary;
	FakePile deck1, deck2, inPlay1, inPlay2, discards1, discards2, saved1, saved2;
	FakeHandRows hand1, hand2;
	GameControl control;
};

// One evaluation of an offensive play (card 1, the offence's only play) against a defensive
// card (card 2) in a given state, with the whole result expected. Fields left out take the
// defaults of MatchFixture.
struct PlayCase {
	const char *name;
	OffensivePlay play{};
	Sectors footballs{};  // the offence's card
	Sectors helmets{};    // the defence's card
	DefensivePlay defence{};
	bool penalty = false;  // the defence's card carries the penalty mark
	int offencePosition = 45;
	int defencePosition = 45;
	int offenceScore = 0;
	int defenceScore = 0;
	Players offence = Players::Player1;
	GameType gameType = GameType::SoloVsAI;
	GameStates gameState = GameStates::NormalPlay;
	bool preview = true;
	int clutchBonus = 0;
	int offenceInPlayCards = 1;
	PlayType prevPlay = PlayType::None;  // the offence's previous play in this drive
	int numCardsSinceOffTD = 3;
	int defencePrePlayPosition = 45;
	PlayResult expect{};
};

// The fixture of a case, with its state set.
inline std::unique_ptr<MatchFixture> MakeMatch(const PlayCase &c)
{
	auto match = std::make_unique<MatchFixture>(std::vector<PlayerCard>{
		MakeCard(kOffenceCard, {}, c.footballs, {c.play}, Defence(PlayType::Run, DefSubType::NoGain)),
		MakeCard(
			kDefenceCard, c.helmets, {}, {Play(PlayType::Run, Direction::Left, 1)}, c.defence, c.penalty)});
	GameControl &control = match->control;
	match->SetOffence(c.offence);
	const Players defence = GameControl::OtherTeam(c.offence);
	const bool offenceIsPlayer1 = c.offence == Players::Player1;
	(offenceIsPlayer1 ? control.player1FieldPosition : control.player2FieldPosition) = c.offencePosition;
	(offenceIsPlayer1 ? control.player2FieldPosition : control.player1FieldPosition) = c.defencePosition;
	(offenceIsPlayer1 ? control.player1Score : control.player2Score) = c.offenceScore;
	(offenceIsPlayer1 ? control.player2Score : control.player1Score) = c.defenceScore;
	(offenceIsPlayer1 ? match->inPlay1 : match->inPlay2).cardCount = c.offenceInPlayCards;
	(offenceIsPlayer1 ? control.player2PrePlayFieldPosition : control.player1PrePlayFieldPosition) =
		c.defencePrePlayPosition;
	control.SetPrevOffensivePlay(c.offence, c.prevPlay);
	control.SetPrevOffensivePlay(defence, PlayType::None);
	control.gameType = c.gameType;
	control.gameState = c.gameState;
	control.numCardsSinceOffTD = c.numCardsSinceOffTD;
	return match;
}

inline PlayResult Evaluate(MatchFixture &match, const PlayCase &c)
{
	const OffensivePlay &play = match.dictionary->GetOffensivePlays(kOffenceCard).front();
	return match.control.GetPlayResult(play, kDefenceCard, kOffenceCard, c.preview, c.clutchBonus);
}

}  // namespace gridiron::test

namespace gridiron {

// Readable failures for whole-record comparisons.
inline void PrintTo(const PlayResult &r, std::ostream *os)
{
	*os << "{match " << static_cast<int>(r.playMatch) << ", off " << static_cast<int>(r.offensivePlay)
		<< " def " << static_cast<int>(r.defensivePlay) << ", offensiveYards " << r.offensiveYards
		<< ", defensiveMinusYards " << r.defensiveMinusYards << ", helmetDefenseYards "
		<< r.helmetDefenseYards << ", totalGain " << r.totalGain << ", defTurnoverYards "
		<< r.defTurnoverYards << (r.offReset ? ", offReset" : "") << (r.turnover ? ", turnover" : "")
		<< (r.defFgAttempt ? ", defFgAttempt" : "")
		<< (r.defFgAttemptCancelledOvertime ? ", cancelledOvertime" : "")
		<< (r.defFgAttemptCancelledDistance ? ", cancelledDistance" : "") << (r.defTD ? ", defTD" : "")
		<< (r.possiblePenalty ? ", possiblePenalty" : "") << (r.noGain ? ", noGain" : "")
		<< (r.touchdown ? ", touchdown" : "") << (r.passTooLong ? ", passTooLong" : "")
		<< (r.qbSneak ? ", qbSneak" : "") << "}";
}

}  // namespace gridiron
