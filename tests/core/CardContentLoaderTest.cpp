// CardContentLoaderTest.cpp
#include "core/CardContentLoader.h"

#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gridiron {
namespace {

// The tests edit this document by its exact text, such as "fgCheck": 3, so its spacing and numbers
// must stay in step with the strings they give to Replace. The line break and tab inside the raw
// string are plain JSON white space.
const char *kOneAction = R"({"back": "B", "cards": [
	{"cardId": 1, "cardName": "A1", "runYards": 5, "passYards": 10, "penaltyType": "Defense", "fgCheck": 3}]})";

// The card text goes into the list unparsed, so a test can pass something that is no card: "7"
// gives a list holding the number 7. The wrapper around it is well-formed JSON, so a fault comes
// from what was pasted.
std::string PlayerDocument(const std::string &card)
{
	return R"({"back": "B", "solitaireBack": "S", "cards": [)" + card + "]}";
}

// The rows below damage this card by replacing pieces of it, so those pieces must stand here
// letter for letter. It gives no "penalty", and must still load without an error.
const char *kGoodCard = R"({"cardId": 1, "cardName": "ONE", "teamId": "Dallas", "star": true,
	"fieldGoalAttemptNum": 2, "injury": true, "helmets": [1, 0, 2], "footballs": [0, 1, 0],
	"offensivePlays": [{"offensivePlayType": "Run", "playDirection": "Middle", "offensivePlayYardage": 15,
		"offensivePlaySubType": "Mojo", "racLastPlayCheck": true, "racLastPlayType": "Pass", "extraYards": 5}],
	"defensivePlays": {"defensivePlayType": "Maul", "defensivePlayYardage": 10, "defensivePlaySubType": "Minus"},
	"faceTeamName": "Tennessee"})";

// The text with the first place of `from` given as `to`.
std::string Replace(std::string text, const std::string &from, const std::string &to)
{
	// If the text does not hold "from", find gives npos and replace throws std::out_of_range. A
	// row whose search string no longer matches therefore fails the test instead of quietly
	// running on undamaged text.
	text.replace(text.find(from), from.size(), to);
	return text;
}

// Looks for a part of a message in the whole list, so a test may leave out the file's name, and
// further errors beside the expected one do no harm.
bool HasError(const CardContent &content, const std::string &text)
{
	return std::any_of(content.loadErrors.begin(), content.loadErrors.end(),
		[&](const std::string &error) { return error.find(text) != std::string::npos; });
}

TEST(CardContentLoaderTest, ReadsEveryField)
{
	CardContent content = CardContentLoader::Parse(PlayerDocument(kGoodCard), kOneAction);
	// The assertion ends the test on failure, and the streamed front() is evaluated only then,
	// when the list is known to hold an error.
	ASSERT_TRUE(content.loadErrors.empty()) << content.loadErrors.front();
	ASSERT_EQ(content.playerCards.size(), 1u);
	const PlayerCard &card = content.playerCards[0];
	EXPECT_EQ(card.cardName, "ONE");
	// The document gives no face; the loader supplies it. This card is both the first record and
	// id 1, so the value alone does not tell which of the two the number comes from.
	EXPECT_EQ(card.face, "Card1");
	EXPECT_EQ(card.teamId, TeamInfo::Teams::Dallas);
	EXPECT_TRUE(card.star);
	EXPECT_TRUE(card.injury);
	// The card has no "penalty" field, so this is the value for an optional field left out.
	EXPECT_FALSE(card.penalty);
	EXPECT_EQ(card.fieldGoalAttemptNum, 2);
	EXPECT_EQ(card.helmets, (std::array<int, 3>{1, 0, 2}));
	ASSERT_EQ(card.offensivePlays.size(), 1u);
	const OffensivePlay &play = card.offensivePlays[0];
	EXPECT_EQ(play.offensivePlaySubType, OffensivePlay::OffensivePlaySubType::Mojo);
	EXPECT_TRUE(play.racLastPlayCheck);
	EXPECT_EQ(play.racLastPlayType, OffensivePlay::RacLastPlayType::Pass);
	EXPECT_EQ(play.extraYards, 5);
	EXPECT_EQ(card.defensivePlays.defensivePlaySubType, DefensivePlay::DefensivePlaySubType::Minus);
	EXPECT_EQ(card.defensivePlays.defensivePlayYardage, 10);
	EXPECT_EQ(card.faceTeamName, "Tennessee");
	EXPECT_EQ(content.solitaireBack, "S");
	ASSERT_EQ(content.actionCards.size(), 1u);
	EXPECT_EQ(content.actionCards[0].penaltyType, ActionCard::PenaltyType::Defense);
	EXPECT_EQ(content.actionCards[0].face, "ActionCard1");
}

TEST(CardContentLoaderTest, FaultsBecomeMessagesNamingTheCard)
{
	const std::string good = kGoodCard;
	// Each row damages one thing in the good card. The expected text also fixes how the card is
	// named: by its id ("PlayerCard 1") once that is read, and by its place in the list, counted
	// from 1 ("PlayerCard record 1"), when there is no id to use.
	const struct {
		std::string card;
		const char *error;
	} cases[] = {
		{Replace(good, R"(, "defensivePlaySubType": "Minus")", ""),
			"PlayerCard 1 defensive play: missing field \"defensivePlaySubType\""},
		{Replace(good, "\"Minus\"", "\"Blitz\""),
			"PlayerCard 1 defensive play: field \"defensivePlaySubType\" has the unknown value \"Blitz\""},
		{Replace(good, "[1, 0, 2]", "[1, 0]"), "PlayerCard 1: field \"helmets\" must hold three counts"},
		{Replace(good, "[0, 1, 0]", "[0, \"1\", 0]"), "PlayerCard 1: field \"footballs\" must hold integers"},
		{Replace(good, "\"extraYards\"", "\"extrayards\""),
			"PlayerCard 1 offensive play: unknown field \"extrayards\""},
		{Replace(good, "\"Dallas\"", "\"Houston\""),
			"PlayerCard 1: field \"teamId\" has the unknown value \"Houston\""},
		{Replace(good, "\"fieldGoalAttemptNum\": 2", "\"fieldGoalAttemptNum\": \"2\""),
			"PlayerCard 1: field \"fieldGoalAttemptNum\" must be an integer"},
		{Replace(good, "\"cardId\": 1, ", ""), "PlayerCard record 1: missing field \"cardId\""},
		{"7", "PlayerCard record 1: a card must be an object"},
	};
	for(const auto &c : cases)
	{
		// The action document is the good one in every row, so the error looked for can only come
		// from the player card.
		CardContent content = CardContentLoader::Parse(PlayerDocument(c.card), kOneAction);
		// EXPECT rather than ASSERT lets the remaining rows run after a failure. The streamed text
		// checks for an empty list first, since a card that wrongly loads leaves no first error to
		// print.
		EXPECT_TRUE(HasError(content, c.error))
			<< c.error << "\nfirst error: " << (content.loadErrors.empty() ? "none" : content.loadErrors[0]);
	}
}

TEST(CardContentLoaderTest, BrokenDocumentsAndFilesAreReported)
{
	// Parse is given only text, yet its messages carry the content files' relative names, so a
	// fault reads the same whether the text came from disk or from a test.
	EXPECT_TRUE(
		HasError(CardContentLoader::Parse("{", kOneAction), "cards/player_cards.json: not valid JSON"));
	// This text is valid JSON, so it gets past the parser and fails on the shape of the document
	// instead.
	EXPECT_TRUE(HasError(CardContentLoader::Parse(PlayerDocument(kGoodCard), R"({"back": "B"})"),
		"cards/action_cards.json: expected an object with a \"cards\" list"));
	// Load reports a folder that is not there through loadErrors and does not throw; both files
	// are named, so failing on the first does not stop the attempt on the second.
	CardContent missing = CardContentLoader::Load("/nonexistent/content");
	EXPECT_TRUE(HasError(missing, "/nonexistent/content/cards/player_cards.json: cannot be read"));
	EXPECT_TRUE(HasError(missing, "/nonexistent/content/cards/action_cards.json: cannot be read"));
}

// Every integer is read with its field's range: a value outside int or outside the range is a
// fault naming the file, the card and the field, never a wrapped number; the values the rules
// give a meaning to load.
TEST(CardContentLoaderTest, IntegersOutsideTheirRangeAreFaultsNotWrapped)
{
	const std::string good = kGoodCard;
	const struct {
		const char *name;
		// Whole documents rather than single cards, so a row can damage either side and pass the
		// other one unchanged.
		std::string players;
		std::string actions;
		const char *error;  // nullptr: loads
	} cases[] = {
		{"yardage of 2^32 + 15",
			PlayerDocument(
				Replace(good, "\"offensivePlayYardage\": 15", "\"offensivePlayYardage\": 4294967311")),
			kOneAction,
			"cards/player_cards.json: PlayerCard 1 offensive play: field \"offensivePlayYardage\" is "
			"4294967311, outside "
			"-99 to 99"},
		{"card id of 2^32 + 6", PlayerDocument(Replace(good, "\"cardId\": 1", "\"cardId\": 4294967302")),
			kOneAction,
			"cards/player_cards.json: PlayerCard record 1: field \"cardId\" is 4294967302, outside 1 to "
			"9999"},
		{"kicker rating of 2^64 - 1",
			PlayerDocument(
				Replace(good, "\"fieldGoalAttemptNum\": 2", "\"fieldGoalAttemptNum\": 18446744073709551615")),
			kOneAction,
			"PlayerCard 1: field \"fieldGoalAttemptNum\" is 18446744073709551615, outside 0 to 10"},
		{"kicker rating beyond 64 bits",
			PlayerDocument(
				Replace(good, "\"fieldGoalAttemptNum\": 2", "\"fieldGoalAttemptNum\": 18446744073709551616")),
			kOneAction, "PlayerCard 1: field \"fieldGoalAttemptNum\" must be an integer"},
		{"negative kicker rating",
			PlayerDocument(Replace(good, "\"fieldGoalAttemptNum\": 2", "\"fieldGoalAttemptNum\": -3")),
			kOneAction, "PlayerCard 1: field \"fieldGoalAttemptNum\" is -3, outside 0 to 10"},
		{"INT_MAX helmets", PlayerDocument(Replace(good, "[1, 0, 2]", "[1, 2147483647, 2]")), kOneAction,
			"PlayerCard 1: field \"helmets\" holds a count that is 2147483647, outside 0 to 9"},
		{"INT_MAX extra yards",
			PlayerDocument(Replace(good, "\"extraYards\": 5", "\"extraYards\": 2147483647")), kOneAction,
			"PlayerCard 1 offensive play: field \"extraYards\" is 2147483647, outside -99 to 99"},
		{"negative field-goal check", PlayerDocument(good),
			Replace(kOneAction, "\"fgCheck\": 3", "\"fgCheck\": -3"),
			"cards/action_cards.json: ActionCard 1: field \"fgCheck\" is -3, outside 0 to 99"},
		{"run bonus of INT_MIN", PlayerDocument(good),
			Replace(kOneAction, "\"runYards\": 5", "\"runYards\": -2147483648"),
			"ActionCard 1: field \"runYards\" is -2147483648, outside -99 to 99"},
		{"a play of negative yards",
			PlayerDocument(Replace(good, "\"offensivePlayYardage\": 15", "\"offensivePlayYardage\": -5")),
			kOneAction, nullptr},
		{"a play of no yards",
			PlayerDocument(Replace(good, "\"offensivePlayYardage\": 15", "\"offensivePlayYardage\": 0")),
			kOneAction, nullptr},
		{"a blocked field-goal check", PlayerDocument(good),
			Replace(kOneAction, "\"fgCheck\": 3", "\"fgCheck\": 0"), nullptr},
	};
	// The big numbers are chosen to look harmless when cut to 32 bits: 4294967311 - 4294967296 =
	// 15, the very yardage the good card has. For the kicker rating, 2^64 - 1 still gets the range
	// message, while 2^64 no longer fits 64 bits and gets the message for a value that is no
	// integer.
	for(const auto &c : cases)
	{
		CardContent content = CardContentLoader::Parse(c.players, c.actions);
		// A row without an error must load with no message at all, which is stricter than the
		// search for one message in the other branch.
		if(!c.error)
			EXPECT_TRUE(content.loadErrors.empty()) << c.name << ": " << content.loadErrors.front();
		else
			EXPECT_TRUE(HasError(content, c.error))
				<< c.name
				<< "\nfirst error: " << (content.loadErrors.empty() ? "none" : content.loadErrors[0]);
	}
}

TEST(CardContentLoaderTest, DictionariesRefuseContentThatFailsToLoadOrBreaksARule)
{
	CardContent broken = CardContentLoader::Parse(PlayerDocument("7"), kOneAction);
	EXPECT_THROW(CardContentLoader::MakePlayerCardDictionary(broken), std::runtime_error);
	// The action document is good here, but it shares its CardContent with the broken player card;
	// an error on either side stops both dictionaries.
	EXPECT_THROW(CardContentLoader::MakeActionCardDictionary(broken), std::runtime_error);
	// A card without plays reads well, but the match would take its first play.
	CardContent shipped = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
	// The damage goes into a copy because the undamaged content is used again further down.
	CardContent playless = shipped;
	// Index 100 is the card the message calls PlayerCard 101, which holds as long as the shipped
	// file lists its cards in id order from 1.
	playless.playerCards[100].offensivePlays.clear();
	// EXPECT_THROW would check only the type; catching the exception by hand lets the test read
	// its message as well.
	try
	{
		CardContentLoader::MakePlayerCardDictionary(playless);
		ADD_FAILURE() << "a card without plays made a dictionary";
	}
	catch(const std::runtime_error &error)
	{
		EXPECT_NE(std::string(error.what()).find("PlayerCard 101: has no offensive play"), std::string::npos)
			<< error.what();
	}

	PlayerCardDictionary players = CardContentLoader::MakePlayerCardDictionary(shipped);
	// The string joins the card's face and its id. This and the two checks below are tied to the
	// shipped files, so editing those cards means editing these values.
	EXPECT_EQ(players.GetCardIdString(1), "Card1(1)");
	EXPECT_EQ(players.solitaireBack, "SolitaireCardBack");
	EXPECT_EQ(CardContentLoader::MakeActionCardDictionary(shipped).GetPassYards(1), 10);
}

// The shared dictionaries are made once for the same files, made again when a file's text
// changes (while an engine that holds the old ones keeps them whole), and never made from a
// file that breaks: that throws, as making them by hand does.
TEST(CardContentLoaderTest, SharedDictionariesFollowTheFilesText)
{
	namespace fs = std::filesystem;
	// The shipped files are only read; the test rewrites copies in a temporary folder.
	const fs::path shipped = GRIDIRON_SOURCE_DIR "/content";
	const engine::test::TempDirectory temp("shared-cards");
	const fs::path &root = temp.Path();
	// The file constants contain the "cards" folder, and copy_file does not create parent folders.
	fs::create_directory(root / "cards");
	for(std::string_view file : {CardContentLoader::kPlayerCardsFile, CardContentLoader::kActionCardsFile})
		fs::copy_file(shipped / file, root / file);
	const fs::path playersFile = root / CardContentLoader::kPlayerCardsFile;
	std::ifstream in(playersFile);
	// The extra parentheses around the first iterator keep this from being read as a function
	// declaration.
	const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	// The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
	// the file closed before the next load reads it.
	auto write = [&](const std::string &players) { std::ofstream(playersFile, std::ios::trunc) << players; };

	const CardContentLoader::Dictionaries first = CardContentLoader::LoadDictionaries(root);
	const CardContentLoader::Dictionaries again = CardContentLoader::LoadDictionaries(root);
	// These compare pointers, not contents: the second call must hand out the very same
	// dictionaries.
	EXPECT_EQ(first.players, again.players);
	EXPECT_EQ(first.actions, again.actions);
	EXPECT_EQ(first.players->solitaireBack, "SolitaireCardBack");
	EXPECT_EQ(first.players->GetCardCount(),
		CardContentLoader::MakePlayerCardDictionary(CardContentLoader::Load(shipped)).GetCardCount());

	write(Replace(text, "\"SolitaireCardBack\"", "\"OtherBack\""));
	const CardContentLoader::Dictionaries changed = CardContentLoader::LoadDictionaries(root);
	// A new object, not the old one altered in place, which is why "first" can keep its own text
	// below.
	EXPECT_NE(changed.players, first.players);
	EXPECT_EQ(changed.players->solitaireBack, "OtherBack");
	EXPECT_EQ(first.players->solitaireBack, "SolitaireCardBack");

	// The document stays valid JSON: "cards" becomes the number 7 and the old list moves to the
	// key "x". The load therefore fails on the content, not on the parsing.
	write(Replace(text, "\"cards\": [", "\"cards\": 7, \"x\": ["));
	EXPECT_THROW(CardContentLoader::LoadDictionaries(root), std::runtime_error);
	// The second call sees the same broken text and must throw again, not return the dictionaries
	// made before the damage.
	EXPECT_THROW(CardContentLoader::LoadDictionaries(root), std::runtime_error);
	// After two failed loads, good text must load again, so a failure may not stick.
	write(text);
	EXPECT_EQ(CardContentLoader::LoadDictionaries(root).players->solitaireBack, "SolitaireCardBack");
}

// The faces print every player's name in capitals; a name typed in mixed case stands out on the
// table and in the lessons that name it.
TEST(CardContentLoaderTest, ShippedPlayerNamesAreInCapitals)
{
	CardContent shipped = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
	// An empty list would let the loop below pass without checking a single name.
	ASSERT_FALSE(shipped.playerCards.empty());
	// Only lower-case letters are refused, so digits, spaces and punctuation pass. The lambda
	// takes unsigned char because std::islower is undefined for negative values, which a plain
	// char may hold.
	for(const PlayerCard &card : shipped.playerCards)
		EXPECT_TRUE(std::none_of(
			card.cardName.begin(), card.cardName.end(), [](unsigned char c) { return std::islower(c) != 0; }))
			<< "card " << card.cardId << ": " << card.cardName;
}

}  // namespace
}  // namespace gridiron
