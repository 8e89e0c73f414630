// CoachDecisionsOffence.cpp
// The coach on offence: whether to replace its threat card by an audible, whether to try a
// field goal that is not automatic, and the options after a penalty.
#include "ai/CoachDecisions.h"

#include "core/PlayerCardDictionary.h"

#include <algorithm>

namespace gridiron {

namespace {

constexpr int kNoCard = -1;
constexpr AIPlay::AIPlayTypes kNoAudible = AIPlay::AIPlayTypes::NormalPlay;
constexpr AIPlay::AIPlayTypes kDeckAudible = AIPlay::AIPlayTypes::DiscardForAudibleFromDeck;
constexpr AIPlay::AIPlayTypes kSavedAudible = AIPlay::AIPlayTypes::DiscardForSavedAudible;

}  // namespace

// Two regimes: while the offence still holds cards, or the called play already scores, the aim is
// to keep the drive and the field position. With an empty hand and no touchdown, the aim is points
// from this one play. fieldPosition counts yards left to the goal, so a gain is subtracted from
// it. A saved audible is tested against the defence before it is chosen, and it is considered
// before the deck.
AIPlay::AIPlayTypes CoachDecisions::ShouldPlayOffensiveAudible(
	Players team, int offensiveCardId, int defensiveCardId) const
{
	const PlayResult result = TestMatchup(offensiveCardId, defensiveCardId);
	const CoachView::Side &side = Side(team);
	const int position = side.fieldPosition;
	const int saved = SavedAudibleInRow(team);
	if(!side.hand.empty() || result.touchdown)
	{
		if(position <= 30 && result.offReset)
			return saved != kNoCard && CheckIfSavedAudibleKeepsDriveGoing(defensiveCardId) ? kSavedAudible
																						   : kDeckAudible;
		// Here the play is changed just to avoid being driven back to 55 or beyond. From 50, a
		// loss of 4 leaves 54 and the card stands; a loss of 6 leaves 56 and calls for an audible.
		if(position > 30 || side.inPlayCount < 4 || result.touchdown)
		{
			if(position - result.totalGain < 55)
				return kNoAudible;
			return saved != kNoCard && CheckIfSavedAudiblePreventsSafety(defensiveCardId) ? kSavedAudible
																						  : kDeckAudible;
		}
		// Reached within 30 yards with at least four cards in play, when the called play neither
		// resets the offence nor scores. An audible must now promise a touchdown, apart from the
		// tutorial case below.
		if(saved != kNoCard && CheckIfSavedAudibleScoresTD(team, defensiveCardId))
			return kSavedAudible;
		if(CheckIfCardInDeckScoresTD(team, defensiveCardId))
			return kDeckAudible;
		// Until that lesson is completed the tutorial gets a deck audible here, even though no
		// deck card was found to score.
		if(view.tutorialEnabled && !view.lesson30Completed)
			return kDeckAudible;
		return kNoAudible;
	}

	// The last card of the half.
	if(saved != kNoCard && CheckIfSavedAudibleScoresTD(team, defensiveCardId))
		return kSavedAudible;
	const int humanLead = Side(Players::Player1).score - Side(Players::Player2).score;
	const int offencePosition = Side(Offence()).fieldPosition;
	// From the second half on, a human lead outside 4 to 8 is judged by the field goal that would
	// follow. With a lead of 3 the kick index decides; with 6, or in the first half, the search is
	// for a touchdown or a better matchup.
	if(!(humanLead >= 4 && humanLead <= 8) && view.half != 1)
	{
		const int index = GetFieldGoalIndex(offencePosition - result.totalGain, offensiveCardId);
		if(saved != kNoCard)
		{
			// The spot is held at 5 or more, so a saved play ending 3 yards out is rated from 5.
			const int savedPosition =
				std::max(offencePosition - TestMatchup(saved, defensiveCardId).totalGain, 5);
			const int savedIndex = GetFieldGoalIndex(savedPosition, saved);
			// A tie keeps the called card, because the saved one has to rate strictly higher.
			if(savedIndex >= -5 && savedIndex > index)
				return kSavedAudible;
		}
		return index < -1 ? kDeckAudible : kNoAudible;
	}
	if(CheckIfCardInDeckScoresTD(team, defensiveCardId))
		return kDeckAudible;
	// Without a mismatch in hand, look for a card that produces one. If the called play is already
	// a mismatch, the saved card must gain more yards to replace it.
	if(result.playMatch != PlayResult::PlayMatch::Mismatch)
	{
		if(saved != kNoCard && CheckIfSavedAudibleIsOffensiveMismatch(team, defensiveCardId))
			return kSavedAudible;
		return CheckIfCardInDeckIsOffensiveMismatch(defensiveCardId) ? kDeckAudible : kNoAudible;
	}
	if(saved != kNoCard && TestMatchup(saved, defensiveCardId).totalGain > result.totalGain)
		return kSavedAudible;
	return kNoAudible;
}

// Two separate cases lead to a try. The first needs a good chance early in the drive with at least
// four cards in hand: 80 is enough with one card in play, but not with two. The second ignores the
// chance and depends on the score and on the computer being down to its last card.
MatchCoach::FieldGoalTry CoachDecisions::ShouldTryFieldGoal(Players team) const
{
	using Choices = MatchCoach::FieldGoalTry;
	const CoachView::Side &side = Side(team);
	const CoachView::Side &computer = Side(Players::Player2);
	const int computerLead = computer.score - Side(Players::Player1).score;
	const float chance = side.fieldGoalChance;
	if(computerLead >= -3 && side.hand.size() >= 4
		&& ((chance > 75.f && side.inPlayCount == 1) || (chance > 95.f && side.inPlayCount == 2)))
		return Choices::Yes;
	const int humanLead = -computerLead;
	if(view.half >= 2 && humanLead >= 9 && humanLead <= 11 && computer.hand.size() == 1)
		return Choices::Yes;
	return Choices::No;
}

MatchCoach::OffensivePenaltyOption CoachDecisions::OffensivePenaltyChoice(Players team) const
{
	using Choices = MatchCoach::OffensivePenaltyOption;
	if(view.half >= 2 && IsTeamWinning(team))
		return Choices::ResetOffense;
	// The order of tests matters: a second-half lead or a spot within 30 settles the choice before
	// the last-play rule is looked at.
	if(Side(Offence()).fieldPosition <= 30)
		return Choices::ResetOffense;
	if(view.gameState != GameControl::GameStates::LastPlayOfHalf)
		return Choices::DefenseYards;
	return Side(Active()).fieldPosition <= 10 ? Choices::DefenseYards : Choices::ResetOffense;
}

// A play of 10 yards or fewer, losses included, gives way to the penalty yards; from 11 yards the
// play is kept.
MatchCoach::DefensivePenaltyOption CoachDecisions::DefensivePenaltyChoice(int offensivePlayYardage)
{
	return offensivePlayYardage <= 10 ? MatchCoach::DefensivePenaltyOption::OffenseYards
									  : MatchCoach::DefensivePenaltyOption::RunPlay;
}

// Higher is better. Division drops the remainder, so an attempt number of 6 from 23 yards gives 6
// - 4 = 2.
int CoachDecisions::GetFieldGoalIndex(int fieldPosition, int offensiveCardId) const
{
	// Out of range is 0, which ranks above a hard kick in range: the coach's own scale.
	if(fieldPosition > 40)
		return 0;
	return view.cards->GetFieldGoalAttemptNum(offensiveCardId) - fieldPosition / 5;
}

// These helpers take the defensive card first, while TestMatchup takes the offensive card first.
// Both are plain ints, so the compiler will not catch a swap.
bool CoachDecisions::CheckIfCardScoresTD(int defensiveCardId, int offensiveCardId) const
{
	return TestMatchup(offensiveCardId, defensiveCardId).touchdown;
}

bool CoachDecisions::CheckIfCardKeepsDriveGoing(int defensiveCardId, int offensiveCardId) const
{
	return !TestMatchup(offensiveCardId, defensiveCardId).offReset;
}

// Uses the same limit of 55 as ShouldPlayOffensiveAudible; the two must change together.
bool CoachDecisions::CheckIfCardPreventsSafety(int defensiveCardId, int offensiveCardId) const
{
	return Side(Offence()).fieldPosition - TestMatchup(offensiveCardId, defensiveCardId).totalGain < 55;
}

bool CoachDecisions::CheckIfSavedAudibleScoresTD(Players team, int defensiveCardId) const
{
	const int saved = SavedAudibleInRow(team);
	return saved != kNoCard && CheckIfCardScoresTD(defensiveCardId, saved);
}

bool CoachDecisions::CheckIfSavedAudibleIsOffensiveMismatch(Players team, int defensiveCardId) const
{
	const int saved = SavedAudibleInRow(team);
	return saved != kNoCard && CheckIfCardIsMismatch(defensiveCardId, saved);
}

bool CoachDecisions::CheckIfSavedAudibleKeepsDriveGoing(int defensiveCardId) const
{
	const int saved = SavedAudibleInRow(Offence());
	return saved != kNoCard && CheckIfCardKeepsDriveGoing(defensiveCardId, saved);
}

bool CoachDecisions::CheckIfSavedAudiblePreventsSafety(int defensiveCardId) const
{
	const int saved = SavedAudibleInRow(Offence());
	return saved != kNoCard && CheckIfCardPreventsSafety(defensiveCardId, saved);
}

// The team selects the deck alone; yards and field position in the preview still come from
// Offence(). An empty deck gives false.
bool CoachDecisions::CheckIfCardInDeckScoresTD(Players team, int defensiveCardId) const
{
	const Cards &deck = Side(team).teamDeck;
	return std::any_of(
		deck.begin(), deck.end(), [&](int card) { return CheckIfCardScoresTD(defensiveCardId, card); });
}

bool CoachDecisions::CheckIfCardInDeckIsOffensiveMismatch(int defensiveCardId) const
{
	const Cards &deck = Side(Offence()).teamDeck;
	return std::any_of(
		deck.begin(), deck.end(), [&](int card) { return CheckIfCardIsMismatch(defensiveCardId, card); });
}

}  // namespace gridiron
