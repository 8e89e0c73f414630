// Quicksim.cpp
#include "season/Quicksim.h"

#include "core/CardContentNames.h"
#include "core/PlayerCardDictionary.h"
#include "core/QuicksimDeal.h"
#include "engine/Random.h"
#include "season/TeamCardIndex.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace gridiron {

Quicksim::Quicksim(
	const PlayerCardDictionary &playerCardDictionary, const TeamCardIndex &teamCards, engine::Random &random)
	: playerCardDictionary(&playerCardDictionary)
	, teamCards(&teamCards)
	, random(&random)
{}

void Quicksim::SetupGame(Teams team1, Teams team2, bool playoff)
{
	// The teams must be set before the half is dealt, since the decks are built from them.
	this->team1 = team1;
	this->team2 = team2;
	this->playoff = playoff;
	team1Score = 0;
	team2Score = 0;
	half = 1;
	cardsPlayed = 0;
	SetupForStartOfHalf();
}

void Quicksim::SetupForStartOfHalf()
{
	// Room for a whole half at once: a drive never holds more cards than its side's hand.
	for(Players player : {Players::Player1, Players::Player2})
	{
		// The clearing is required because InitializeDeck and DealHand append. It also drops a
		// drive left unfinished at half-time, which scores nothing.
		GetTeamDeck(player).clear();
		GetHand(player).clear();
		GetInPlayDiscards(player).clear();
		GetTeamDeck(player).reserve(teamCards->GetCardIds(GetTeam(player)).size());
		GetHand(player).reserve(QuicksimDeal::kFirstSideCards);
		GetInPlayDiscards(player).reserve(QuicksimDeal::kFirstSideCards);
	}
	InitializeDeck(Players::Player1);
	InitializeDeck(Players::Player2);
	ShuffleDeck(Players::Player1);
	ShuffleDeck(Players::Player2);
	DealHand(Players::Player1, QuicksimDeal::kFirstSideCards);
	DealHand(Players::Player2, QuicksimDeal::kSecondSideCards);
	ResetFieldPosition(Players::Player1);
	ResetFieldPosition(Players::Player2);
}

// The first side plays while it holds more cards, so with 11 against 10 it plays first and last.
void Quicksim::Step()
{
	// From 11 against 10 Player1 plays, 10 against 10 gives Player2 the turn, 10 against 9 Player1
	// again, down to 1 against 0: strict alternation over 21 cards.
	if(team1Hand.size() > team2Hand.size())
		PlayAndAnswer(Players::Player1);
	else if(!team2Hand.empty())
		PlayAndAnswer(Players::Player2);
	if(!team1Hand.empty() || !team2Hand.empty())
		return;
	// Only the cards and positions start afresh; the scores and cardsPlayed run on into the second
	// half.
	if(half == 1)
	{
		half = 2;
		SetupForStartOfHalf();
	}
	else
		SettleLevelGame();
}

void Quicksim::PlayGame()
{
	// The step that empties the first half's hands deals the second before this test runs again,
	// so the loop ends only after 21 + 21 cards. On a finished game it does nothing.
	while(!team1Hand.empty() || !team2Hand.empty())
		Step();
}

std::vector<int> &Quicksim::GetHand(Players player)
{
	return player == Players::Player1 ? team1Hand : team2Hand;
}

std::vector<int> &Quicksim::GetInPlayDiscards(Players player)
{
	return player == Players::Player1 ? team1InPlayDiscards : team2InPlayDiscards;
}

std::vector<int> &Quicksim::GetTeamDeck(Players player)
{
	return player == Players::Player1 ? team1Deck : team2Deck;
}

int Quicksim::GetFieldPosition(Players player) const
{
	return player == Players::Player1 ? team1FieldPosition : team2FieldPosition;
}

// The position counts yards still needed, so a gain is subtracted: 15 yards from 45 leaves 30, and
// negative yardage raises it.
void Quicksim::AdjustFieldPosition(Players player, int yards)
{
	(player == Players::Player1 ? team1FieldPosition : team2FieldPosition) -= yards;
}

void Quicksim::ResetFieldPosition(Players player)
{
	(player == Players::Player1 ? team1FieldPosition : team2FieldPosition) = kStartFieldPosition;
}

void Quicksim::AdjustScore(Players player, int score)
{
	(player == Players::Player1 ? team1Score : team2Score) += score;
}

// The whole team in id order; cards played in the first half are dealt afresh for the second.
void Quicksim::InitializeDeck(Players player)
{
	const std::vector<int> &ids = teamCards->GetCardIds(GetTeam(player));
	std::vector<int> &deck = GetTeamDeck(player);
	deck.insert(deck.end(), ids.begin(), ids.end());
}

void Quicksim::ShuffleDeck(Players player)
{
	std::vector<int> &deck = GetTeamDeck(player);
	// A Fisher-Yates shuffle: k falls in 0 to m - 1, and the card swapped to m - 1 is then
	// settled. A deck of one or none needs no draw.
	for(int m = static_cast<int>(deck.size()); m >= 2; --m)
	{
		const int k = random->Range(0, m);
		std::swap(deck[static_cast<std::size_t>(k)], deck[static_cast<std::size_t>(m - 1)]);
	}
}

void Quicksim::DealHand(Players player, int numCardsToDeal)
{
	std::vector<int> &deck = GetTeamDeck(player);
	// Checked before any card moves, because the iterators below would otherwise run past the
	// deck's end; on a throw, hand and deck are unchanged.
	if(static_cast<int>(deck.size()) < numCardsToDeal)
		throw std::logic_error("Quicksim.DealHand() - " + std::string(CardContentNames::Name(GetTeam(player)))
							   + " has " + std::to_string(deck.size()) + " cards to deal "
							   + std::to_string(numCardsToDeal));
	std::vector<int> &hand = GetHand(player);
	hand.insert(hand.end(), deck.begin(), deck.begin() + numCardsToDeal);
	deck.erase(deck.begin(), deck.begin() + numCardsToDeal);
}

void Quicksim::PlayCard(Players player)
{
	std::vector<int> &hand = GetHand(player);
	// The hand must not be empty. The card is copied to the back of the drive, where it becomes
	// the side's current card, before it is erased from the hand.
	GetInPlayDiscards(player).push_back(hand.front());
	hand.erase(hand.begin());
	++cardsPlayed;
}

// The side that has just played is the one that moves and scores, not the owner of the
// offensive card; a play of no effect clears nothing, so a drive can outgrow four cards.
void Quicksim::ResolvePlay(Players player, int offensiveCardId, int defensiveCardId)
{
	const OffensivePlay &offence = playerCardDictionary->GetOffensivePlays(offensiveCardId).at(0);
	const PlayerCard::PlayType defence =
		playerCardDictionary->GetDefensivePlays(defensiveCardId).defensivePlayType;
	// This return comes before the drive count is looked at. If the fourth card has no effect, the
	// drive goes on to five, and from then on only a touchdown ends it within the half.
	if(defence == PlayerCard::PlayType::Maul || offence.offensivePlayType == PlayerCard::PlayType::Maul
		|| offence.offensivePlayType == defence)
		return;
	AdjustFieldPosition(player, offence.offensivePlayYardage);
	const int position = GetFieldPosition(player);
	// Tested before the card count, so a touchdown can come on any card: from 45, a 35-yard play
	// reaches 10 and scores.
	if(position <= kTouchdownLine)
	{
		AdjustScore(player, 7);
		ClearDrive(player);
		return;
	}
	if(static_cast<int>(GetInPlayDiscards(player).size()) != kDriveCards)
		return;
	// On the fourth card, 30 or less earns three points, 31 to 44 nothing, and 45 or more gives
	// the other side two. The drive is cleared in all three cases.
	if(position <= kFieldGoalLine)
		AdjustScore(player, 3);
	else if(position >= kStartFieldPosition)
		AdjustScore(Other(player), 2);
	ClearDrive(player);
}

Quicksim::Players Quicksim::Other(Players player)
{
	return player == Players::Player1 ? Players::Player2 : Players::Player1;
}

void Quicksim::PlayAndAnswer(Players player)
{
	PlayCard(player);
	const std::vector<int> &own = GetInPlayDiscards(player);
	const std::vector<int> &other = GetInPlayDiscards(Other(player));
	// With no card opposite, as at the start of a half or just after the other side's drive was
	// cleared, nothing is resolved, yet the card still counts towards this side's four.
	if(!other.empty())
		ResolvePlay(player, other.back(), own.back());
}

void Quicksim::ClearDrive(Players player)
{
	// Only this side's drive goes; the other side's last card stays in play and can still be
	// answered.
	GetInPlayDiscards(player).clear();
	ResetFieldPosition(player);
}

// Runs on every step once the game is over, so a regular-season tie stepped further gets
// further chances to be settled.
void Quicksim::SettleLevelGame()
{
	if(team1Score != team2Score)
		return;
	// Playoff games skip this draw altogether. In the regular season the tie stands one time in
	// four, leaving each side three chances in eight; in a playoff each has one in two.
	if(!playoff && random->Range(0, 4) == 0)
		return;
	AdjustScore(random->Range(0, 2) == 1 ? Players::Player2 : Players::Player1, 7);
}

}  // namespace gridiron
