// CardContentChecker.cpp
#include "core/CardContentChecker.h"

#include "core/CardContentLoader.h"
#include "core/CardContentNames.h"
#include "core/PlayRule.h"
#include "core/QuicksimDeal.h"
#include "core/TeamInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace gridiron {

namespace {

using PlayType = PlayerCardPlayType;
using Direction = OffensivePlay::PlayDirection;
using OffSub = OffensivePlay::OffensivePlaySubType;
using DefSub = DefensivePlay::DefensivePlaySubType;
using Teams = TeamInfo::Teams;
using Penalty = ActionCard::PenaltyType;

// Tests the card content against the rules of the game and the script of the practice match, and
// collects each violation as one line of text instead of stopping at the first. The rule half
// judges single cards, then teams, then the action deck as a whole; the practice half looks cards
// up by id through an index and holds them to tables of fixed expectations. Helpers append to a
// shared list of messages, and each half puts the file name in front before returning. A separate
// summary counts the same content without judging it.
constexpr int kTeamDeckSize = 15;
constexpr int kMinStars = 4;
constexpr int kMinSolitaireCards = 11;
// Equals the number of ids from 61 to 95, which CheckTeamLayout requires to be free agents. The
// two must change together, or no content could satisfy both.
constexpr int kFreeAgentCount = 35;
constexpr int kActionDeckSize = 30;
constexpr int kMaxFgCheck = 7;
constexpr int kMinBlocked = 2;
constexpr int kMaxBlocked = 4;
constexpr int kMinBonusYards = 5;

// The field a message is about, as its last words; several fields as "a, b".
std::string Field(std::string_view names)
{
	std::string text = names.find(',') == std::string_view::npos ? " (field " : " (fields ";
	for(bool first = true; !names.empty(); first = false)
	{
		// Names are split at a comma followed by a space. "defensivePlays, helmets" becomes
		// (fields "defensivePlays", "helmets"); without the space, both names would end up inside
		// one pair of quotes.
		const std::size_t comma = names.find(", ");
		text += (first ? "\"" : ", \"") + std::string(names.substr(0, comma)) + "\"";
		// After the last name the view becomes empty, which ends the loop.
		names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 2);
	}
	return text + ")";
}

// Each message with the file it concerns in front: the action cards' file for the action
// cards and the action deck, the player cards' file for everything else.
std::vector<std::string> InFiles(std::vector<std::string> messages)
{
	for(std::string &message : messages)
	{
		// The file is chosen by the opening words of the message, so these are part of the
		// contract with the checks. An action-card message that opened in another way would be
		// filed under the player cards.
		const bool action = message.starts_with("ActionCard") || message.starts_with("Action deck");
		std::string file(action ? CardContentLoader::kActionCardsFile : CardContentLoader::kPlayerCardsFile);
		message.insert(0, file.append(": "));
	}
	return messages;
}

std::string PlayerLabel(int cardId)
{
	return "PlayerCard " + std::to_string(cardId);
}

std::string ActionLabel(int cardId)
{
	// InFiles recognises this opening word, so rewording it here would send the message to the
	// wrong file.
	return "ActionCard " + std::to_string(cardId);
}

std::string IdList(const std::vector<int> &ids)
{
	std::string text;
	for(int id : ids)
		text += (text.empty() ? "" : ", ") + std::to_string(id);
	// An empty list reads "none", so a message still ends sensibly when a team has no cards or no
	// star was found.
	return text.empty() ? "none" : text;
}

std::string Fixed(double value)
{
	char buffer[32];
	// Rounds for display only; the limits are tested on the unrounded value. An average of 18.04
	// is thus above 18 and yet prints as 18.0.
	std::snprintf(buffer, sizeof(buffer), "%.1f", value);
	return buffer;
}

bool IsPlayType(PlayType type)
{
	// A play left without a type fails here, which is how the callers find records that lack one.
	return type == PlayType::Run || type == PlayType::Pass || type == PlayType::Maul;
}

// The defensive subtypes that the play rule carries out; the others raise an error.
bool IsSupported(DefSub subtype)
{
	switch(subtype)
	{
	case DefSub::Minus:
	case DefSub::NoGain:
	case DefSub::NoGainEndDrive:
	case DefSub::Pick6:
	case DefSub::Pick6AI:
	case DefSub::PickFG:
	case DefSub::Scoop6AI:
	case DefSub::Scoop6:
	case DefSub::ScoopFG:
	case DefSub::Turnover:
	case DefSub::Loss:
	case DefSub::NoGainGoalLine:
	case DefSub::NoGainPrevent:
		return true;
	// A subtype new to the enumeration lands here and is reported on every card that uses it,
	// until it is listed above. List it together with its handling in the play rule.
	default:
		return false;
	}
}

bool IsCardTeam(Teams team)
{
	// The league teams come from TeamInfo, so a change of the league is followed here. FreeAgents
	// and Solitaire are added by hand because they own cards without being matched against the
	// league list.
	auto league = TeamInfo::GetActiveTeams();
	return team == Teams::FreeAgents || team == Teams::Solitaire
		   || std::find(league.begin(), league.end(), team) != league.end();
}

template <typename CardType>
void CheckIds(const std::vector<CardType> &cards, const char *kind, std::vector<std::string> &violations)
{
	// Compares each id with its position, not with its neighbour. Ids 1, 2, 4, 5 therefore report
	// both the third and the fourth record, and a repeated id, as in 1, 2, 2, shows up as a wrong
	// third record. One lost record can cause a long run of messages, of which the first points to
	// the gap.
	for(std::size_t i = 0; i < cards.size(); ++i)
	{
		int expected = static_cast<int>(i) + 1;
		if(cards[i].cardId != expected)
			violations.push_back(std::string(kind) + " " + std::to_string(cards[i].cardId) + ": record "
								 + std::to_string(expected) + " holds card id "
								 + std::to_string(cards[i].cardId) + " where id " + std::to_string(expected)
								 + " belongs; ids run from 1 in record order without gaps" + Field("cardId"));
	}
}

void CheckPlayerCard(const PlayerCard &card, std::vector<std::string> &violations)
{
	// Tests one card on its own and reports each broken rule separately, so a single card can add
	// several messages. Counts across cards belong to CheckTeams.
	std::string label = PlayerLabel(card.cardId);
	auto fail = [&](const std::string &message) { violations.push_back(label + ": " + message); };

	// The helmets and footballs are counts of a bounded range, which the loader holds them to.
	if(card.offensivePlays.empty())
		fail("has no offensive play" + Field("offensivePlays"));
	// A card with too many plays is still examined play by play below, so faults in the surplus
	// plays are reported too.
	if(card.offensivePlays.size() > 3)
		fail("has " + std::to_string(card.offensivePlays.size()) + " offensive plays; at most 3"
			 + Field("offensivePlays"));
	std::set<Direction> directions;
	for(const OffensivePlay &play : card.offensivePlays)
	{
		std::string where =
			"offensive play to the " + std::string(CardContentNames::Name(play.playDirection));
		// A play of zero or negative yards is allowed: it loses ground.
		if(!directions.insert(play.playDirection).second)
			fail("two offensive plays to the " + std::string(CardContentNames::Name(play.playDirection))
				 + Field("playDirection"));
		if(!IsPlayType(play.offensivePlayType))
			fail(where + " has no play type (Run, Pass or Maul)" + Field("offensivePlayType"));
		// Mojo needs its flag, a condition other than None and positive extra yards, and lacking
		// one of them is enough to fail. Spur, tested next, needs just the extra yards.
		if(play.offensivePlaySubType == OffSub::Mojo
			&& (!play.racLastPlayCheck || play.racLastPlayType == OffensivePlay::RacLastPlayType::None
				|| play.extraYards <= 0))
			fail(where
				 + " is a Mojo play without its condition (racLastPlayCheck, racLastPlayType) and extraYards"
				 + Field("offensivePlaySubType"));
		if(play.offensivePlaySubType == OffSub::Spur && play.extraYards <= 0)
			fail(where + " is a Spur play without extraYards" + Field("extraYards"));
	}

	const DefensivePlay &defence = card.defensivePlays;
	if(!IsPlayType(defence.defensivePlayType))
		fail("defensive play has no play type (Run, Pass or Maul)" + Field("defensivePlayType"));
	if(!IsSupported(defence.defensivePlaySubType))
		fail("defensive subtype " + std::string(CardContentNames::Name(defence.defensivePlaySubType))
			 + " is not supported; the play rule raises an error on it" + Field("defensivePlaySubType"));
	// A defence takes yards away: a Loss of 10 sets the offence back 10, by a yardage of 10.
	if(defence.defensivePlayYardage < 0)
		fail("defensive play has negative yardage" + Field("defensivePlayYardage"));
	// Minus and Loss work by their yardage, so zero is refused here although the test above lets
	// it pass. A Loss of -5 breaks both rules and gives two messages.
	if((defence.defensivePlaySubType == DefSub::Minus || defence.defensivePlaySubType == DefSub::Loss)
		&& defence.defensivePlayYardage <= 0)
		fail("a " + std::string(CardContentNames::Name(defence.defensivePlaySubType))
			 + " defence needs a yardage above 0" + Field("defensivePlayYardage"));

	if(!IsCardTeam(card.teamId))
		fail("team " + std::string(CardContentNames::Name(card.teamId))
			 + " is none of the ten league teams, FreeAgents or Solitaire" + Field("teamId"));
}

void CheckTeams(const std::vector<PlayerCard> &cards, std::vector<std::string> &violations)
{
	// Ids are kept instead of plain counts so that the messages can list which cards a team has,
	// which shows the card that was given to the wrong team.
	std::map<Teams, std::vector<int>> members;
	std::map<Teams, std::vector<int>> stars;
	for(const PlayerCard &card : cards)
	{
		members[card.teamId].push_back(card.cardId);
		if(card.star)
			stars[card.teamId].push_back(card.cardId);
	}
	// The loop runs over the league and not over the map, so a team without a single card is also
	// judged. The index operator then creates an empty list, and the message says 0 cards and
	// "none".
	for(Teams team : TeamInfo::GetActiveTeams())
	{
		std::string label = "Team " + std::string(CardContentNames::Name(team));
		const std::vector<int> &ids = members[team];
		if(static_cast<int>(ids.size()) != kTeamDeckSize)
			violations.push_back(label + ": " + std::to_string(ids.size()) + " cards where a team deck holds "
								 + std::to_string(kTeamDeckSize) + ": cards " + IdList(ids)
								 + Field("teamId"));
		// Stars have a lower limit alone, while the size of the deck above must match exactly: 14
		// and 16 cards both fail, but 6 stars pass.
		if(static_cast<int>(stars[team].size()) < kMinStars)
			violations.push_back(label + ": " + std::to_string(stars[team].size()) + " stars where at least "
								 + std::to_string(kMinStars) + " are needed: stars " + IdList(stars[team])
								 + Field("star"));
	}
	// The solitaire deck may be larger than its minimum; the free agents below must match their
	// number exactly.
	if(static_cast<int>(members[Teams::Solitaire].size()) < kMinSolitaireCards)
		violations.push_back("Team Solitaire: " + std::to_string(members[Teams::Solitaire].size())
							 + " cards where the solitaire deck needs at least "
							 + std::to_string(kMinSolitaireCards) + ": cards "
							 + IdList(members[Teams::Solitaire]) + Field("teamId"));
	if(static_cast<int>(members[Teams::FreeAgents].size()) != kFreeAgentCount)
		violations.push_back("Team FreeAgents: " + std::to_string(members[Teams::FreeAgents].size())
							 + " cards where the game holds " + std::to_string(kFreeAgentCount)
							 + " free agents: cards " + IdList(members[Teams::FreeAgents]) + Field("teamId"));
}

bool IsAutomaticTouchdown(int yards)
{
	// The limit is inclusive and is shared by the deck rules, their message and the summary, so
	// all of them leave out the same bonuses.
	return yards >= CardContentChecker::kAutomaticTouchdownYards;
}

void CheckActionCards(const std::vector<ActionCard> &cards, std::vector<std::string> &violations)
{
	// One pass over the cards reports faults of single cards and gathers the totals; the rules
	// about the whole deck follow once the totals are complete.
	CheckIds(cards, "ActionCard", violations);
	if(static_cast<int>(cards.size()) != kActionDeckSize)
		violations.push_back("Action deck: " + std::to_string(cards.size()) + " cards where it holds "
							 + std::to_string(kActionDeckSize));

	std::vector<int> blocked;
	int offence = 0;
	int defence = 0;
	bool touchdown = false;
	int runAbovePass = 0;
	double runSum = 0;
	double passSum = 0;
	int runCount = 0;
	int passCount = 0;
	for(const ActionCard &card : cards)
	{
		std::string label = ActionLabel(card.cardId);
		if(card.fgCheck < 0 || card.fgCheck > kMaxFgCheck)
			violations.push_back(label + ": fgCheck " + std::to_string(card.fgCheck) + " is outside 0 to "
								 + std::to_string(kMaxFgCheck) + Field("fgCheck"));
		// Exactly 0 means blocked. A negative value has been reported as out of range above and is
		// not counted as a block.
		if(card.fgCheck == 0)
			blocked.push_back(card.cardId);
		if(card.penaltyType == Penalty::Offense)
			++offence;
		else if(card.penaltyType == Penalty::Defense)
			++defence;
		if(card.runYards < kMinBonusYards)
			violations.push_back(label + ": run bonus " + std::to_string(card.runYards) + " is below "
								 + std::to_string(kMinBonusYards) + Field("runYards"));
		if(card.passYards < kMinBonusYards)
			violations.push_back(label + ": pass bonus " + std::to_string(card.passYards) + " is below "
								 + std::to_string(kMinBonusYards) + Field("passYards"));
		// One touchdown on either the run or the pass side is enough for the whole deck.
		touchdown = touchdown || IsAutomaticTouchdown(card.runYards) || IsAutomaticTouchdown(card.passYards);
		// Ties do not count as run above pass. Touchdown bonuses do take part in this comparison,
		// although they are left out of the sums below.
		if(card.runYards > card.passYards)
			++runAbovePass;
		// Automatic touchdowns are left out because a few very large values would lift the average
		// past its limits. Run and pass are judged separately, so a card with a touchdown run
		// still adds its ordinary pass bonus, and the two counts can differ.
		if(!IsAutomaticTouchdown(card.runYards))
		{
			runSum += card.runYards;
			++runCount;
		}
		if(!IsAutomaticTouchdown(card.passYards))
		{
			passSum += card.passYards;
			++passCount;
		}
	}
	// An empty deck has already been reported for its size. Going on would add messages about
	// blocks, touchdowns and averages that all have the same cause.
	if(cards.empty())
		return;

	// The shares below use the real number of cards, so a deck of the wrong size is still judged
	// by its proportions.
	int size = static_cast<int>(cards.size());
	if(static_cast<int>(blocked.size()) < kMinBlocked || static_cast<int>(blocked.size()) > kMaxBlocked)
		violations.push_back("Action deck: " + std::to_string(blocked.size())
							 + " blocked cards (fgCheck 0) where " + std::to_string(kMinBlocked) + " to "
							 + std::to_string(kMaxBlocked) + " belong: cards " + IdList(blocked)
							 + Field("fgCheck"));
	int penalties = offence + defence;
	// Whole-number arithmetic keeps the limits exact and inclusive. With 30 cards the product must
	// lie between 90 and 150, so 9 to 15 penalties pass and 8 or 16 fail.
	if(penalties * 10 < size * 3 || penalties * 10 > size * 5)
		violations.push_back("Action deck: " + std::to_string(penalties) + " penalties of "
							 + std::to_string(size) + " cards where about 40% (30% to 50%) belong"
							 + Field("penaltyType"));
	// A split of 7 to 5 passes; 8 to 5 fails.
	if(std::abs(offence - defence) > 2)
		violations.push_back(
			"Action deck: " + std::to_string(offence) + " offensive and " + std::to_string(defence)
			+ " defensive penalties; they should be about equal (at most 2 apart)" + Field("penaltyType"));
	if(!touchdown)
		violations.push_back("Action deck: no card gives an automatic touchdown (a bonus of "
							 + std::to_string(CardContentChecker::kAutomaticTouchdownYards) + " or more)"
							 + Field("runYards"));
	// If every bonus on one side is a touchdown, its count is 0; the average then becomes 0
	// instead of a division by zero.
	double runAverage = runCount ? runSum / runCount : 0;
	double passAverage = passCount ? passSum / passCount : 0;
	// The mean is taken over single bonuses, not over the two averages. Run bonuses of 280 over 28
	// cards and pass bonuses of 450 over 30 give 730 / 58, about 12.6, and not the 12.5 halfway
	// between 10 and 15.
	double average = (runCount + passCount) ? (runSum + passSum) / (runCount + passCount) : 0;
	if(average < 12 || average > 18)
		violations.push_back("Action deck: average bonus " + Fixed(average)
							 + " yards where about 15 (12 to 18) belong" + Field("runYards"));
	// Both sides can lie near the wanted mean together and still be far apart: averages of 13 and
	// 17 pass the test above and fail this one.
	if(std::abs(runAverage - passAverage) > 3)
		violations.push_back("Action deck: average run bonus " + Fixed(runAverage) + " and pass bonus "
							 + Fixed(passAverage) + " should be of similar size (at most 3 apart)"
							 + Field("runYards"));
	// Multiplying by 20 turns 35% and 65% into the whole factors 7 and 13. With 30 cards the count
	// must lie between 10.5 and 19.5, which means 11 to 19.
	if(runAbovePass * 20 < size * 7 || runAbovePass * 20 > size * 13)
		violations.push_back("Action deck: run above pass on " + std::to_string(runAbovePass) + " of "
							 + std::to_string(size) + " cards where about half (35% to 65%) belong"
							 + Field("runYards"));
}

// ---------------------------------------------------------------- the practice match

// Looks cards up by id without trusting the record order (the id rule reports that).
class CardIndex {
public:
	// The index holds pointers into the content, so the content must outlive it and its lists must
	// not change meanwhile. When an id occurs twice, emplace keeps the first record, and the
	// practice rules judge that one.
	explicit CardIndex(const CardContent &content)
	{
		for(const PlayerCard &card : content.playerCards)
			players.emplace(card.cardId, &card);
		for(const ActionCard &card : content.actionCards)
			actions.emplace(card.cardId, &card);
	}

	const PlayerCard *Player(int id) const
	{
		auto it = players.find(id);
		// Null means that no record has this id. Callers must decide what that means: the rule
		// tables count it as a failure, while the checks of hands and marks skip the card.
		return it == players.end() ? nullptr : it->second;
	}

	const ActionCard *Action(int id) const
	{
		auto it = actions.find(id);
		return it == actions.end() ? nullptr : it->second;
	}

private:
	std::map<int, const PlayerCard *> players;
	std::map<int, const ActionCard *> actions;
};

// A rule of one card: the fields it reads ("defensivePlays, helmets"), what it asks for and
// the test.
struct PlayerRule {
	int cardId;
	// Passed to Field, so several names need a comma and a space between them.
	const char *fields;
	// Completes the sentence "must have ...", so it is worded as a noun phrase without a full
	// stop.
	const char *requirement;
	std::function<bool(const PlayerCard &)> holds;
};

struct ActionRule {
	int cardId;
	const char *fields;
	const char *requirement;
	// Takes the index as well, because some action cards must fit the values of a player card,
	// such as the bonus that goes with card 28's first play.
	std::function<bool(const ActionCard &, const CardIndex &)> holds;
};

bool HasPlay(const PlayerCard &card, PlayType type, Direction direction, int yards)
{
	return std::any_of(
		card.offensivePlays.begin(), card.offensivePlays.end(), [&](const OffensivePlay &play) {
			// All three values must match in the same play; a 15-yard pass to the left and a run
			// up the middle do not add up to a 15-yard pass up the middle. The subtype is not
			// looked at.
			return play.offensivePlayType == type && play.playDirection == direction
				   && play.offensivePlayYardage == yards;
		});
}

bool HasPlayOf(const PlayerCard &card, PlayType type, int yards)
{
	// Used where the script needs the type and the yards but the direction does not matter.
	return std::any_of(
		card.offensivePlays.begin(), card.offensivePlays.end(), [&](const OffensivePlay &play) {
			return play.offensivePlayType == type && play.offensivePlayYardage == yards;
		});
}

bool HasSubType(const PlayerCard &card, OffSub subtype)
{
	return std::any_of(card.offensivePlays.begin(), card.offensivePlays.end(),
		[&](const OffensivePlay &play) { return play.offensivePlaySubType == subtype; });
}

bool Defends(const PlayerCard &card, PlayType type, DefSub subtype)
{
	// Compares type and subtype but not the yardage, so a rule that depends on the amount has to
	// test it separately, as the one for card 39 does.
	return card.defensivePlays.defensivePlayType == type
		   && card.defensivePlays.defensivePlaySubType == subtype;
}

bool IsSack(const PlayerCard &card)
{
	// The subtype alone is not enough: a Loss of 9 is no sack, a Loss of 10 is.
	return card.defensivePlays.defensivePlaySubType == DefSub::Loss
		   && card.defensivePlays.defensivePlayYardage > 9;
}

// The bonus an action card gives a play of this type.
int BonusFor(const ActionCard &card, PlayType type)
{
	// A Maul gets 0 from this function, so a rule that asks for a bonus of 5 cannot hold for a
	// Maul play.
	return type == PlayType::Run ? card.runYards : type == PlayType::Pass ? card.passYards : 0;
}

const std::vector<PlayerRule> &PlayerRules()
{
	// Built once, on the first call, and returned by reference. A card may have several entries,
	// each with its own message, so a missing card is reported once per entry. The order of the
	// entries sets the order of the messages and has no other effect.
	static const std::vector<PlayerRule> rules = {
		{1, "defensivePlays, helmets",
			"a Run defence with 2 helmets in every sector and the NoGainEndDrive subtype",
			[](const PlayerCard &c) {
				// The array comparison demands exactly 2 in each of the three sectors; more
				// helmets would fail as well.
				return Defends(c, PlayType::Run, DefSub::NoGainEndDrive)
					   && c.helmets == std::array<int, 3>{2, 2, 2};
			}},
		{1, "offensivePlays", "a 15-yard pass up the middle",
			[](const PlayerCard &c) { return HasPlay(c, PlayType::Pass, Direction::Middle, 15); }},
		{1, "fieldGoalAttemptNum",
			"a kicker rating of at most 1 (no field-goal prompt after its play from the 35)",
			[](const PlayerCard &c) { return c.fieldGoalAttemptNum <= 1; }},
		{2, "defensivePlays", "a Run defence",
			[](const PlayerCard &c) { return c.defensivePlays.defensivePlayType == PlayType::Run; }},
		{2, "helmets",
			"exactly 1 helmet facing a pass to the left (card 8's 30 yards from the 30 then leave 25, and "
			"the smallest bonus scores)",
			[](const PlayerCard &c) { return PlayRule::FacingHelmets(c.helmets, Direction::Left) == 1; }},
		{3, "offensivePlays", "a 25-yard pass to the right and a 15-yard pass up the middle",
			[](const PlayerCard &c) {
				return HasPlay(c, PlayType::Pass, Direction::Right, 25)
					   && HasPlay(c, PlayType::Pass, Direction::Middle, 15);
			}},
		{4, "fieldGoalAttemptNum", "a kicker rating of 4",
			[](const PlayerCard &c) { return c.fieldGoalAttemptNum == 4; }},
		{4, "offensivePlays", "run plays only",
			[](const PlayerCard &c) {
				// The test for an empty list comes first because all_of is true for no elements,
				// and a card without plays would otherwise pass as having run plays only. The rule
				// for card 9 guards itself in the same way.
				return !c.offensivePlays.empty()
					   && std::all_of(c.offensivePlays.begin(), c.offensivePlays.end(),
						   [](const OffensivePlay &p) { return p.offensivePlayType == PlayType::Run; });
			}},
		{5, "defensivePlays", "a Pass defence with NoGain",
			[](const PlayerCard &c) { return Defends(c, PlayType::Pass, DefSub::NoGain); }},
		{5, "helmets", "helmets facing both of card 39's passes, to the right and up the middle",
			[](const PlayerCard &c) {
				// FacingHelmets is taken from the play rule, so the choice of the sector that
				// faces a direction is not repeated here and cannot drift apart from the game.
				return PlayRule::FacingHelmets(c.helmets, Direction::Right) > 0
					   && PlayRule::FacingHelmets(c.helmets, Direction::Middle) > 0;
			}},
		{5, "fieldGoalAttemptNum", "a kicker rating of 3",
			[](const PlayerCard &c) { return c.fieldGoalAttemptNum == 3; }},
		{5, "offensivePlays", "a 20-yard run to the right",
			[](const PlayerCard &c) { return HasPlay(c, PlayType::Run, Direction::Right, 20); }},
		{8, "offensivePlays", "a 30-yard pass to the left (New England's last play of the half)",
			[](const PlayerCard &c) { return HasPlay(c, PlayType::Pass, Direction::Left, 30); }},
		{9, "fieldGoalAttemptNum", "a kicker rating of 3",
			[](const PlayerCard &c) { return c.fieldGoalAttemptNum == 3; }},
		{9, "offensivePlays", "pass plays of more than 10 yards only",
			[](const PlayerCard &c) {
				return !c.offensivePlays.empty()
					   && std::all_of(
						   c.offensivePlays.begin(), c.offensivePlays.end(), [](const OffensivePlay &p) {
							   // A pass of exactly 10 yards fails; 11 is the shortest that passes.
							   return p.offensivePlayType == PlayType::Pass && p.offensivePlayYardage > 10;
						   });
			}},
		{22, "offensivePlays", "a 25-yard run",
			[](const PlayerCard &c) { return HasPlayOf(c, PlayType::Run, 25); }},
		{26, "defensivePlays", "a Run defence",
			[](const PlayerCard &c) { return c.defensivePlays.defensivePlayType == PlayType::Run; }},
		{27, "offensivePlays", "a 30-yard pass to the left",
			[](const PlayerCard &c) { return HasPlay(c, PlayType::Pass, Direction::Left, 30); }},
		{28, "offensivePlays", "a first play of the Clutch subtype, 20 yards, not a Maul",
			[](const PlayerCard &c) {
				// The emptiness test must stay in front of the reads of the first element. The
				// rule for action card 22 takes its play type from this same first play, which is
				// why the position matters and not just the presence of such a play.
				return !c.offensivePlays.empty() && c.offensivePlays[0].offensivePlaySubType == OffSub::Clutch
					   && c.offensivePlays[0].offensivePlayYardage == 20
					   && c.offensivePlays[0].offensivePlayType != PlayType::Maul;
			}},
		{29, "defensivePlays", "a Maul defence",
			[](const PlayerCard &c) { return c.defensivePlays.defensivePlayType == PlayType::Maul; }},
		{31, "defensivePlays", "a Run defence with NoGain",
			[](const PlayerCard &c) { return Defends(c, PlayType::Run, DefSub::NoGain); }},
		{33, "defensivePlays, helmets", "a Maul defence with NoGainGoalLine and no helmet in the middle",
			[](const PlayerCard &c) {
				// Index 1 is the middle sector.
				return Defends(c, PlayType::Maul, DefSub::NoGainGoalLine) && c.helmets[1] == 0;
			}},
		{33, "offensivePlays", "a 15-yard pass",
			[](const PlayerCard &c) { return HasPlayOf(c, PlayType::Pass, 15); }},
		{34, "defensivePlays", "a Run or Maul defence with NoGain",
			[](const PlayerCard &c) {
				return Defends(c, PlayType::Run, DefSub::NoGain)
					   || Defends(c, PlayType::Maul, DefSub::NoGain);
			}},
		{36, "offensivePlays", "a 30-yard pass",
			[](const PlayerCard &c) { return HasPlayOf(c, PlayType::Pass, 30); }},
		{38, "defensivePlays, helmets",
			"a Pass or Maul defence with NoGainPrevent and one helmet in the middle",
			[](const PlayerCard &c) {
				return (Defends(c, PlayType::Pass, DefSub::NoGainPrevent)
						   || Defends(c, PlayType::Maul, DefSub::NoGainPrevent))
					   && c.helmets[1] == 1;
			}},
		{39, "defensivePlays", "a Pass defence with Minus 20",
			[](const PlayerCard &c) {
				// The amount is fixed at 20, since the script counts on that many yards coming off
				// card 27's pass.
				return Defends(c, PlayType::Pass, DefSub::Minus)
					   && c.defensivePlays.defensivePlayYardage == 20;
			}},
		{39, "helmets", "a helmet facing card 27's pass to the left (its 20 yards come off it)",
			[](const PlayerCard &c) { return PlayRule::FacingHelmets(c.helmets, Direction::Left) > 0; }},
		{39, "offensivePlays", "a 30-yard pass to the right and a 15-yard pass up the middle",
			[](const PlayerCard &c) {
				return HasPlay(c, PlayType::Pass, Direction::Right, 30)
					   && HasPlay(c, PlayType::Pass, Direction::Middle, 15);
			}},
		{40, "defensivePlays", "a Loss defence of 10 yards or more (the saved audible New England takes)",
			IsSack},
		{66, "defensivePlays", "a Pick6 or Pick6AI defence",
			[](const PlayerCard &c) {
				return c.defensivePlays.defensivePlaySubType == DefSub::Pick6
					   || c.defensivePlays.defensivePlaySubType == DefSub::Pick6AI;
			}},
		{20, "offensivePlays", "a Mojo play",
			[](const PlayerCard &c) { return HasSubType(c, OffSub::Mojo); }},
		{75, "offensivePlays", "a NoHuddle play",
			[](const PlayerCard &c) { return HasSubType(c, OffSub::NoHuddle); }},
		{76, "offensivePlays", "a HailMary play",
			[](const PlayerCard &c) { return HasSubType(c, OffSub::HailMary); }},
		{89, "offensivePlays", "a QBSneak play",
			[](const PlayerCard &c) { return HasSubType(c, OffSub::QBSneak); }},
		{95, "defensivePlays, helmets", "a NoGain defence with helmets in exactly 2 sectors",
			[](const PlayerCard &c) {
				// Counts sectors, not helmets: 2, 0, 1 passes with two sectors in use, while 1, 1,
				// 1 fails with three.
				return c.defensivePlays.defensivePlaySubType == DefSub::NoGain
					   && std::count_if(c.helmets.begin(), c.helmets.end(), [](int n) { return n > 0; }) == 2;
			}},
	};
	return rules;
}

const std::vector<ActionRule> &ActionRules()
{
	// These entries tie steps of the script to fixed action cards, so they hold for the deck in
	// its unshuffled id order. A change in how many cards the script draws would shift which id
	// meets which step.
	static const std::vector<ActionRule> rules = {
		{29, "penaltyType", "penalty None (the first penalty check)",
			[](const ActionCard &a, const CardIndex &) { return a.penaltyType == Penalty::None; }},
		{24, "fgCheck", "fgCheck of 5 or more (the first field goal, from the 35)",
			[](const ActionCard &a, const CardIndex &) { return a.fgCheck >= 5; }},
		{22, "runYards, passYards", "a bonus of exactly 5 for card 28's play type (the clutch draw)",
			[](const ActionCard &a, const CardIndex &index) {
				// Without card 28, or without a play on it, the rule fails and is reported instead
				// of reading through a null pointer or past an empty list.
				const PlayerCard *felix = index.Player(28);
				return felix && !felix->offensivePlays.empty()
					   && BonusFor(a, felix->offensivePlays[0].offensivePlayType) == 5;
			}},
		{21, "penaltyType", "penalty Defense (the penalty that saves card 28's play)",
			[](const ActionCard &a, const CardIndex &) { return a.penaltyType == Penalty::Defense; }},
		{20, "fgCheck", "fgCheck of 1 or more (New England's kick from the 5)",
			[](const ActionCard &a, const CardIndex &) { return a.fgCheck >= 1; }},
		{19, "fgCheck",
			"fgCheck of at least 1 and at least 3 less card 23's kicker rating (San Francisco's kick from "
			"the 5)",
			[](const ActionCard &a, const CardIndex &index) {
				const PlayerCard *kicker = index.Player(23);
				// A better kicker lowers the number needed, but not below 1, because 0 is a block.
				// A rating of 1 needs 3 - 1 = 2; a rating of 3 would need 0 and is raised to 1.
				return kicker && a.fgCheck >= std::max(1, 3 - kicker->fieldGoalAttemptNum);
			}},
		{18, "passYards", "a pass bonus of 5 or more (the last play's bonus)",
			[](const ActionCard &a, const CardIndex &) { return a.passYards >= 5; }},
	};
	return rules;
}

struct NamedCard {
	int cardId;
	// Serves for a card's name as well as for the city on its face; both are compared letter by
	// letter, including case.
	const char *name;
};

// The lessons mention these cards by name, so renaming one in the content needs the same change in
// the lesson texts and here.
constexpr NamedCard kQuotedNames[] = {{1, "BRENDA HOLLISTER"}, {3, "JORY DUNMORROW"}, {4, "MARTIN OAKRIDGE"},
	{5, "DESMOND KARLE"}, {9, "KURT MASONBY"}, {20, "DEAN ARLINGMOOR"}, {22, "CLIVE ASHCOMB"},
	{25, "HELENA ST. MARLOW"}, {26, "LENNY HOLTZER"}, {27, "SAMSON VOSKUIL"}, {28, "FELIX MORANO"},
	{39, "NADIA PRESCOTT"}, {66, "REX DUVALLE"}, {75, "CASEY VERMONTE"}, {76, "BO LINDQVIST"},
	{89, "ALMA RUSKIN"}, {95, "GORDON BRISKMAN"}};

constexpr NamedCard kFaceCities[] = {{66, "Denver"}, {75, "Tennessee"}, {76, "Indianapolis"}};

// The first half's scripted cards assume exactly these marks (the action-deck schedule counts
// one draw per injury-marked offensive card and one per penalty-marked full match).
constexpr int kInjuryMarked[] = {39, 5, 34, 25, 37, 4};
// The marked and the free list must not share an id, or that card would fail whichever way it is
// marked. Cards in neither list, such as 26, may carry the mark or not.
constexpr int kInjuryFree[] = {27, 22, 24, 21, 28, 29, 1, 23, 3, 9, 8, 31, 32, 35, 36, 33, 38};
constexpr int kPenaltyMarked[] = {34, 36};
// Independent of the injury lists: card 34 must carry both marks, while card 5 must carry the
// injury mark and not the penalty mark.
constexpr int kPenaltyFree[] = {39, 37, 31, 32, 35, 33, 38, 8, 2, 5, 25, 22, 24, 21, 28, 23, 1, 29};

struct TeamRange {
	Teams team;
	std::vector<int> ids;
};

std::vector<int> Range(int first, int last)
{
	// Both ends are included, so 1 to 5 gives five ids; a first id above the last gives an empty
	// list.
	std::vector<int> ids;
	for(int id = first; id <= last; ++id)
		ids.push_back(id);
	return ids;
}

void CheckTeamLayout(const CardContent &content, const CardIndex &index, std::vector<std::string> &violations)
{
	// Each of the two teams gets 5 + 10 = 15 ids, which agrees with the deck size that CheckTeams
	// demands.
	std::vector<int> sf = Range(1, 5);
	std::vector<int> sfRest = Range(21, 30);
	sf.insert(sf.end(), sfRest.begin(), sfRest.end());
	std::vector<int> ne = Range(6, 10);
	std::vector<int> neRest = Range(31, 40);
	ne.insert(ne.end(), neRest.begin(), neRest.end());
	const TeamRange exact[] = {{Teams::SanFrancisco, sf}, {Teams::NewEngland, ne}};
	for(const TeamRange &range : exact)
	{
		std::string team(CardContentNames::Name(range.team));
		for(int id : range.ids)
		{
			// This direction finds cards the team lacks, whether the record is missing or belongs
			// to another team.
			const PlayerCard *card = index.Player(id);
			if(!card || card->teamId != range.team)
				violations.push_back(
					PlayerLabel(id) + " (practice match): must belong to " + team + Field("teamId"));
		}
		// The opposite direction finds cards the team has too many of, such as a card 41 given to
		// New England. It walks the records themselves, so a second record with a repeated id is
		// seen too, which the index would hide.
		for(const PlayerCard &card : content.playerCards)
			if(card.teamId == range.team
				&& std::find(range.ids.begin(), range.ids.end(), card.cardId) == range.ids.end())
				violations.push_back(PlayerLabel(card.cardId) + " (practice match): " + team
									 + " holds exactly the cards " + IdList(range.ids) + Field("teamId"));
	}
	const PlayerCard *dean = index.Player(20);
	if(!dean || dean->teamId != Teams::Dallas)
		violations.push_back(PlayerLabel(20) + " (practice match): must belong to Dallas" + Field("teamId"));
	// Only membership is tested here; a further free agent outside these ids shows up in the exact
	// count in CheckTeams.
	for(int id = 61; id <= 95; ++id)
	{
		const PlayerCard *card = index.Player(id);
		if(!card || card->teamId != Teams::FreeAgents)
			violations.push_back(
				PlayerLabel(id) + " (practice match): must be a free agent (ids 61 to 95)" + Field("teamId"));
	}
}

void CheckHands(const CardIndex &index, std::vector<std::string> &violations)
{
	// San Francisco's first hand before the audible is saved.
	const int firstHand[] = {1, 21, 22, 23, 24, 25, 26, 27, 28, 29};
	int runs = 0;
	int passes = 0;
	std::vector<int> mauls;
	for(int id : firstHand)
		if(const PlayerCard *card = index.Player(id))
		{
			PlayType type = card->defensivePlays.defensivePlayType;
			runs += type == PlayType::Run;
			passes += type == PlayType::Pass;
			if(type == PlayType::Maul)
				mauls.push_back(id);
		}
	// Comparing the whole list checks two things at once: that card 29 is a Maul and that no other
	// card of the hand is.
	if(runs != 6 || passes != 3 || mauls != std::vector<int>{29})
		violations.push_back(
			PlayerLabel(29) + " (practice match): San Francisco's first hand (1, 21 to 29) must hold 6 Run, "
			+ "3 Pass and 1 Maul defence, card 29 the only Maul; it holds " + std::to_string(runs) + " Run, "
			+ std::to_string(passes) + " Pass and Maul " + IdList(mauls) + Field("defensivePlays"));

	// New England's first hand; its saved audible must be the one sack.
	std::vector<int> sacks;
	for(int id = 31; id <= 40; ++id)
		if(const PlayerCard *card = index.Player(id); card && IsSack(*card))
			sacks.push_back(id);
	// Fails both when card 40 is no sack and when another card of the hand is one. In the first
	// case the rule table reports card 40 as well, so two messages can have one cause.
	if(sacks != std::vector<int>{40})
		violations.push_back(PlayerLabel(40)
							 + " (practice match): must be the only Loss defence of 10 yards or more "
							 + "among cards 31 to 40; found " + IdList(sacks) + Field("defensivePlays"));
}

void CheckMarks(const CardIndex &index, std::vector<std::string> &violations)
{
	// The pointer to member lets one loop serve both marks. The last argument is used as the word
	// in the message and as the field name, so it must be spelled like the field.
	auto check = [&](const int *first, const int *last, bool PlayerCard::*mark, bool wanted,
					 const char *what) {
		for(const int *id = first; id != last; ++id)
			if(const PlayerCard *card = index.Player(*id); card && card->*mark != wanted)
				violations.push_back(PlayerLabel(*id) + " (practice match): must "
									 + (wanted ? "carry" : "not carry") + " the " + what + " mark"
									 + Field(what));
	};
	check(std::begin(kInjuryMarked), std::end(kInjuryMarked), &PlayerCard::injury, true, "injury");
	check(std::begin(kInjuryFree), std::end(kInjuryFree), &PlayerCard::injury, false, "injury");
	check(std::begin(kPenaltyMarked), std::end(kPenaltyMarked), &PlayerCard::penalty, true, "penalty");
	check(std::begin(kPenaltyFree), std::end(kPenaltyFree), &PlayerCard::penalty, false, "penalty");
}

void CheckActionSchedule(const CardIndex &index, std::vector<std::string> &violations)
{
	for(const ActionRule &rule : ActionRules())
	{
		const ActionCard *card = index.Action(rule.cardId);
		// The null test must come first, because the rules take the card by reference.
		if(!card || !rule.holds(*card, index))
			violations.push_back(ActionLabel(rule.cardId) + " (practice match): must have " + rule.requirement
								 + Field(rule.fields));
	}
	// Twenty cards are left when New England kicks from the 5; its "90%" needs two blocked cards among them.
	std::vector<int> blocked;
	for(int id = 1; id <= 20; ++id)
		if(const ActionCard *card = index.Action(id); card && card->fgCheck == 0)
			blocked.push_back(id);
	// Two blocks among 20 cards leave 18 of 20, the 90% shown to the player. The rules for cards
	// 19 and 20 ask for an fgCheck of at least 1, so both blocks have to sit among cards 1 to 18.
	if(blocked.size() != 2)
		violations.push_back(
			"ActionCard 20 (practice match): action cards 1 to 20 must hold exactly 2 blocked cards "
			"(fgCheck 0) for New England's 90% kick; found "
			+ IdList(blocked) + Field("fgCheck"));
}

// ---------------------------------------------------------------- summary

struct TeamFigures {
	// All figures start at 0, so an entry that the map creates on first use is ready for counting.
	// They are totals; Summary divides some of them by the number of cards when it prints.
	int cards = 0;
	int stars = 0;
	int plays = 0;
	int bestYards = 0;
	int helmets = 0;
	int footballs = 0;
	int kicking = 0;
	int injuries = 0;
	int penalties = 0;
	int runDefences = 0;
	int passDefences = 0;
	int maulDefences = 0;
};

}  // namespace

std::vector<std::string> CardContentChecker::Check(const CardContent &content)
{
	// Loading errors come first and without a file prefix from here, since InFiles is applied
	// inside the two halves alone. Content that failed to load can break many later rules, so the
	// likely cause stands at the top, where StartFault picks it up.
	std::vector<std::string> violations = content.loadErrors;
	for(std::string &message : CheckRules(content))
		violations.push_back(std::move(message));
	for(std::string &message : CheckPracticeMatch(content))
		violations.push_back(std::move(message));
	return violations;
}

std::vector<std::string> CardContentChecker::CheckRules(const CardContent &content)
{
	std::vector<std::string> violations;
	CheckIds(content.playerCards, "PlayerCard", violations);
	for(const PlayerCard &card : content.playerCards)
		CheckPlayerCard(card, violations);
	CheckTeams(content.playerCards, violations);
	CheckActionCards(content.actionCards, violations);
	// These messages join the list before InFiles runs, so they get their file name by the same
	// opening words as the others.
	for(std::string &message : QuicksimDeal::Check(content))
		violations.push_back(std::move(message));
	return InFiles(std::move(violations));
}

std::vector<std::string> CardContentChecker::CheckPracticeMatch(const CardContent &content)
{
	std::vector<std::string> violations;
	// Built once for all the practice checks, which share it; it points into the content given by
	// the caller.
	CardIndex index(content);
	CheckTeamLayout(content, index, violations);
	for(const NamedCard &named : kQuotedNames)
		if(const PlayerCard *card = index.Player(named.cardId); !card || card->cardName != named.name)
			violations.push_back(PlayerLabel(named.cardId) + " (practice match): must be named \""
								 + named.name + "\" as the lessons quote it" + Field("cardName"));
	for(const NamedCard &city : kFaceCities)
		if(const PlayerCard *card = index.Player(city.cardId); !card || card->faceTeamName != city.name)
			violations.push_back(PlayerLabel(city.cardId) + " (practice match): its face must name "
								 + city.name + Field("faceTeamName"));
	for(const PlayerRule &rule : PlayerRules())
		if(const PlayerCard *card = index.Player(rule.cardId); !card || !rule.holds(*card))
			violations.push_back(PlayerLabel(rule.cardId) + " (practice match): must have " + rule.requirement
								 + Field(rule.fields));
	// The checks below look at cards in combination, after the tables have judged them one by one.
	CheckHands(index, violations);
	CheckMarks(index, violations);
	CheckActionSchedule(index, violations);
	return InFiles(std::move(violations));
}

std::string CardContentChecker::StartFault(const CardContent &content)
{
	// Runs the complete check even though one line is returned, because the line also tells how
	// many faults there are. An empty result means that no fault was found.
	const std::vector<std::string> faults = Check(content);
	if(faults.empty())
		return {};
	std::string line = "the card content is broken: " + faults.front();
	// Three faults give the first one and "(and 2 more faults)"; two give "(and 1 more fault)".
	if(faults.size() > 1)
		line += " (and " + std::to_string(faults.size() - 1) + " more "
				+ (faults.size() == 2 ? "fault" : "faults") + ")";
	return line;
}

std::string CardContentChecker::Summary(const CardContent &content)
{
	// Rows are printed in this order. Cards of a team outside the list are counted in the map but
	// get no row.
	std::vector<Teams> order = TeamInfo::GetActiveTeams();
	order.push_back(Teams::FreeAgents);
	order.push_back(Teams::Solitaire);
	std::map<Teams, TeamFigures> figures;
	for(const PlayerCard &card : content.playerCards)
	{
		TeamFigures &f = figures[card.teamId];
		++f.cards;
		f.stars += card.star;
		f.plays += static_cast<int>(card.offensivePlays.size());
		// Starts at 0, so a card whose plays all lose ground adds 0 and does not pull the team's
		// mean down.
		int best = 0;
		for(const OffensivePlay &play : card.offensivePlays)
			best = std::max(best, play.offensivePlayYardage);
		f.bestYards += best;
		for(int n : card.helmets)
			f.helmets += n;
		for(int n : card.footballs)
			f.footballs += n;
		f.kicking += card.fieldGoalAttemptNum;
		f.injuries += card.injury;
		f.penalties += card.penalty;
		f.runDefences += card.defensivePlays.defensivePlayType == PlayType::Run;
		f.passDefences += card.defensivePlays.defensivePlayType == PlayType::Pass;
		f.maulDefences += card.defensivePlays.defensivePlayType == PlayType::Maul;
	}

	std::ostringstream out;
	out << "team          cards stars plays bestYds helmets footballs kick injury penalty run/pass/maul\n";
	for(Teams team : order)
	{
		const TeamFigures &f = figures[team];
		// A team without cards is divided by 1, which prints a row of zeros instead of dividing by
		// zero.
		double n = f.cards ? f.cards : 1;
		char line[160];
		// The column widths follow the heading line above, so a new column has to be added in
		// both. The output is cut at the buffer's size if it should grow longer.
		std::snprintf(line, sizeof(line), "%-13s %5d %5d %5d %7.1f %7.2f %9.2f %4.2f %6d %7d %d/%d/%d\n",
			std::string(CardContentNames::Name(team)).c_str(), f.cards, f.stars, f.plays, f.bestYards / n,
			f.helmets / n, f.footballs / n, f.kicking / n, f.injuries, f.penalties, f.runDefences,
			f.passDefences, f.maulDefences);
		out << line;
	}
	out << "(bestYds: mean of each card's longest play; helmets, footballs and kick: means per card)\n";

	int offence = 0;
	int defence = 0;
	int injuries = 0;
	int runAbove = 0;
	int touchdowns = 0;
	double runSum = 0;
	double passSum = 0;
	int runCount = 0;
	int passCount = 0;
	// An ordered map, so the fgCheck values are listed in rising order. Values out of range appear
	// too, since nothing is filtered here.
	std::map<int, int> fgChecks;
	for(const ActionCard &card : content.actionCards)
	{
		offence += card.penaltyType == Penalty::Offense;
		defence += card.penaltyType == Penalty::Defense;
		injuries += card.injury;
		runAbove += card.runYards > card.passYards;
		++fgChecks[card.fgCheck];
		// Counts bonuses, not cards: a card with a touchdown on both sides adds 2.
		touchdowns += IsAutomaticTouchdown(card.runYards) + IsAutomaticTouchdown(card.passYards);
		// The same exclusion as in CheckActionCards, so the averages printed here match the ones
		// the rules judge.
		if(!IsAutomaticTouchdown(card.runYards))
		{
			runSum += card.runYards;
			++runCount;
		}
		if(!IsAutomaticTouchdown(card.passYards))
		{
			passSum += card.passYards;
			++passCount;
		}
	}
	out << "action deck: " << content.actionCards.size() << " cards; penalties " << offence << " offence, "
		<< defence << " defence; " << injuries << " injuries; run bonus "
		<< Fixed(runCount ? runSum / runCount : 0) << " and pass bonus "
		<< Fixed(passCount ? passSum / passCount : 0) << " yards on average besides " << touchdowns
		<< " automatic touchdowns; run above pass on " << runAbove << " cards; fgCheck";
	// Prints pairs of value and count: three cards with an fgCheck of 0 appear as 0:3.
	for(const auto &[check, count] : fgChecks)
		out << " " << check << ":" << count;
	out << "\n";
	return out.str();
}

}  // namespace gridiron
