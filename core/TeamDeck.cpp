// TeamDeck.cpp
#include "core/TeamDeck.h"

#include "core/CardContentNames.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Scheduler.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace gridiron {

namespace {

// The tutorial's San Francisco deck exchanges these two slots.
constexpr int kTutorialSwapA = 0;
// Slots count from 0, so 14 is the fifteenth card, and the exchange needs a count of at least 15.
constexpr int kTutorialSwapB = 14;

const engine::EnumNames<TeamInfo::Teams> &TeamNames()
{
	static const engine::EnumNames<TeamInfo::Teams> names = [] {
		engine::EnumNames<TeamInfo::Teams> list;
		// The bound is inclusive, giving thirteen names for 0 to 12. None must stay the last
		// value, or teams after it get no name here.
		for(int value = 0; value <= static_cast<int>(TeamInfo::Teams::None); ++value)
		{
			auto team = static_cast<TeamInfo::Teams>(value);
			list.emplace_back(std::string(CardContentNames::Name(team)), team);
		}
		return list;
	}();
	return names;
}

const engine::ComponentRegistry::Registration<TeamDeck> kTeamDeckType("TeamDeck", [](auto &type) {
	Deck::DescribeFields(type);
	type.Field("team", &TeamDeck::team, TeamNames());
});

}  // namespace

void TeamDeck::SetTeam(TeamInfo::Teams team, bool startWithOnlyStars, bool tutorial)
{
	// Set before Initialize, which picks its cards by this member.
	this->team = team;
	Initialize(startWithOnlyStars, tutorial);
}

void TeamDeck::Initialize(bool onlyStars, bool tutorial)
{
	// Tested before the old cards are deleted, so a deck without a dictionary throws with its pile
	// still intact.
	if(!playerCardDictionary)
		throw std::logic_error("TeamDeck.Initialize() - " + Name() + " has no player-card dictionary");
	DeleteAllCards();
	engine::Log::Write("Executing TeamDeck.Initialize() team = " + std::string(CardContentNames::Name(team)));
	// Ids are taken to run from 1 to the card count without gaps; GetTeamId throws on a missing
	// one. Adding in this order is what leaves an unshuffled deck in id order.
	for(int id = 1; id <= playerCardDictionary->GetCardCount(); ++id)
		if(playerCardDictionary->GetTeamId(id) == team && (!onlyStars || playerCardDictionary->IsStar(id)))
			AddCard(id, false);
	if(!tutorial)
		Shuffle();
	else if(team == TeamInfo::Teams::SanFrancisco && GetCardCount() > kTutorialSwapB)
		// A deck of stars only may not reach the fifteenth card; its ids then stay in order.
		std::swap(GetCardAt(kTutorialSwapA).cardId, GetCardAt(kTutorialSwapB).cardId);
}

void TeamDeck::Restore()
{
	Deck::Restore();
	int stored = GetEngine().Store().GetInt(Name() + "_Team", static_cast<int>(TeamInfo::Teams::FreeAgents));
	// The range is checked before the cast because stored numbers can be anything: 12 (None) is
	// accepted, while -1 or 13 becomes FreeAgents.
	if(stored < 0 || stored > static_cast<int>(TeamInfo::Teams::None))
	{
		engine::Log::Write("TeamDeck.Restore() - " + Name() + " holds team " + std::to_string(stored)
						   + ", which is no team; FreeAgents is taken");
		stored = static_cast<int>(TeamInfo::Teams::FreeAgents);
	}
	team = static_cast<TeamInfo::Teams>(stored);
}

void TeamDeck::AddSavedKeys(PileKeys &keys) const
{
	// The suffix must match the one Restore reads. The enumeration's number is what gets saved, so
	// renumbering Teams would change the meaning of existing saves.
	keys.Add("_Team", static_cast<int>(team));
}

double TeamDeck::NextUpdateDue() const
{
	// Asks for the next frame only while the badge is stale; otherwise the deck waits for a
	// change, and Update need not run.
	return RoundelOutOfDate() ? engine::Scheduler::kDueNextFrame : engine::Scheduler::kDueOnChange;
}

void TeamDeck::Update(float)
{
	UpdateRoundel();
}

}  // namespace gridiron
