// CoachPosition.h
// A match position for the coach's decisions, built without a table: fixture cards described
// by the values a rule reads, and the coach view around them. By default the coach (Player2)
// is to move and defends against the human (Player1) in normal play of the first half of a
// game against the computer, both sides at 45 yards, level at 0, one card in each drive.
#pragma once

#include "ai/CoachDecisions.h"
#include "ai/CoachView.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ScriptedRandom.h"
#include "tests/core/PlayRuleFixture.h"

#include <string>
#include <vector>

namespace gridiron::test {

// A fixture card: a 5-yard Run up the middle with one football there, and a no-gain Run
// defence with one helmet in the middle, unless told otherwise.
struct CardSpec {
	std::vector<OffensivePlay> plays = {Play(PlayType::Run, Direction::Middle, 5)};
	Sectors footballs = {0, 1, 0};
	DefensivePlay defence = Defence(PlayType::Run, DefSubType::NoGain);
	Sectors helmets = {0, 1, 0};
	int kicking = 0;  // the field-goal rating
};

class CoachPosition {
public:
	CoachPosition()
	{
		view.cards = &dictionary;
		view.activeTeam = Players::Player2;
		view.defensiveAudiblePossible = true;
		for(CoachView::Side &side : view.sides)
			side.inPlayCount = 1;
	}
	// The view points at the position's own dictionary.
	CoachPosition(const CoachPosition &) = delete;
	CoachPosition &operator=(const CoachPosition &) = delete;

	// A new card with the next id (from 1).
	int Add(const CardSpec &spec)
	{
		const int id = dictionary.GetCardCount() + 1;
		PlayerCard card = MakeCard(id, spec.helmets, spec.footballs, spec.plays, spec.defence);
		card.fieldGoalAttemptNum = spec.kicking;
		dictionary.AddCard(CardDictionary::GetCardKey(id), card);
		return id;
	}
	// New cards, each dealt into the side's hand in order; their ids.
	std::vector<int> Deal(Players player, const std::vector<CardSpec> &specs)
	{
		std::vector<int> ids;
		for(const CardSpec &spec : specs)
		{
			ids.push_back(Add(spec));
			Side(player).hand.push_back(ids.back());
		}
		return ids;
	}

	CoachView::Side &Side(Players player) { return view.Of(player); }
	CoachView::Side &Coach() { return view.Of(Players::Player2); }
	CoachView::Side &Human() { return view.Of(Players::Player1); }
	// The coach answers a threat: the threat is the human's card.
	void Threat(int cardId) { view.threatCardId = cardId; }
	void Score(int coach, int human)
	{
		Coach().score = coach;
		Human().score = human;
	}

	// The decisions over the position as it now stands, with the scripted draws.
	CoachDecisions Decide() { return CoachDecisions(view, random); }

	PlayerCardDictionary dictionary;
	CoachView view;
	engine::ScriptedRandom random{std::vector<int>{}};
};

}  // namespace gridiron::test
