// CardContentCheckerTest.cpp
#include "core/CardContentChecker.h"

#include "core/CardContentLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

namespace gridiron {
namespace {

using Json = nlohmann::json;

// Joined by literal concatenation, so GRIDIRON_SOURCE_DIR must expand to a string literal.
// ReadJson and the loader calls below start from this same folder.
const char *kContentRoot = GRIDIRON_SOURCE_DIR "/content";

// A file that cannot be opened leaves the text empty, and Json::parse throws on empty input, so a
// wrong path ends the test with an exception and not with an empty document.
Json ReadJson(const std::string &file)
{
	std::ifstream in(std::string(kContentRoot) + "/" + file);
	std::stringstream text;
	text << in.rdbuf();
	return Json::parse(text.str());
}

// Puts one message on a line for the failure output; an empty list gives an empty string.
std::string Joined(const std::vector<std::string> &messages)
{
	std::string text;
	for(const std::string &message : messages)
		text += message + "\n";
	return text;
}

TEST(CardContentCheckerTest, ShippedContentMeetsEveryRule)
{
	CardContent content = CardContentLoader::Load(kContentRoot);
	std::vector<std::string> violations = CardContentChecker::Check(content);
	EXPECT_TRUE(violations.empty()) << Joined(violations);
	// The size is checked apart from the rules, because the mutations below address player cards
	// by fixed ids up to 200.
	EXPECT_EQ(content.playerCards.size(), 200u);
	std::cout << CardContentChecker::Summary(content);
}

// The shipped documents with one fault put in; each case names the message it must raise.
struct Mutation {
	const char *name;
	// Gets both documents by reference and edits them in place; most cases touch one and leave the
	// other parameter unnamed.
	std::function<void(Json &players, Json &actions)> apply;
	// Searched for as a part of a violation, so it may stop short where the rest depends on the
	// shipped values.
	const char *expected;
};

// Finds the record by its place and not by its cardId: id 150 is element 149. This holds while the
// records run from id 1 without gaps. The non-const operator[] also extends an array when the
// index is past its end, so an id above the last card would add null records instead of failing.
Json &Player(Json &players, int id)
{
	return players["cards"][id - 1];
}

// The same place-for-id rule as for players: action card 5 is element 4.
Json &Action(Json &actions, int id)
{
	return actions["cards"][id - 1];
}

// The card must have at least one play, since indexing an empty array would create a null one.
Json &FirstPlay(Json &players, int id)
{
	return Player(players, id)["offensivePlays"][0];
}

// The first card, from the top id down, with a play of this subtype.
int FindSubType(const Json &players, const char *subtype)
{
	// A play without the field counts as "None" through the default of value(), where a plain
	// lookup on this const document would not be valid.
	for(const Json &card : players["cards"])
		for(const Json &play : card["offensivePlays"])
			if(play.value("offensivePlaySubType", "None") == subtype)
				return card["cardId"].get<int>();
	// Zero means that no play matched. It is no id for Player, whose index would become -1, so a
	// caller needs a subtype that the shipped cards contain.
	return 0;
}

// Rewrites the penalty of the whole deck, so the result does not depend on what was shipped. The
// two counts run down as cards are passed: with 9 and 3, the first nine cards become Offense, the
// next three Defense and the other 18 of 30 None.
void SetPenalties(Json &actions, int offence, int defence)
{
	for(Json &card : actions["cards"])
	{
		const char *type = "None";
		if(offence > 0)
		{
			type = "Offense";
			--offence;
		}
		else if(defence > 0)
		{
			type = "Defense";
			--defence;
		}
		card["penaltyType"] = type;
	}
}

const std::vector<Mutation> &GeneralMutations()
{
	// Built on the first call and kept until the program ends, so the returned reference stays
	// valid.
	static const std::vector<Mutation> mutations = {
		{"Strip defence",
			[](Json &p, Json &) { Player(p, 41)["defensivePlays"]["defensivePlaySubType"] = "Strip"; },
			"PlayerCard 41: defensive subtype Strip is not supported"},
		{"EndDrive defence",
			[](Json &p, Json &) { Player(p, 42)["defensivePlays"]["defensivePlaySubType"] = "EndDrive"; },
			"PlayerCard 42: defensive subtype EndDrive is not supported"},
		{"missing subtype",
			[](Json &p, Json &) { Player(p, 42)["defensivePlays"].erase("defensivePlaySubType"); },
			"PlayerCard 42 defensive play: missing field \"defensivePlaySubType\""},
		{"14-card team", [](Json &p, Json &) { Player(p, 45)["teamId"] = "Seattle"; },
			"Team Dallas: 14 cards"},
		{"16-card team", [](Json &p, Json &) { Player(p, 45)["teamId"] = "Seattle"; },
			"Team Seattle: 16 cards"},
		{"gap in the ids", [](Json &p, Json &) { Player(p, 150)["cardId"] = 151; },
			"PlayerCard 151: record 150 holds card id 151"},
		{"action id gap", [](Json &, Json &a) { a["cards"].erase(4); },
			"ActionCard 6: record 5 holds card id 6"},
		{"two plays in one direction",
			[](Json &p, Json &) { Player(p, 3)["offensivePlays"][1]["playDirection"] = "Right"; },
			"PlayerCard 3: two offensive plays to the Right"},
		{"four plays",
			[](Json &p, Json &) {
				// Fills the card up to four plays with copies of its first. The copies also share
				// a direction, which may raise a second message; that does no harm, because the
				// expected one only has to be among those found.
				Json &plays = Player(p, 100)["offensivePlays"];
				while(plays.size() < 4)
					plays.push_back(plays[0]);
			},
			"PlayerCard 100: has 4 offensive plays; at most 3"},
		{"no plays", [](Json &p, Json &) { Player(p, 101)["offensivePlays"] = Json::array(); },
			"PlayerCard 101: has no offensive play"},
		{"play type None", [](Json &p, Json &) { FirstPlay(p, 102)["offensivePlayType"] = "None"; },
			"PlayerCard 102: offensive play to the"},
		{"defence type None",
			[](Json &p, Json &) { Player(p, 103)["defensivePlays"]["defensivePlayType"] = "None"; },
			"PlayerCard 103: defensive play has no play type"},
		{"two helmet counts",
			[](Json &p, Json &) {
				Player(p, 104)["helmets"] = Json::array({1, 1});
			},
			"PlayerCard 104: field \"helmets\" must hold three counts"},
		{"negative footballs",
			[](Json &p, Json &) {
				// Still three counts, so the range rule has to fire and not the one about the
				// number of counts.
				Player(p, 105)["footballs"] = Json::array({0, -1, 1});
			},
			"PlayerCard 105: field \"footballs\" holds a count that is -1, outside 0 to 9"},
		{"negative defensive yardage",
			[](Json &p, Json &) { Player(p, 3)["defensivePlays"]["defensivePlayYardage"] = -10; },
			"PlayerCard 3: defensive play has negative yardage (field \"defensivePlayYardage\")"},
		{"Mojo without its condition",
			[](Json &p, Json &) {
				// Erasing a key that a play lacks does nothing, so the loop can run over all plays
				// of the card without first finding the Mojo one.
				for(Json &play : Player(p, 20)["offensivePlays"])
					play.erase("racLastPlayCheck");
			},
			"PlayerCard 20: offensive play to the Middle is a Mojo play without its condition"},
		{"Spur without extra yards",
			[](Json &p, Json &) {
				// The card is looked up by subtype, so its id is not fixed here, and the expected
				// text therefore leaves the card number out.
				for(Json &play : Player(p, FindSubType(p, "Spur"))["offensivePlays"])
					play.erase("extraYards");
			},
			"is a Spur play without extraYards"},
		{"Minus of 0 yards",
			[](Json &p, Json &) { Player(p, 3)["defensivePlays"]["defensivePlayYardage"] = 0; },
			"PlayerCard 3: a Minus defence needs a yardage above 0"},
		{"team None", [](Json &p, Json &) { Player(p, 106)["teamId"] = "None"; },
			"PlayerCard 106: team None is none of"},
		{"three stars",
			[](Json &p, Json &) {
				// Writes the mark both ways: 46 and 47 become stars, 48 to 50 lose theirs. The
				// count of 2 thus does not hang on which of these five were stars before.
				for(int id : {46, 47, 48, 49, 50})
					Player(p, id)["star"] = id < 48;
			},
			"Team Philadelphia: 2 stars where at least 4 are needed: stars 46, 47"},
		{"ten solitaire cards",
			[](Json &p, Json &) {
				// Moving five cards takes the team from 15 to 10. The free agents grow by the same
				// five, so their size is wrong as well and more than one violation can come back.
				for(int id = 191; id <= 195; ++id)
					Player(p, id)["teamId"] = "FreeAgents";
			},
			"Team Solitaire: 10 cards"},
		{"36 free agents", [](Json &p, Json &) { Player(p, 200)["teamId"] = "FreeAgents"; },
			"Team FreeAgents: 36 cards"},
		{"29 action cards", [](Json &, Json &a) { a["cards"].erase(a["cards"].size() - 1); },
			"Action deck: 29 cards"},
		{"fgCheck of 8", [](Json &, Json &a) { Action(a, 5)["fgCheck"] = 8; },
			"ActionCard 5: fgCheck 8 is outside 0 to 7"},
		{"five blocked cards",
			[](Json &, Json &a) {
				// Adds two to the three blocked cards of the shipped deck, which gives the 5 in
				// the message. Cards 1 and 2 must not be blocked already, or the sum would be
				// lower.
				for(int id : {1, 2})
					Action(a, id)["fgCheck"] = 0;
			},
			"Action deck: 5 blocked cards (fgCheck 0)"},
		{"no blocked card",
			[](Json &, Json &a) {
				// The value 3 lies within 0 to 7, so the range rule stays quiet and the count of
				// blocked cards falls to 0.
				for(Json &card : a["cards"])
					card["fgCheck"] = 3;
			},
			"Action deck: 0 blocked cards (fgCheck 0)"},
		{"too few penalties", [](Json &, Json &a) { SetPenalties(a, 4, 4); },
			"Action deck: 8 penalties of 30 cards"},
		{"offence-heavy penalties", [](Json &, Json &a) { SetPenalties(a, 9, 3); },
			"Action deck: 9 offensive and 3 defensive penalties"},
		{"bonus below 5", [](Json &, Json &a) { Action(a, 7)["runYards"] = 3; },
			"ActionCard 7: run bonus 3 is below 5"},
		{"no automatic touchdown",
			[](Json &, Json &a) {
				// Lowers whichever bonus reaches the checker's own threshold and leaves the others
				// alone. The replacement of 20 has to stay below that threshold for the rule to
				// fire.
				for(Json &card : a["cards"])
					for(const char *key : {"runYards", "passYards"})
						if(card[key].get<int>() >= CardContentChecker::kAutomaticTouchdownYards)
							card[key] = 20;
			},
			"Action deck: no card gives an automatic touchdown"},
		{"large bonuses",
			[](Json &, Json &a) {
				// With both bonuses at 25 on all cards the average is exactly 25.0, whatever the
				// deck held before.
				for(Json &card : a["cards"])
					card["runYards"] = card["passYards"] = 25;
			},
			"Action deck: average bonus 25.0 yards"},
		{"run bonus far above pass",
			[](Json &, Json &a) {
				// Raises the gap between the run and pass averages by 10. The message is matched
				// only up to its number, which depends on the shipped bonuses.
				for(Json &card : a["cards"])
					card["runYards"] = card["runYards"].get<int>() + 10;
			},
			"Action deck: average run bonus"},
		{"run always above pass",
			[](Json &, Json &a) {
				for(Json &card : a["cards"])
				{
					// The gap is just 2 yards, but it points the same way on all cards, so the
					// count reaches 30 of 30.
					card["runYards"] = 16;
					card["passYards"] = 14;
				}
			},
			"Action deck: run above pass on 30 of 30 cards"},
	};
	return mutations;
}

// These rules hang on particular ids, or on groups such as cards 31 to 40, because the practice
// match needs certain cards in certain places. Renumbering or swapping shipped cards can therefore
// break them even when the deck as a whole is still well formed.
const std::vector<Mutation> &PracticeMutations()
{
	static const std::vector<Mutation> mutations = {
		{"Brenda ends the drive by an unsupported play",
			[](Json &p, Json &) { Player(p, 1)["defensivePlays"]["defensivePlaySubType"] = "NoGain"; },
			"PlayerCard 1 (practice match): must have a Run defence with 2 helmets in every sector"},
		{"Desmond's kicker", [](Json &p, Json &) { Player(p, 5)["fieldGoalAttemptNum"] = 2; },
			"PlayerCard 5 (practice match): must have a kicker rating of 3"},
		{"Martin's kicker", [](Json &p, Json &) { Player(p, 4)["fieldGoalAttemptNum"] = 3; },
			"PlayerCard 4 (practice match): must have a kicker rating of 4"},
		{"Kurt's short pass", [](Json &p, Json &) { FirstPlay(p, 9)["offensivePlayYardage"] = 10; },
			"PlayerCard 9 (practice match): must have pass plays of more than 10 yards only"},
		{"Jory without the middle pass",
			[](Json &p, Json &) { Player(p, 3)["offensivePlays"][1]["offensivePlayYardage"] = 20; },
			"PlayerCard 3 (practice match): must have a 25-yard pass to the right and a 15-yard pass up the "
			"middle"},
		{"Felix's clutch", [](Json &p, Json &) { FirstPlay(p, 28)["offensivePlaySubType"] = "None"; },
			"PlayerCard 28 (practice match): must have a first play of the Clutch subtype"},
		{"a second Maul in the first hand",
			[](Json &p, Json &) { Player(p, 24)["defensivePlays"]["defensivePlayType"] = "Maul"; },
			"San Francisco's first hand (1, 21 to 29) must hold 6 Run, 3 Pass and 1 Maul defence"},
		{"Nadia without her injury mark", [](Json &p, Json &) { Player(p, 39)["injury"] = false; },
			"PlayerCard 39 (practice match): must carry the injury mark"},
		{"Samson injury-prone", [](Json &p, Json &) { Player(p, 27)["injury"] = true; },
			"PlayerCard 27 (practice match): must not carry the injury mark"},
		{"card 34 without its flag", [](Json &p, Json &) { Player(p, 34)["penalty"] = false; },
			"PlayerCard 34 (practice match): must carry the penalty mark"},
		{"Desmond flagged", [](Json &p, Json &) { Player(p, 5)["penalty"] = true; },
			"PlayerCard 5 (practice match): must not carry the penalty mark"},
		{"goal-line stand covers the middle", [](Json &p, Json &) { Player(p, 33)["helmets"][1] = 1; },
			"PlayerCard 33 (practice match): must have a Maul defence with NoGainGoalLine and no helmet in "
			"the middle"},
		{"prevent with two middle helmets", [](Json &p, Json &) { Player(p, 38)["helmets"][1] = 2; },
			"PlayerCard 38 (practice match): must have a Pass or Maul defence with NoGainPrevent"},
		{"a second sack for New England",
			[](Json &p, Json &) {
				// Ten yards is the lowest loss that counts under "10 yards or more". Card 35 now
				// meets it beside card 40, so the message speaks of card 40, which should be
				// alone, and lists both.
				Json &defence = Player(p, 35)["defensivePlays"];
				defence["defensivePlaySubType"] = "Loss";
				defence["defensivePlayYardage"] = 10;
			},
			"PlayerCard 40 (practice match): must be the only Loss defence of 10 yards or more among cards "
			"31 to 40; found 35, 40"},
		{"Nadia's helmets away from Samson's pass", [](Json &p, Json &) { Player(p, 39)["helmets"][2] = 0; },
			"PlayerCard 39 (practice match): must have a helmet facing card 27's pass to the left"},
		{"Desmond leaves the middle open", [](Json &p, Json &) { Player(p, 5)["helmets"][1] = 0; },
			"PlayerCard 5 (practice match): must have helmets facing both of card 39's passes"},
		{"Otis with a second helmet on the left", [](Json &p, Json &) { Player(p, 2)["helmets"][2] = 2; },
			"PlayerCard 2 (practice match): must have exactly 1 helmet facing a pass to the left"},
		{"Darius's last pass goes right", [](Json &p, Json &) { FirstPlay(p, 8)["playDirection"] = "Right"; },
			"PlayerCard 8 (practice match): must have a 30-yard pass to the left"},
		{"Lenny renamed", [](Json &p, Json &) { Player(p, 26)["cardName"] = "Lenny Holtzer"; },
			"PlayerCard 26 (practice match): must be named \"LENNY HOLTZER\""},
		{"Bo's city", [](Json &p, Json &) { Player(p, 76).erase("faceTeamName"); },
			"PlayerCard 76 (practice match): its face must name Indianapolis"},
		{"Rex without the pick six",
			[](Json &p, Json &) { Player(p, 66)["defensivePlays"]["defensivePlaySubType"] = "PickFG"; },
			"PlayerCard 66 (practice match): must have a Pick6 or Pick6AI defence"},
		{"Gordon with three covered sectors",
			[](Json &p, Json &) {
				// Helmets are counted by sector, with index 1 the middle and index 2 the left, as
				// the cases above use them. One in each makes three covered sectors where the rule
				// wants exactly two.
				Player(p, 95)["helmets"] = Json::array({1, 1, 1});
			},
			"PlayerCard 95 (practice match): must have a NoGain defence with helmets in exactly 2 sectors"},
		{"card 30 moved to New England", [](Json &p, Json &) { Player(p, 30)["teamId"] = "NewEngland"; },
			"PlayerCard 30 (practice match): must belong to SanFrancisco"},
		{"a free agent in Dallas", [](Json &p, Json &) { Player(p, 70)["teamId"] = "Dallas"; },
			"PlayerCard 70 (practice match): must be a free agent (ids 61 to 95)"},
		{"first penalty check flags", [](Json &, Json &a) { Action(a, 29)["penaltyType"] = "Offense"; },
			"ActionCard 29 (practice match): must have penalty None"},
		{"clutch draw of 10", [](Json &, Json &a) { Action(a, 22)["passYards"] = 10; },
			"ActionCard 22 (practice match): must have a bonus of exactly 5 for card 28's play type"},
		{"no saving penalty", [](Json &, Json &a) { Action(a, 21)["penaltyType"] = "None"; },
			"ActionCard 21 (practice match): must have penalty Defense"},
		{"first kick misses", [](Json &, Json &a) { Action(a, 24)["fgCheck"] = 4; },
			"ActionCard 24 (practice match): must have fgCheck of 5 or more"},
		{"New England's kick blocked", [](Json &, Json &a) { Action(a, 20)["fgCheck"] = 0; },
			"ActionCard 20 (practice match): must have fgCheck of 1 or more"},
		{"a third blocked card among 1 to 20", [](Json &, Json &a) { Action(a, 7)["fgCheck"] = 0; },
			"action cards 1 to 20 must hold exactly 2 blocked cards (fgCheck 0) for New England's 90% kick; "
			"found 3, 7, 10"},
	};
	return mutations;
}

// Applies one mutation at a time and sends the result back through text, parser and checker, so
// faults in the form of a document, such as a missing field, take the same road as faults in its
// values. That a message comes from the mutation rests on ShippedContentMeetsEveryRule, which
// expects no violation in the unchanged files.
void ExpectEachFires(const std::vector<Mutation> &mutations)
{
	const Json players = ReadJson("cards/player_cards.json");
	const Json actions = ReadJson("cards/action_cards.json");
	for(const Mutation &mutation : mutations)
	{
		// Fresh copies for each case, so that one fault does not carry over into the next.
		Json p = players;
		Json a = actions;
		mutation.apply(p, a);
		std::vector<std::string> violations =
			CardContentChecker::Check(CardContentLoader::Parse(p.dump(), a.dump()));
		// Other violations may stand beside the expected one, since a single change can break
		// several rules: moving a card from Dallas to Seattle leaves one team with 14 cards and
		// the other with 16.
		bool found = std::any_of(violations.begin(), violations.end(),
			[&](const std::string &v) { return v.find(mutation.expected) != std::string::npos; });
		EXPECT_TRUE(found) << mutation.name << ": expected \"" << mutation.expected << "\" among\n"
						   << Joined(violations);
		// Every fault names its file first, and the field unless a card is missing altogether.
		for(const std::string &v : violations)
		{
			EXPECT_TRUE(
				v.starts_with("cards/player_cards.json: ") || v.starts_with("cards/action_cards.json: "))
				<< mutation.name << ": " << v;
			EXPECT_TRUE(
				v.find("field") != std::string::npos || v.find(" cards where it holds ") != std::string::npos)
				<< mutation.name << ": " << v;
		}
	}
}

TEST(CardContentCheckerTest, EachGeneralRuleFiresOnItsFault)
{
	ExpectEachFires(GeneralMutations());
}

TEST(CardContentCheckerTest, EachPracticeMatchRuleFiresOnItsFault)
{
	ExpectEachFires(PracticeMutations());
}

// Plays of no or negative yards lose ground, which the rules allow for; only the sum of a card's
// faults stops a start, in one line.
TEST(CardContentCheckerTest, PlaysOfNoOrNegativeYardsPassAndABrokenCardGivesOneStartLine)
{
	// Kept across both halves of the test: the losing plays put in first are still there when the
	// real faults are added, and must not raise the count.
	Json players = ReadJson("cards/player_cards.json");
	const Json actions = ReadJson("cards/action_cards.json");
	FirstPlay(players, 150)["offensivePlayYardage"] = -5;
	FirstPlay(players, 151)["offensivePlayYardage"] = 0;
	EXPECT_EQ(CardContentChecker::StartFault(CardContentLoader::Parse(players.dump(), actions.dump())), "");

	// Two faults on two cards. The line quotes the rating of card 102 and counts the missing plays
	// of card 101 as the 1 more, so the order of faults is not simply by card id.
	Player(players, 101)["offensivePlays"] = Json::array();
	Player(players, 102)["fieldGoalAttemptNum"] = -3;
	EXPECT_EQ(CardContentChecker::StartFault(CardContentLoader::Parse(players.dump(), actions.dump())),
		"the card content is broken: cards/player_cards.json: PlayerCard 102: field \"fieldGoalAttemptNum\" "
		"is -3, "
		"outside 0 to 10 (and 1 more fault)");
	// The edits above were made in memory, so loading from disk again gives the shipped content,
	// which has to allow a start.
	EXPECT_EQ(CardContentChecker::StartFault(CardContentLoader::Load(kContentRoot)), "");
}

TEST(CardContentCheckerTest, SummaryListsEveryTeamAndTheActionDeck)
{
	std::string summary = CardContentChecker::Summary(CardContentLoader::Load(kContentRoot));
	// The newline before the name and the space after it tie the match to a whole name at the
	// start of a line, so a mention elsewhere in the text does not count. Five names are sampled
	// here.
	for(const char *team : {"Dallas", "NewEngland", "Denver", "FreeAgents", "Solitaire"})
		EXPECT_NE(summary.find(std::string("\n") + team + " "), std::string::npos) << team << "\n" << summary;
	// Pins the shipped deck itself: changing the number of cards or the split of 6 and 6 penalties
	// means changing this text, even if the rules still accept the deck.
	EXPECT_NE(summary.find("action deck: 30 cards; penalties 6 offence, 6 defence"), std::string::npos)
		<< summary;
}

}  // namespace
}  // namespace gridiron
