// CoachDecisionsPlay.cpp
// The card to play in normal play and the queries behind it: the matchup preview, score
// state, sector counts, wasted special effects, the best answers to a threat, the best next
// threat, the weakest and strongest defences and the defensive-audible check.
#include "ai/CoachDecisions.h"

#include "core/PlayerCardDictionary.h"
#include "engine/Random.h"

#include <algorithm>
#include <stdexcept>

namespace gridiron {

namespace {

using DefSubType = DefensivePlay::DefensivePlaySubType;
using OffSubType = OffensivePlay::OffensivePlaySubType;
using PlayType = PlayerCard::PlayType;

// Stands for "no card" in arguments and answers. The view's threat card and saved deck top are
// instead tested with > 0, so zero also means none there.
constexpr int kNoCard = -1;
constexpr int kAudiblesPerHalf = 3;

// The result lies between 0 and 3, which is why the searches for a minimum below can start from 4.
int CountAbove0(const std::array<int, 3> &sectors)
{
	return static_cast<int>(std::count_if(sectors.begin(), sectors.end(), [](int n) { return n > 0; }));
}

bool IsPickOrScoop(DefSubType subType)
{
	return subType == DefSubType::Pick6 || subType == DefSubType::PickFG || subType == DefSubType::Scoop6
		   || subType == DefSubType::ScoopFG;
}

// The defences a strong hand keeps for later.
bool IsStrongDefense(DefSubType subType)
{
	switch(subType)
	{
	case DefSubType::NoGain:
	case DefSubType::NoGainEndDrive:
	case DefSubType::Pick6:
	case DefSubType::PickFG:
	case DefSubType::Scoop6:
	case DefSubType::ScoopFG:
	case DefSubType::Turnover:
	case DefSubType::Loss:
	case DefSubType::LossBigSafety:
		return true;
	default:
		return false;
	}
}

// Removes the cards for which `remove` holds, keeping the order of the others.
template <class Predicate>
void RemoveWhere(CoachDecisions::Cards &cards, Predicate remove)
{
	// Keeping the order matters because the pruning methods settle remaining ties by taking the
	// front card.
	cards.erase(std::remove_if(cards.begin(), cards.end(), remove), cards.end());
}

template <class Predicate>
bool AnyOf(const CoachDecisions::Cards &cards, Predicate test)
{
	return std::any_of(cards.begin(), cards.end(), test);
}

}  // namespace

// The rule copies positions, scores and counts out of the view here, so later changes to the view
// would not reach its previews. Its constructor throws if the view has no card dictionary.
CoachDecisions::CoachDecisions(const CoachView &view, engine::Random &random)
	: view(view)
	, random(random)
	, rule(view)
{}

// Chooses in three stages: a card for the situation, then a possible defensive audible that
// overrides it, then the front card of the active hand if nothing was found. The answer's card
// stays kNoCard just when that hand is empty too.
CoachDecisions::Answer CoachDecisions::GetCardToPlay(Players team) const
{
	Answer answer;
	const int threat = view.threatCardId;
	// A threat whose plays are all passes too long for the offence is handled as if no threat were
	// on the table. The audible check further down still looks at it.
	const bool liveThreat = threat > 0 && !AreAllOffensePlaysTooLongPass(threat, Offence());
	if(!liveThreat)
	{
		const CoachView::Side &offence = Side(Offence());
		// With four cards in play and audibles left, a strong defence is preferred to a good next
		// threat. At 15 yards or closer it is a run defence, at 16 or more a pass defence. If none
		// is in hand, the fallback chooses.
		if(offence.inPlayCount == 4 && offence.audibleCount < kAudiblesPerHalf)
		{
			answer.normalPlayReason = Reason::FourthDownDefense;
			answer.cardId =
				offence.fieldPosition <= 15 ? GetStrongestRunDefense(team) : GetStrongestPassDefense(team);
		}
		else if(IsTeamWinning(team))
		{
			answer.normalPlayReason = Reason::DumpWeakDefense;
			answer.cardId = GetSingleWeakestDefensiveCard(team);
		}
		else if(!Hand(team).empty())
		{
			answer.normalPlayReason = Reason::BestOffense;
			answer.cardId = GetBestOffensiveCard(Hand(team), team);
		}
	}
	else
	{
		// The strict pass leaves out cards whose special effects would be wasted. If that leaves
		// nothing, the loose pass admits them again, but still leaves out cards that concede a
		// touchdown.
		Cards list = GetBestDefensiveCards(threat, true);
		if(list.empty())
			list = GetBestDefensiveCards(threat, false);
		if(list.size() == 1)
			answer.cardId = list.front();
		else if(list.size() > 1 && IsTeamWinning(team))
		{
			// When ahead, spend the card that covers the fewest sectors; otherwise choose among
			// the equally good defences by their value as the next threat.
			answer.normalPlayReason = Reason::MostEconomicDefense;
			answer.cardId = PruneBestDefensiveCards(list);
		}
		else if(list.size() > 1)
		{
			answer.normalPlayReason = Reason::BestOffense;
			answer.cardId = GetBestOffensiveCard(list, team);
		}
	}
	if(threat > 0 && view.defensiveAudiblePossible)
	{
		const Answer audible = ShouldPlayDefensiveAudible(answer.cardId, threat);
		if(audible.aiPlayType != AIPlay::AIPlayTypes::NormalPlay)
		{
			// The card now changes meaning: with an audible it is the weak card given up, not the
			// defence that was proposed. It can be kNoCard, in which case the fallback supplies a
			// card and the audible type stays.
			answer.aiPlayType = audible.aiPlayType;
			answer.cardId = audible.cardId;
		}
	}
	const Cards &hand = Hand(Active());
	if(answer.cardId == kNoCard && !hand.empty())
	{
		answer.normalPlayReason = Reason::Fallback;
		answer.cardId = hand.front();
	}
	return answer;
}

// Takes the saved audible freely when no touchdown threatens. Under threat it must stop the
// touchdown, and with a lead of 0 to 7 it must also not be a mismatch. With a lead of 7 a
// mismatched saved card sends the coach to the deck; with 8 it is still used if it prevents the
// score.
AIPlay::AIPlayTypes CoachDecisions::GetLastPlayOfHalfAudible() const
{
	const CoachView::Side &computer = Side(Players::Player2);
	bool useSaved = false;
	if(computer.savedAudibleDeckCount > 0)
	{
		if(!IsPlayerThreateningTD())
			useSaved = true;
		else
		{
			const int lead = computer.score - Side(Players::Player1).score;
			const bool narrowLead = lead >= 0 && lead <= 7;
			useSaved = CheckIfSavedAudiblePreventsTD()
					   && !(narrowLead && CheckIfSavedAudibleIsDefensiveMismatch(Players::Player2));
		}
	}
	return useSaved ? AIPlay::AIPlayTypes::DiscardForSavedAudible
					: AIPlay::AIPlayTypes::DiscardForAudibleFromDeck;
}

// Previews one offensive card against one defensive card, and nearly all the checks in this class
// rest on it. The rule gives the base result, then expected action card yards are added. Field
// position and drive count come from Offence(), whichever team is asking.
PlayResult CoachDecisions::TestMatchup(int offensiveCardId, int defensiveCardId) const
{
	const OffensivePlay &play = rule.GetBestOffensivePlay2(offensiveCardId, defensiveCardId);
	PlayResult result = rule.GetPlayResult(play, defensiveCardId, offensiveCardId);
	const CoachView::Side &offence = Side(Offence());
	// Each bonus retests the score, so a play that falls short on its own can become a touchdown
	// here. The flag is raised but not cleared.
	const auto addActionCard = [&] {
		result.totalGain += AI_K_ACTION_CARD_YARDAGE;
		if(result.totalGain >= offence.fieldPosition)
			result.touchdown = true;
	};
	const bool runOrPass = result.offensivePlay == PlayType::Run || result.offensivePlay == PlayType::Pass;
	// The two bonuses are independent: a mismatched clutch play with three or more cards in play
	// gets the yards twice. The mismatch bonus is limited to runs and passes, while the clutch
	// bonus has no such limit but requires that the play was not stopped for no gain.
	if(result.playMatch == PlayResult::PlayMatch::Mismatch && !result.passTooLong && runOrPass)
		addActionCard();
	if(offence.inPlayCount >= 3 && play.offensivePlaySubType == OffSubType::Clutch && !result.noGain
		&& !result.passTooLong)
		addActionCard();
	return result;
}

bool CoachDecisions::IsTeamWinning(Players team) const
{
	return Side(team).score > Side(GameControl::OtherTeam(team)).score;
}

bool CoachDecisions::IsTeamLosing(Players team) const
{
	return Side(GameControl::OtherTeam(team)).score > Side(team).score;
}

int CoachDecisions::GetDefensiveAreasCovered(int cardId) const
{
	return CountAbove0(view.cards->GetHelmets(cardId));
}

int CoachDecisions::GetOffensiveAreasTheatened(int cardId) const
{
	return CountAbove0(view.cards->GetFootballs(cardId));
}

int CoachDecisions::GetRunDefenseCount(Players team) const
{
	return DefenseCount(team, PlayType::Run);
}

int CoachDecisions::GetPassDefenseCount(Players team) const
{
	return DefenseCount(team, PlayType::Pass);
}

// Counts exact types, so a Maul defence appears in neither the run count nor the pass count.
int CoachDecisions::DefenseCount(Players team, PlayType type) const
{
	const Cards &hand = Hand(team);
	return static_cast<int>(std::count_if(hand.begin(), hand.end(),
		[&](int card) { return view.cards->GetDefensivePlays(card).defensivePlayType == type; }));
}

// Also true for a card with no offensive plays, since all_of holds on an empty list. Such a card
// is therefore no threat.
bool CoachDecisions::AreAllOffensePlaysTooLongPass(int cardId, Players team) const
{
	const std::vector<OffensivePlay> &plays = view.cards->GetOffensivePlays(cardId);
	return std::all_of(plays.begin(), plays.end(),
		[&](const OffensivePlay &play) { return rule.IsPassTooLong(play, team); });
}

bool CoachDecisions::DoesMojoApply(
	const OffensivePlay &offensivePlay, int offensiveCardId, int defensiveCardId) const
{
	if(!offensivePlay.racLastPlayCheck)
		return false;
	// The previous play is read from Player2 whichever team is active, so the answer is about the
	// computer's own drive.
	const PlayType previous = Side(Players::Player2).prevOffensivePlay;
	switch(offensivePlay.racLastPlayType)
	{
	case OffensivePlay::RacLastPlayType::TD:
		// The check of the scoring kind reads whether the human's threat would score against
		// the candidate, as the coach always has.
		if(offensiveCardId == kNoCard || view.gameState == GameControl::GameStates::Overtime)
			return false;
		return TestMatchup(offensiveCardId, defensiveCardId).touchdown;
	// A previous Maul satisfies both the run and the pass condition.
	case OffensivePlay::RacLastPlayType::Run:
		return previous == PlayType::Run || previous == PlayType::Maul;
	case OffensivePlay::RacLastPlayType::Pass:
		return previous == PlayType::Pass || previous == PlayType::Maul;
	case OffensivePlay::RacLastPlayType::None:
		return false;
	}
	return false;
}

// Estimates where the human will stand after the current play and asks whether that is nearer the
// goal than the computer. From 30 with a gain of 12 the human reaches 18, so the effect applies if
// the computer is at 25 but not at 15. Equal positions do not count.
bool CoachDecisions::DoesSpurApply(int offensiveCardId, int defensiveCardId) const
{
	const CoachView::Side &human = Side(Players::Player1);
	int after = human.fieldPosition;
	if(view.gameState == GameControl::GameStates::Overtime)
		after = human.prePlayFieldPosition;
	else if(offensiveCardId != kNoCard)
	{
		const PlayResult preview = TestMatchup(offensiveCardId, defensiveCardId);
		// A touchdown or turnover is taken to put the human back at 45. Otherwise the position
		// cannot fall below 0.
		after =
			preview.touchdown || preview.turnover ? 45 : std::max(human.fieldPosition - preview.totalGain, 0);
	}
	return after < Side(Players::Player2).fieldPosition;
}

// Judges the card as the active team's coming offence, even while it is being considered as a
// defence. One wasted play is enough to reject the whole card.
bool CoachDecisions::WastesOffensiveEffect(int cardId, int currentOffensiveThreatCardId) const
{
	const CoachView::Side &mover = Side(Active());
	for(const OffensivePlay &play : view.cards->GetOffensivePlays(cardId))
	{
		bool wasted = false;
		switch(play.offensivePlaySubType)
		{
		case OffSubType::Clutch:
			wasted = mover.inPlayCount < 2;
			break;
		case OffSubType::HailMary:
			wasted = mover.fieldPosition < 30;
			break;
		case OffSubType::Mojo:
			wasted = !DoesMojoApply(play, currentOffensiveThreatCardId, cardId);
			break;
		// Without a current threat this effect is not counted as wasted.
		case OffSubType::NoHuddle:
			wasted = currentOffensiveThreatCardId != kNoCard
					 && !rule.PlayMismatch(cardId, currentOffensiveThreatCardId);
			break;
		case OffSubType::QBSneak:
			wasted = mover.fieldPosition > 10;
			break;
		case OffSubType::Spur:
			wasted = !DoesSpurApply(currentOffensiveThreatCardId, cardId);
			break;
		// Being level counts as wasted; the mover has to be strictly ahead of the offence.
		case OffSubType::TakeKnee:
			wasted = mover.score <= Side(Offence()).score;
			break;
		case OffSubType::None:
			break;
		}
		if(wasted)
			return true;
	}
	return false;
}

// Returns the cards in the active hand that tie for the smallest previewed gain, in hand order.
// The list is empty when each card concedes a touchdown or, in the strict pass, is filtered out.
CoachDecisions::Cards CoachDecisions::GetBestDefensiveCards(int offensiveCardId, bool restrictive) const
{
	const CoachView::Side &offence = Side(Offence());
	int best = 60;
	Cards list;
	for(int card : Hand(Active()))
	{
		PlayResult preview = TestMatchup(offensiveCardId, card);
		if(restrictive)
		{
			const DefSubType subType = view.cards->GetDefensivePlays(card).defensivePlaySubType;
			// Ending the drive is worth the card when the offence is within 25 yards and has at
			// least three cards in play.
			const bool endDriveTooEarly = subType == DefSubType::NoGainEndDrive
										  && !(offence.fieldPosition <= 25 && offence.inPlayCount > 2);
			// A losing team holds back a six-point return card unless the preview shows it scoring
			// now.
			const bool scoreUnused = (subType == DefSubType::Pick6 || subType == DefSubType::Scoop6)
									 && IsTeamLosing(Active()) && !preview.defTD;
			// Wasting an effect is acceptable while the computer leads, so this filter is then
			// off.
			const bool wastes = !endDriveTooEarly && !scoreUnused
								&& WastesOffensiveEffect(card, offensiveCardId)
								&& !IsTeamWinning(Players::Player2);
			if(endDriveTooEarly || scoreUnused || wastes || AreAllOffensePlaysTooLongPass(card, Active()))
				continue;
		}
		if(preview.touchdown)
			continue;
		// A play held more than 29 yards out counts as stopped, whatever it gains.
		if(offence.fieldPosition - preview.totalGain > 29)
			preview.totalGain = 0;
		// A defensive touchdown beats any yardage, so that card is returned alone and the rest of
		// the hand is not examined.
		if(preview.defTD)
			return {card};
		// After the levelling above, gains of 5 and 12 from 50 both count as 0 and tie. From 35, a
		// gain of 5 leaves 30 and counts as 0, but a gain of 6 leaves 29 and stays 6. Losses are
		// levelled too when the ball stays beyond 29.
		if(preview.totalGain < best)
		{
			list.assign(1, card);
			best = preview.totalGain;
		}
		else if(preview.totalGain == best)
			list.push_back(card);
	}
	return list;
}

// Narrows the candidates by touchdown threat, then run and pass variety, then number of usable
// plays. Each filter runs just when some card passes it, so the list cannot become empty. An empty
// input throws, so callers must check first.
int CoachDecisions::GetBestOffensiveCard(Cards candidateCards, Players team) const
{
	if(candidateCards.empty())
		throw std::logic_error("CoachDecisions.GetBestOffensiveCard() - no candidate");
	const auto threatens = [&](int card) { return DoesCardThreatenTD(card, team); };
	if(AnyOf(candidateCards, threatens))
		RemoveWhere(candidateCards, [&](int card) { return !threatens(card); });
	const auto chameleon = [&](int card) { return IsChamelionOffense(card); };
	if(candidateCards.size() >= 2 && AnyOf(candidateCards, chameleon))
		RemoveWhere(candidateCards, [&](int card) { return !chameleon(card); });
	const auto several = [&](int card) { return GetOffensiveThreatCount(card) > 1; };
	if(candidateCards.size() >= 2 && AnyOf(candidateCards, several))
		RemoveWhere(candidateCards, [&](int card) { return !several(card); });
	// Cards still equal as threats are separated by their defensive worth: the one covering the
	// fewest sectors goes, and better defenders stay in hand.
	if(candidateCards.size() >= 2)
		return PruneBestDefensiveCards(std::move(candidateCards));
	return candidateCards.front();
}

bool CoachDecisions::DoesCardThreatenTD(int cardId, Players team) const
{
	const CoachView::Side &side = Side(team);
	for(const OffensivePlay &play : view.cards->GetOffensivePlays(cardId))
	{
		PlayResult result;
		// Yards are taken for a full match with no defensive card, so no mismatch bonus is
		// expected here. IsPlayerThreateningTD is more pessimistic about the opponent's card.
		result.playMatch = PlayResult::PlayMatch::FullMatch;
		rule.GetOffensivePlayYardage(play, cardId, kNoCard, result);
		if(rule.IsPassTooLong(play, team))
			continue;
		int yards = result.offensiveYards;
		if(play.offensivePlaySubType == OffSubType::Clutch && side.inPlayCount > 2)
			yards += AI_K_ACTION_CARD_YARDAGE;
		if(yards >= side.fieldPosition)
			return true;
	}
	return false;
}

// Needs both a run and a pass within Player2's range. A Maul play counts towards neither.
bool CoachDecisions::IsChamelionOffense(int offensiveCardId) const
{
	bool run = false;
	bool pass = false;
	for(const OffensivePlay &play : view.cards->GetOffensivePlays(offensiveCardId))
	{
		run = run || play.offensivePlayType == PlayType::Run;
		pass =
			pass || (play.offensivePlayType == PlayType::Pass && !rule.IsPassTooLong(play, Players::Player2));
	}
	return run && pass;
}

int CoachDecisions::GetOffensiveThreatCount(int offensiveCardId) const
{
	const std::vector<OffensivePlay> &plays = view.cards->GetOffensivePlays(offensiveCardId);
	return static_cast<int>(std::count_if(plays.begin(), plays.end(),
		[&](const OffensivePlay &play) { return !rule.IsPassTooLong(play, Players::Player2); }));
}

// Keeps the cards with the lowest sector count, then drops the strong ones where it can. Coverage
// of 2, 1 and 1 leaves the last two cards. A non-empty list yields a real card.
int CoachDecisions::PruneBestDefensiveCards(Cards defensiveCards) const
{
	int fewest = 4;
	for(int card : defensiveCards)
		fewest = std::min(fewest, GetDefensiveAreasCovered(card));
	RemoveWhere(defensiveCards, [&](int card) { return GetDefensiveAreasCovered(card) > fewest; });
	DeleteStrongDefenseCardsFromList(defensiveCards);
	return defensiveCards.empty() ? kNoCard : defensiveCards.front();
}

// Dropping a card from the list saves it for later. Both passes run just when a card of the other
// kind remains, so a list of strong cards alone is left as it is and the result is not emptied.
void CoachDecisions::DeleteStrongDefenseCardsFromList(Cards &cardList) const
{
	if(cardList.size() <= 1)
		return;
	const auto subType = [this](
							 int card) { return view.cards->GetDefensivePlays(card).defensivePlaySubType; };
	if(IsTeamLosing(Active()) && AnyOf(cardList, [&](int card) { return !IsPickOrScoop(subType(card)); }))
		RemoveWhere(cardList, [&](int card) { return IsPickOrScoop(subType(card)); });
	if(cardList.size() >= 2 && AnyOf(cardList, [&](int card) { return !IsStrongDefense(subType(card)); }))
		RemoveWhere(cardList, [&](int card) { return IsStrongDefense(subType(card)); });
}

// Collects the cards that are cheapest to give up. With three run defences and one pass defence,
// just the runs are considered; with equal counts all types are, which is the one case where a
// Maul card gets as far as the exclusions below.
CoachDecisions::Cards CoachDecisions::GetWeakestDefenseCards(Players team) const
{
	const int runs = GetRunDefenseCount(team);
	const int passes = GetPassDefenseCount(team);
	const bool losing = IsTeamLosing(team);
	int least = 4;
	Cards list;
	for(int card : Hand(team))
	{
		const DefensivePlay &defence = view.cards->GetDefensivePlays(card);
		if((runs > passes && defence.defensivePlayType != PlayType::Run)
			|| (passes > runs && defence.defensivePlayType != PlayType::Pass))
			continue;
		const DefSubType subType = defence.defensivePlaySubType;
		const std::vector<OffensivePlay> &plays = view.cards->GetOffensivePlays(card);
		// Looks at the card's first offensive play alone.
		const bool noHuddle = !plays.empty() && plays.front().offensivePlaySubType == OffSubType::NoHuddle;
		// These cards are too valuable to dump, even if nothing else is left. The list can then be
		// empty, and GetSingleWeakestDefensiveCard answers kNoCard. Big defensive plays are
		// protected just while the team is losing.
		if(defence.defensivePlayType == PlayType::Maul || subType == DefSubType::LossBigSafety
			|| IsPickOrScoop(subType) || subType == DefSubType::Turnover || noHuddle
			|| (losing && rule.IsBigDefensivePlay(subType)))
			continue;
		const int sectors = GetDefensiveAreasCovered(card);
		if(sectors < least)
		{
			list.assign(1, card);
			least = sectors;
		}
		else if(sectors == least)
			list.push_back(card);
	}
	return list;
}

int CoachDecisions::GetSingleWeakestDefensiveCard(Players team) const
{
	Cards list = GetWeakestDefenseCards(team);
	if(list.empty())
		return kNoCard;
	if(list.size() == 1)
		return list.front();
	return PruneWeakestDefenseCards(std::move(list));
}

int CoachDecisions::PruneWeakestDefenseCards(Cards defensiveCards) const
{
	DeleteStrongDefenseCardsFromList(defensiveCards);
	return defensiveCards.empty() ? kNoCard : defensiveCards.front();
}

int CoachDecisions::GetStrongestPassDefense(Players team) const
{
	return StrongestDefense(team, PlayType::Pass);
}

int CoachDecisions::GetStrongestRunDefense(Players team) const
{
	return StrongestDefense(team, PlayType::Run);
}

// A Maul defence qualifies for either type. The first card with the highest coverage wins, except
// that a later drive-ending card takes a tie. As the search starts from 0, a card covering no
// sector can be chosen just when it is a drive-ending one.
int CoachDecisions::StrongestDefense(Players team, PlayType type) const
{
	int most = 0;
	int answer = kNoCard;
	for(int card : Hand(team))
	{
		const DefensivePlay &defence = view.cards->GetDefensivePlays(card);
		if(defence.defensivePlayType != type && defence.defensivePlayType != PlayType::Maul)
			continue;
		const int sectors = GetDefensiveAreasCovered(card);
		if(sectors > most || (sectors == most && defence.defensivePlaySubType == DefSubType::NoGainEndDrive))
		{
			answer = card;
			most = sectors;
		}
	}
	return answer;
}

bool CoachDecisions::IsPlayerThreateningTD() const
{
	const int threat = view.threatCardId;
	if(threat <= 0)
		return false;
	const CoachView::Side &offence = Side(Offence());
	for(const OffensivePlay &play : view.cards->GetOffensivePlays(threat))
	{
		if(rule.IsPassTooLong(play, Offence()))
			continue;
		PlayResult result;
		// Takes the threat at its best, as a mismatch with no defence chosen yet, so the result
		// warns of what could happen rather than what the proposed defence would allow.
		result.playMatch = PlayResult::PlayMatch::Mismatch;
		rule.GetOffensivePlayYardage(play, threat, kNoCard, result);
		// The action card's yards are expected of every play, matched or not.
		int yards = result.offensiveYards + AI_K_ACTION_CARD_YARDAGE;
		if(play.offensivePlaySubType == OffSubType::Clutch && offence.inPlayCount > 2)
			yards += AI_K_ACTION_CARD_YARDAGE;
		if(yards >= offence.fieldPosition)
			return true;
	}
	return false;
}

// Handles two cases. If a touchdown threatens and the proposed card does not stop it, an audible
// must prevent the score. Otherwise a missing or mismatched card may be replaced while audibles
// are plentiful. NormalPlay in the answer means no audible, and its card is then to be ignored.
CoachDecisions::Answer CoachDecisions::ShouldPlayDefensiveAudible(
	int proposedDefensiveCardId, int offensiveCardId) const
{
	const bool threatened = IsPlayerThreateningTD();
	const bool proposed = proposedDefensiveCardId != kNoCard;
	PlayResult preview;
	if(proposed)
		preview = TestMatchup(offensiveCardId, proposedDefensiveCardId);
	const bool stops = threatened && proposed && !preview.touchdown;
	const bool weak = !proposed || preview.playMatch == PlayResult::PlayMatch::Mismatch;
	const CoachView::Side &mover = Side(Active());
	const int used = mover.audibleCount;
	const int handSize = static_cast<int>(mover.hand.size());
	const bool savedInRow = !mover.savedAudibleRow.empty();

	Answer answer;
	// An unstopped threat justifies an audible late in the drive, with fewer than four cards in
	// hand, or when none has been used yet. Once this branch is entered, the one below is not
	// tried, even if no audible is found.
	if(threatened && !stops && (Side(Offence()).inPlayCount > 2 || handSize < 4 || used == 0))
	{
		// Without a saved audible in its row the coach plays on, even when a deck card would
		// stop the touchdown.
		if(savedInRow && CheckIfSavedAudiblePreventsTD())
			answer.aiPlayType = AIPlay::AIPlayTypes::DiscardForSavedAudible;
		else if(savedInRow && CheckIfCardInDeckPreventsTD())
			answer.aiPlayType = AIPlay::AIPlayTypes::DiscardForAudibleFromDeck;
	}
	else if(weak && kAudiblesPerHalf - used >= handSize)
	{
		if(savedInRow && !CheckIfCardIsMismatch(mover.savedAudibleRow.front(), offensiveCardId))
			answer.aiPlayType = AIPlay::AIPlayTypes::DiscardForSavedAudible;
		else if(CheckIfCardInDeckIsDefensiveMismatch(offensiveCardId))
			answer.aiPlayType = AIPlay::AIPlayTypes::DiscardForAudibleFromDeck;
	}
	// The card named here is the one discarded for the audible, so the least useful defence is
	// chosen.
	if(answer.aiPlayType != AIPlay::AIPlayTypes::NormalPlay)
		answer.cardId = GetSingleWeakestDefensiveCard(Active());
	return answer;
}

bool CoachDecisions::CheckIfCardIsMismatch(int defensiveCardId, int offensiveCardId) const
{
	return TestMatchup(offensiveCardId, defensiveCardId).playMatch == PlayResult::PlayMatch::Mismatch;
}

bool CoachDecisions::CheckIfCardPreventsTD(int defensiveCardId, int offensiveCardId) const
{
	return !TestMatchup(offensiveCardId, defensiveCardId).touchdown;
}

// With no saved card this answers true, so callers must first make sure one exists. The mismatch
// check below answers false in that case.
bool CoachDecisions::CheckIfSavedAudiblePreventsTD() const
{
	const int saved = SavedAudible(Active());
	return saved == kNoCard || CheckIfCardPreventsTD(saved, view.threatCardId);
}

bool CoachDecisions::CheckIfSavedAudibleIsDefensiveMismatch(Players team) const
{
	const int saved = SavedAudible(team);
	return saved != kNoCard && CheckIfCardIsMismatch(saved, view.threatCardId);
}

bool CoachDecisions::CheckIfCardInDeckPreventsTD() const
{
	const Cards &deck = Side(Active()).teamDeck;
	return AnyOf(deck, [&](int card) { return CheckIfCardPreventsTD(card, view.threatCardId); });
}

bool CoachDecisions::CheckIfCardInDeckIsDefensiveMismatch(int offensiveCardId) const
{
	const Cards &deck = Side(Active()).teamDeck;
	return AnyOf(deck, [&](int card) { return CheckIfCardIsMismatch(card, offensiveCardId); });
}

// The card in the row takes precedence over the top of the saved deck. SavedAudibleInRow ignores
// that deck, so the two can differ when the row is empty.
int CoachDecisions::SavedAudible(Players team) const
{
	const CoachView::Side &side = Side(team);
	if(!side.savedAudibleRow.empty())
		return side.savedAudibleRow.front();
	return side.savedAudibleDeckTop > 0 ? side.savedAudibleDeckTop : kNoCard;
}

int CoachDecisions::SavedAudibleInRow(Players team) const
{
	const CoachView::Side &side = Side(team);
	return side.savedAudibleRow.empty() ? kNoCard : side.savedAudibleRow.front();
}

// The list must not be empty, and the upper bound passed to Range has to be exclusive for the
// index to stay inside it.
int CoachDecisions::Draw(const Cards &cards) const
{
	return cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(cards.size())))];
}

}  // namespace gridiron
