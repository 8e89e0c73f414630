// CoachDecisionsEvaluation.cpp
// The one-number score of a card that the coach keeps or gives up outside normal play (a
// draft pick, a halftime discard, an injury replacement): an offensive value from its plays
// and a defensive value from its defence, read with the score state only.
#include "ai/CoachDecisions.h"

#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace gridiron {

namespace {

using DefSubType = DefensivePlay::DefensivePlaySubType;
using OffSubType = OffensivePlay::OffensivePlaySubType;
using PlayType = PlayerCard::PlayType;

// One of the records whose total equals the best one (highest or lowest) exactly, each
// equally likely.
AIPlayerEval DrawBestTotal(const std::vector<AIPlayerEval> &evaluations, bool highest, engine::Random &random)
{
	// The list must hold at least one record, as the iterator found below is dereferenced
	// unchecked; both callers return early on an empty row.
	const auto lower = [](const AIPlayerEval &a, const AIPlayerEval &b) { return a.totalEval < b.totalEval; };
	const float best = highest ? std::max_element(evaluations.begin(), evaluations.end(), lower)->totalEval
							   : std::min_element(evaluations.begin(), evaluations.end(), lower)->totalEval;
	// Exact float comparison is enough because best was copied from one of these records. The
	// pointers refer into the caller's list, and the chosen record is copied out on return.
	std::vector<const AIPlayerEval *> tied;
	for(const AIPlayerEval &evaluation : evaluations)
		if(evaluation.totalEval == best)
			tied.push_back(&evaluation);
	// A sole best record is returned without a draw, so the random sequence advances only on real
	// ties.
	if(tied.size() == 1)
		return *tied.front();
	// Relies on Range leaving out its upper bound: three tied records need an index from 0 to 2.
	return *tied[static_cast<std::size_t>(random.Range(0, static_cast<int>(tied.size())))];
}

}  // namespace

AIPlayerEval CoachDecisions::GetCardToDraft(Players team, const Cards &draftPool) const
{
	if(draftPool.empty())
	{
		engine::Log::Write("AI.GetCardToDraft() - the pool holds no card");
		return {};
	}
	return DrawBestTotal(GetPlayerEvaluations(team, draftPool), true, random);
}

// The lowest total is given up: among 40, 22.5 and 22.5, one of the two lower cards is drawn.
AIPlayerEval CoachDecisions::GetCardToDiscard(Players team) const
{
	const Cards &hand = Hand(team);
	if(hand.empty())
	{
		engine::Log::Write("AI.GetCardToDiscard() - the hand holds no card");
		return {};
	}
	return DrawBestTotal(GetPlayerEvaluations(team, hand), false, random);
}

// Records keep the order of the row, one for each entry.
std::vector<AIPlayerEval> CoachDecisions::GetPlayerEvaluations(Players team, const Cards &row) const
{
	std::vector<AIPlayerEval> evaluations;
	evaluations.reserve(row.size());
	for(int card : row)
		evaluations.push_back(GetPlayerEvaluation(team, card));
	return evaluations;
}

AIPlayerEval CoachDecisions::GetPlayerEvaluation(Players team, int cardId) const
{
	AIPlayerEval evaluation;
	evaluation.offensiveEval = GetPlayerOffensiveEvaluation(team, cardId);
	evaluation.defensiveEval = GetPlayerDefensiveEvaluation(team, cardId);
	// Both halves weigh the same, so a strong defence can make up for a poor offence.
	evaluation.totalEval = evaluation.offensiveEval + evaluation.defensiveEval;
	evaluation.cardId = cardId;
	return evaluation;
}

// Plays are folded into one running value in their listed order. The order matters because some
// kinds add to the value while others halve or replace what earlier plays built up.
float CoachDecisions::GetPlayerOffensiveEvaluation(Players team, int cardId) const
{
	// A card with at least two play types starts at 15 instead of 0.
	float value = view.cards->GetOffensivePlayTypes(cardId).size() >= 2 ? AI_K_ACTION_CARD_YARDAGE : 0.f;
	bool first = true;
	for(const OffensivePlay &play : view.cards->GetOffensivePlays(cardId))
	{
		const auto yards = static_cast<float>(play.offensivePlayYardage);
		switch(play.offensivePlaySubType)
		{
		case OffSubType::None:
			// A Maul halves the running value along with its own yards: from a start of 15, a
			// 30-yard Maul gives 22.5, whereas another type gives 45.
			value = play.offensivePlayType == PlayType::Maul ? (value + yards) * 0.5f : value + yards;
			break;
		case OffSubType::Clutch:
			value += yards + 7.5f;
			break;
		case OffSubType::HailMary:
			// Replaces the value gathered so far, even with 0 when the team is not losing; later
			// plays still add to it.
			value = IsTeamLosing(team) ? 25.f : 0.f;
			break;
		case OffSubType::Mojo:
		case OffSubType::Spur:
			// Half the extra yards count only for the card's first play: 10 yards with 10 extra
			// adds 15 in first place and 10 after that.
			value += yards + (first ? static_cast<float>(play.extraYards) * 0.5f : 0.f);
			break;
		case OffSubType::NoHuddle:
			value += yards + 8.f;
			break;
		case OffSubType::QBSneak:
			value += 20.f;
			break;
		case OffSubType::TakeKnee:
			// Also replaces the running value, so when the team is not winning the earlier plays
			// count for nothing.
			value = IsTeamWinning(team) ? 50.f : 0.f;
			break;
		}
		first = false;
	}
	return value;
}

// Each handled result scales with the areas covered, so a defence covering none scores 0.
float CoachDecisions::GetPlayerDefensiveEvaluation(Players team, int cardId) const
{
	const DefensivePlay &defence = view.cards->GetDefensivePlays(cardId);
	const auto areas = static_cast<float>(GetDefensiveAreasCovered(cardId));
	const auto yards = static_cast<float>(defence.defensivePlayYardage);
	switch(defence.defensivePlaySubType)
	{
	case DefSubType::Minus:
		// Two areas at 4 yards score 8, or 12 for a Maul.
		return areas * yards * (defence.defensivePlayType == PlayType::Maul ? 1.5f : 1.f);
	case DefSubType::NoGain:
		return areas * 25.f;
	case DefSubType::NoGainEndDrive:
		return areas * 30.f;
	case DefSubType::Pick6:
	case DefSubType::Scoop6:
		// Worth as much as a turnover while losing and nothing otherwise.
		return IsTeamLosing(team) ? areas * 50.f : 0.f;
	case DefSubType::PickFG:
	case DefSubType::ScoopFG:
	case DefSubType::Turnover:
		return areas * 50.f;
	case DefSubType::Loss:
		// With 10 yards over two areas this gives 70; the safety form below counts the yards twice
		// and gives 90.
		return (yards + 25.f) * areas;
	case DefSubType::LossBigSafety:
		return (2.f * yards + 25.f) * areas;
	case DefSubType::NoGainGoalLine:
		// Two areas score 24, doubled to 48 while the team is winning.
		return areas * 12.f * (IsTeamWinning(team) ? 2.f : 1.f);
	case DefSubType::NoGainPrevent:
		return areas * 12.5f;
	case DefSubType::EndDrive:
	case DefSubType::Fumble:
	case DefSubType::Mojo:
	case DefSubType::NoAudible:
	case DefSubType::NoDef:
	case DefSubType::Pick6AI:
	case DefSubType::Scoop6AI:
	case DefSubType::Strip:
		break;
	}
	// The sub types grouped above have no score: they are logged and add 0, leaving the card's
	// total to its offence.
	engine::Log::Write("AI.GetPlayerDefensiveEvaluation() asked to treat invalid play sub type");
	return 0.f;
}

}  // namespace gridiron
