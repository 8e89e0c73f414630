// CoachDecisionsChoices.cpp
// The coach's smaller choices: the saved audible kept at the start of a half, the card
// discarded after a take-a-knee and the card played in overtime.
#include "ai/CoachDecisions.h"

#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"

#include <cstdlib>
#include <string>

namespace gridiron {

namespace {

using DefSubType = DefensivePlay::DefensivePlaySubType;
using OffSubType = OffensivePlay::OffensivePlaySubType;
using PlayType = PlayerCard::PlayType;
using Direction = OffensivePlay::PlayDirection;

// Must stay equal to the -1 that a fresh Answer carries, because the rules below chain on
// comparing with it.
constexpr int kNoCard = -1;
constexpr Direction kSectors[] = {Direction::Left, Direction::Middle, Direction::Right};

// The hand's first card when a rule named none: the turn routines always need a card.
int FirstCardFallback(int card, const CoachDecisions::Cards &hand, const char *caller)
{
	// An empty hand returns the card unchanged, so kNoCard leaves here only when there is nothing
	// to take.
	if(card != kNoCard || hand.empty())
		return card;
	engine::Log::Write(std::string("AI.") + caller + "() - no rule names a card; taking the hand's first");
	return hand.front();
}

}  // namespace

// Rules run in order of preference and each later one acts only while no card is named: the sack
// defence, then a choice by score and hand balance, then the weakest defence, then the hand's
// first card.
int CoachDecisions::GetCardToSaveAsAudible(Players team) const
{
	const int runs = GetRunDefenseCount(Players::Player2);
	const int passes = GetPassDefenseCount(Players::Player2);
	// Three run and two pass defences count as balanced; four and two do not.
	const bool balanced = std::abs(runs - passes) <= 1;
	bool runZonesStrong = true;
	bool passZonesStrong = true;
	for(Direction area : kSectors)
	{
		// A single thin sector clears the flag: helmet counts of 2, 3 and 1 are not strong, while
		// 2, 2 and 2 are. The helmets are those of the side to move, not of the team argument.
		runZonesStrong = runZonesStrong && GetRunZoneDefenseCount(area) > 1;
		passZonesStrong = passZonesStrong && GetPassZoneDefenseCount(area) > 1;
	}

	int card = GetSackDefense(team);
	if(IsTeamLosing(Players::Player2))
	{
		if(card == kNoCard)
			card = GetKillerOffense(team);
		if(card == kNoCard)
			card = GetKillerDefense(team);
	}
	else if(balanced && card == kNoCard)
	{
		card = GetKillerDefense(team);
		if(card != kNoCard)
		{
			// A Maul is kept whatever the zones; a pass or run defence is kept only if its own
			// zones are strong. A rejected card goes back to kNoCard so that the weakest-defence
			// rule below can act.
			const PlayType type = view.cards->GetDefensivePlays(card).defensivePlayType;
			const bool kept = type == PlayType::Maul || (type == PlayType::Pass && passZonesStrong)
							  || (type == PlayType::Run && runZonesStrong);
			if(!kept)
				card = kNoCard;
		}
	}
	else if(!balanced && card == kNoCard)
	{
		// With five pass and two run defences and strong pass zones, the strongest pass defence is
		// saved. If those zones are weak, this branch names nothing.
		if(passes > runs && passZonesStrong)
			card = GetStrongestPassDefense(team);
		else if(runs > passes && runZonesStrong)
			card = GetStrongestRunDefense(team);
	}
	if(card == kNoCard)
		card = GetSingleWeakestDefensiveCard(team);
	return FirstCardFallback(card, Hand(team), "GetCardToSaveAsAudible");
}

int CoachDecisions::GetCardForTakeKneeDiscard(Players team) const
{
	return FirstCardFallback(GetSingleWeakestDefensiveCard(team), Hand(team), "GetCardForTakeKneeDiscard");
}

CoachDecisions::Answer CoachDecisions::GetCardToPlayInOvertime(Players team) const
{
	Answer answer;
	const Cards &hand = Hand(team);
	// A lone card is played without applying the filters or drawing a random number.
	if(hand.size() == 1)
	{
		answer.cardId = hand.front();
		return answer;
	}
	// The restrictive pass may reject the whole hand; the second pass then counts every card.
	Cards list = GetMostTotalSectorsCovered(team, true);
	if(list.empty())
		list = GetMostTotalSectorsCovered(team, false);
	if(list.size() == 1)
		answer.cardId = list.front();
	else if(list.size() > 1)
		answer.cardId = Draw(list);
	else if(!hand.empty())
		answer.cardId = hand.front();
	return answer;
}

// Collects all cards sharing the highest sum of covered and threatened sectors. Sums of 5, 6 and 6
// give first the one card, then the second alone, then the second and third.
CoachDecisions::Cards CoachDecisions::GetMostTotalSectorsCovered(Players team, bool restrictive) const
{
	int most = 0;
	Cards list;
	for(int card : Hand(team))
	{
		// A wasted effect is tolerated while Player2 is winning, but a card whose plays are all
		// too long is skipped whatever the score.
		if(restrictive
			&& ((WastesOffensiveEffect(card, kNoCard) && !IsTeamWinning(Players::Player2))
				|| AreAllOffensePlaysTooLongPass(card, Active())))
			continue;
		const int sectors = GetDefensiveAreasCovered(card) + GetOffensiveAreasTheatened(card);
		if(sectors > most)
		{
			list.assign(1, card);
			most = sectors;
		}
		else if(sectors == most)
			list.push_back(card);
	}
	return list;
}

int CoachDecisions::GetSackDefense(Players team) const
{
	for(int card : Hand(team))
	{
		const DefensivePlay &defence = view.cards->GetDefensivePlays(card);
		// The first match in hand order wins, not the largest loss: 10 yards qualifies, 9 does
		// not.
		if(defence.defensivePlaySubType == DefSubType::Loss && defence.defensivePlayYardage > 9)
			return card;
	}
	return kNoCard;
}

int CoachDecisions::GetKillerOffense(Players team) const
{
	for(int card : Hand(team))
	{
		const std::vector<OffensivePlay> &plays = view.cards->GetOffensivePlays(card);
		// Only the first listed play is judged, and the empty check must come before front().
		if(plays.empty() || plays.front().offensivePlayType != PlayType::Maul)
			continue;
		// A Hail Mary qualifies at any yardage, other Mauls from 30 yards up.
		if(plays.front().offensivePlaySubType == OffSubType::HailMary
			|| plays.front().offensivePlayYardage >= 30)
			return card;
	}
	return kNoCard;
}

int CoachDecisions::GetKillerDefense(Players team) const
{
	for(int card : Hand(team))
		if(view.cards->GetDefensivePlays(card).defensivePlaySubType == DefSubType::NoGainEndDrive)
			return card;
	return kNoCard;
}

int CoachDecisions::GetRunZoneDefenseCount(Direction areaofField) const
{
	return ZoneDefenseCount(areaofField, PlayType::Run);
}

int CoachDecisions::GetPassZoneDefenseCount(Direction areaofField) const
{
	return ZoneDefenseCount(areaofField, PlayType::Pass);
}

int CoachDecisions::ZoneDefenseCount(Direction areaofField, PlayType type) const
{
	const int area = static_cast<int>(areaofField);
	// The sector becomes an index into the helmets, so a direction outside 0 to 2 counts as no
	// helmets.
	if(area < 0 || area > 2)
		return 0;
	int helmets = 0;
	for(int card : Hand(Active()))
	{
		const PlayType defence = view.cards->GetDefensivePlays(card).defensivePlayType;
		// A Maul counts for both types: one with two helmets in the sector adds 2 to the run count
		// and 2 to the pass count.
		if(defence == type || defence == PlayType::Maul)
			helmets += view.cards->GetHelmets(card)[static_cast<std::size_t>(area)];
	}
	return helmets;
}

}  // namespace gridiron
