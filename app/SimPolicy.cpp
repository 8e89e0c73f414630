// SimPolicy.cpp
#include "app/SimPolicy.h"

#include "app/SimCoach.h"
#include "core/DeckCard.h"
#include "table/PlayerHand.h"

#include <charconv>
#include <sstream>
#include <system_error>
#include <utility>

namespace gridiron {

// Turns a policy's text into choices for one side of a simulated match. Parse settles the kind
// once, and the choosing methods then branch on it, falling back to the leftmost card or the
// offered play. Choices that need chance draw from the policy's own generator, whose state is
// saved and restored together with the engine's as lines of text.
std::optional<SimPolicy> SimPolicy::Parse(const std::string &text, std::uint64_t seed, std::string &error)
{
	if(text == "leftmost")
		return SimPolicy(Kind::Leftmost, {}, seed);
	if(text == "random")
		return SimPolicy(Kind::Random, {}, seed);
	if(text == "coach")
		return SimPolicy(Kind::Coach, {}, seed);

	std::vector<int> ids;
	std::stringstream items(text);
	std::string item;
	while(std::getline(items, item, ','))
	{
		int id = 0;
		const char *end = item.data() + item.size();
		// The number must fill the whole item: "12x" stops at the x, " 5" fails on its blank, and
		// a number too large for an int reports an error.
		auto [rest, failure] = std::from_chars(item.data(), end, id);
		if(item.empty() || failure != std::errc() || rest != end || id < 1)
		{
			error =
				"bad policy " + text + ": expected leftmost, random, coach or card ids separated by commas";
			return std::nullopt;
		}
		ids.push_back(id);
	}
	// getline yields no last empty item for "4,7,", so the trailing comma is looked for here.
	// Testing ids first keeps back() from being called on an empty text.
	if(ids.empty() || text.back() == ',')
	{
		error = "bad policy " + text + ": expected leftmost, random, coach or card ids separated by commas";
		return std::nullopt;
	}
	return SimPolicy(Kind::Scripted, std::move(ids), seed);
}

SimPolicy::SimPolicy(Kind kind, std::vector<int> scriptedIds, std::uint64_t seed)
	: kind(kind)
	, scriptedIds(std::move(scriptedIds))
	, random(seed)
{}

DeckCard &SimPolicy::ChooseCard(PlayerHand &hand)
{
	++choices;
	// A coach policy without a match falls through to the leftmost card.
	if(kind == Kind::Coach && control)
		return SimCoach::ChooseCard(*control, hand, random);
	// The upper bound is exclusive and positions start at 1, so five cards draw from Range(1, 6).
	if(kind == Kind::Random)
		return hand.GetCardAtPosition(random.Range(1, hand.GetCardCount() + 1));
	// The list's order decides, not the hand's: with ids 7,3 and both cards in hand, 7 is played.
	// Each choice starts again at the head of the list.
	if(kind == Kind::Scripted)
		for(int id : scriptedIds)
			if(DeckCard *card = hand.GetCardForId(id))
				return *card;
	return hand.GetLeftmostCard();
}

OffensivePlay::PlayDirection SimPolicy::ChooseDirection(
	const std::vector<OffensivePlay::PlayDirection> &available, OffensivePlay::PlayDirection offered)
{
	++choices;
	if(kind != Kind::Random || available.empty())
		return offered;
	return available[static_cast<std::size_t>(random.Range(0, static_cast<int>(available.size())))];
}

int SimPolicy::ChooseOption(int count)
{
	++choices;
	// A single option spends no draw.
	return kind == Kind::Random && count > 1 ? random.Range(0, count) : 0;
}

bool SimPolicy::CallsOffensiveAudible(bool previewLoses)
{
	constexpr int kRandomAudibleOdds = 4;
	return kind == Kind::Random ? random.Range(0, kRandomAudibleOdds) == 0 : previewLoses;
}

std::string SimPolicy::JoinDraws(const std::string &engineDraw, const SimPolicy &p1, const SimPolicy &p2)
{
	// The order here is the one RestoreDraws reads back, and each state must be free of line
	// breaks.
	return engineDraw + "\n" + p1.DrawState() + "\n" + p2.DrawState();
}

bool SimPolicy::RestoreDraws(
	const std::string &draws, engine::SeededRandom &engineDraw, SimPolicy &p1, SimPolicy &p2)
{
	std::istringstream lines(draws);
	std::string engineState;
	std::string p1State;
	std::string p2State;
	// The three lines are read before a state is set, so a text with too few lines changes
	// nothing.
	return std::getline(lines, engineState) && std::getline(lines, p1State) && std::getline(lines, p2State)
		   && engineDraw.SetState(engineState) && p1.SetDrawState(p1State) && p2.SetDrawState(p2State);
}

bool SimPolicy::RestoreEngineDraw(const std::string &draws, engine::SeededRandom &engineDraw)
{
	std::istringstream lines(draws);
	std::string engineState;
	return std::getline(lines, engineState) && engineDraw.SetState(engineState);
}

}  // namespace gridiron
