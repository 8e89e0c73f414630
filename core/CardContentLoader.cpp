// CardContentLoader.cpp
#include "core/CardContentLoader.h"

#include "core/CardContentChecker.h"
#include "core/CardContentNames.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

using Json = nlohmann::json;

// The value as an int when it is an integer within the range; JSON integers beyond 64 bits
// are read as reals by the parser, and fail as not integers.
std::optional<int> InRange(const Json &value, CardContentLoader::Range range)
{
	// The parser stores a non-negative integer as unsigned and a negative one as signed, and
	// is_number_integer is true for both, so the unsigned case has to be taken first. Read as
	// signed, a value above the 64-bit signed maximum would turn negative.
	if(value.is_number_unsigned())
	{
		const auto number = value.get<std::uint64_t>();
		// The comparison is made at 64 bits, before narrowing: against a high of 99, 4294967311 is
		// refused here, while a cast to int first would make it 15 and let it pass. A negative
		// high is tested on its own because its cast to unsigned would become a huge bound that
		// admits everything.
		if(range.high < 0 || number > static_cast<std::uint64_t>(range.high))
			return std::nullopt;
		return static_cast<int>(number);
	}
	if(!value.is_number_integer())
		return std::nullopt;
	// A parsed document brings only negative numbers this far, such as -120, which falls below the
	// -99 of kYards and is refused.
	const auto number = value.get<std::int64_t>();
	if(number < range.low || number > range.high)
		return std::nullopt;
	return static_cast<int>(number);
}

// Why a value is not an integer of the range, e.g. "is 4294967311, outside -99 to 99".
std::string RangeFault(const Json &value, CardContentLoader::Range range)
{
	// Asked only after InRange has refused the value, so an integer that gets past this test is
	// reported as out of range. A real such as 3.0 counts as not an integer, even though it has no
	// fraction.
	if(!value.is_number_integer())
		return "must be an integer";
	return "is " + value.dump() + ", outside " + std::to_string(range.low) + " to "
		   + std::to_string(range.high);
}

// Reads the fields of one JSON object, noting every fault under the object's label and,
// at the end, every key that no one asked for (a misspelt optional field would otherwise
// vanish without a trace).
class RecordReader {
public:
	// The object and the error list are held by reference, so both must outlive the reader,
	// including its destructor, which still uses them.
	RecordReader(const Json &object, std::string label, std::vector<std::string> &errors)
		: object(object)
		, label(std::move(label))
		, errors(errors)
	{}

	// The check for unknown keys waits for the end of the reader's life, when every Find has been
	// made. A new optional field must therefore be asked for on every path, even when its value is
	// not needed, or files that carry it are reported. Nested readers end first, so a play's
	// unknown keys come before those of its card.
	~RecordReader()
	{
		for(const auto &[key, value] : object.items())
			if(!used.count(key))
				Error("unknown field \"" + key + "\"");
	}

	void Error(const std::string &message) { errors.push_back(label + ": " + message); }

	const Json *Find(const std::string &key, bool required)
	{
		// The key is marked before the lookup and before the type is judged, so a field with a bad
		// value gets its own fault and is not reported as unknown as well.
		used.insert(key);
		auto it = object.find(key);
		if(it == object.end())
		{
			if(required)
				Error("missing field \"" + key + "\"");
			return nullptr;
		}
		// The pointer leads into the document and is valid only as long as that is. A field
		// written as null counts as present, so it reaches the caller and fails the type test
		// there instead of passing as absent.
		return &*it;
	}

	// An integer within its field's range; a value outside it is a fault, never wrapped.
	int Int(const std::string &key, bool required, CardContentLoader::Range range)
	{
		// An absent optional field and a faulty one both give 0; only the error list tells them
		// apart. Reading goes on after a fault, so one pass collects the faults of the whole
		// record.
		const Json *value = Find(key, required);
		if(!value)
			return 0;
		std::optional<int> number = InRange(*value, range);
		if(!number)
		{
			Error("field \"" + key + "\" " + RangeFault(*value, range));
			return 0;
		}
		return *number;
	}

	bool Bool(const std::string &key)
	{
		const Json *value = Find(key, false);
		if(!value)
			return false;
		if(!value->is_boolean())
		{
			Error("field \"" + key + "\" must be true or false");
			return false;
		}
		return value->get<bool>();
	}

	std::string Text(const std::string &key, bool required)
	{
		const Json *value = Find(key, required);
		if(!value)
			return {};
		if(!value->is_string())
		{
			Error("field \"" + key + "\" must be a text");
			return {};
		}
		return value->get<std::string>();
	}

	// An enumeration member by name; fallback when absent or unknown.
	template <typename Enum, typename ParseFn>
	Enum Member(const std::string &key, bool required, Enum fallback, ParseFn parse)
	{
		const Json *value = Find(key, required);
		if(!value)
			return fallback;
		if(!value->is_string())
		{
			Error("field \"" + key + "\" must be a name");
			return fallback;
		}
		// The parser must return an optional of the same Enum. An unknown name is refused here
		// rather than mapped, and the fallback then only fills the field while the noted error
		// marks the content as broken.
		std::optional<Enum> member = parse(value->get<std::string>());
		if(!member)
		{
			Error("field \"" + key + "\" has the unknown value \"" + value->get<std::string>() + "\"");
			return fallback;
		}
		return *member;
	}

	std::array<int, 3> Sectors(const std::string &key, CardContentLoader::Range range)
	{
		std::array<int, 3> counts{};
		const Json *value = Find(key, true);
		if(!value)
			return counts;
		// The length is tested before any element is read, so the three index accesses below stay
		// within the list.
		if(!value->is_array() || value->size() != 3)
		{
			Error("field \"" + key + "\" must hold three counts (left, middle, right)");
			return counts;
		}
		for(std::size_t i = 0; i < 3; ++i)
		{
			// This test comes before InRange only to give a plainer message for a value of the
			// wrong type.
			if(!(*value)[i].is_number_integer())
			{
				Error("field \"" + key + "\" must hold integers");
				return {};
			}
			std::optional<int> count = InRange((*value)[i], range);
			if(!count)
			{
				Error("field \"" + key + "\" holds a count that " + RangeFault((*value)[i], range));
				// One bad count drops the whole triple: with a range of 0 to 9, [2, 12, 0] notes
				// "is 12, outside 0 to 9" and returns three zeros, not the 2 already read. Later
				// counts are not examined, so a triple yields one fault at most.
				return {};
			}
			counts[i] = *count;
		}
		return counts;
	}

private:
	const Json &object;
	std::string label;
	std::vector<std::string> &errors;
	std::set<std::string> used;
};

// A card record's name in the notes: its kind and id ("PlayerCard 7"), or its place in the list
// when it has no id to go by.
std::string CardLabel(const std::string &kind, const Json &record, std::size_t index)
{
	// ReadCardDocument asks for the label before it knows that the record is an object. That works
	// because find on any other JSON value returns end(), which leads to the label by place.
	auto it = record.find("cardId");
	if(it != record.end() && InRange(*it, CardContentLoader::kCardIds))
		return kind + " " + it->dump();
	// Places count from one, so the first entry of the list is "PlayerCard record 1". An id such
	// as 12000, above the range, is labelled this way too.
	return kind + " record " + std::to_string(index + 1);
}

OffensivePlay ReadOffensivePlay(
	const Json &object, const std::string &label, std::vector<std::string> &errors)
{
	// The order of the reads below is the order in which a play's faults are listed. Absent
	// optional fields leave the play with subtype None, no last-play check and 0 extra yards.
	OffensivePlay play;
	RecordReader reader(object, label, errors);
	play.offensivePlayType =
		reader.Member("offensivePlayType", true, PlayerCardPlayType::None, CardContentNames::ParsePlayType);
	play.playDirection = reader.Member(
		"playDirection", true, OffensivePlay::PlayDirection::Left, CardContentNames::ParsePlayDirection);
	play.offensivePlayYardage = reader.Int("offensivePlayYardage", true, CardContentLoader::kYards);
	play.offensivePlaySubType = reader.Member("offensivePlaySubType", false,
		OffensivePlay::OffensivePlaySubType::None, CardContentNames::ParseOffensivePlaySubType);
	play.racLastPlayCheck = reader.Bool("racLastPlayCheck");
	play.racLastPlayType = reader.Member("racLastPlayType", false, OffensivePlay::RacLastPlayType::None,
		CardContentNames::ParseRacLastPlayType);
	play.extraYards = reader.Int("extraYards", false, CardContentLoader::kYards);
	return play;
}

DefensivePlay ReadDefensivePlay(
	const Json &object, const std::string &label, std::vector<std::string> &errors)
{
	DefensivePlay play;
	RecordReader reader(object, label, errors);
	play.defensivePlayType =
		reader.Member("defensivePlayType", true, PlayerCardPlayType::None, CardContentNames::ParsePlayType);
	play.defensivePlayYardage = reader.Int("defensivePlayYardage", false, CardContentLoader::kYards);
	// Required: a missing subtype must not quietly become the first member, EndDrive.
	play.defensivePlaySubType = reader.Member("defensivePlaySubType", true,
		DefensivePlay::DefensivePlaySubType::EndDrive, CardContentNames::ParseDefensivePlaySubType);
	return play;
}

PlayerCard ReadPlayerCard(const Json &record, const std::string &label, std::vector<std::string> &errors)
{
	PlayerCard card;
	RecordReader reader(record, label, errors);
	card.cardId = reader.Int("cardId", true, CardContentLoader::kCardIds);
	card.cardName = reader.Text("cardName", true);
	// The face follows from the id just read, so cardId must be read first; id 7 gives "Card7".
	// After a faulty id the face is "Card0", which does no harm because content with load errors
	// is refused when a dictionary is made.
	card.face = CardDictionary::GetCardKey(card.cardId);
	card.teamId = reader.Member("teamId", true, TeamInfo::Teams::None, CardContentNames::ParseTeam);
	card.star = reader.Bool("star");
	card.fieldGoalAttemptNum = reader.Int("fieldGoalAttemptNum", true, CardContentLoader::kKickerRatings);
	card.penalty = reader.Bool("penalty");
	card.injury = reader.Bool("injury");
	card.helmets = reader.Sectors("helmets", CardContentLoader::kSectorCounts);
	card.footballs = reader.Sectors("footballs", CardContentLoader::kSectorCounts);
	// Cleared so that the card holds just the plays of the file, whatever a new PlayerCard starts
	// with.
	card.offensivePlays.clear();
	if(const Json *plays = reader.Find("offensivePlays", true))
	{
		if(!plays->is_array())
			reader.Error("field \"offensivePlays\" must be a list");
		else
			for(const Json &play : *plays)
			{
				// A list entry that is not an object is noted and skipped, and the plays after it
				// are still read.
				if(play.is_object())
					card.offensivePlays.push_back(ReadOffensivePlay(play, label + " offensive play", errors));
				else
					reader.Error("each offensive play must be an object");
			}
	}
	// Fetched with Find because the play is an object of its own, with its own reader and label.
	// If it is missing or mistyped, the card keeps the defensive play it was constructed with and
	// the fault is noted.
	if(const Json *play = reader.Find("defensivePlays", true))
	{
		if(play->is_object())
			card.defensivePlays = ReadDefensivePlay(*play, label + " defensive play", errors);
		else
			reader.Error("field \"defensivePlays\" must be an object");
	}
	card.faceTeamName = reader.Text("faceTeamName", false);
	return card;
}

ActionCard ReadActionCard(const Json &record, const std::string &label, std::vector<std::string> &errors)
{
	ActionCard card;
	RecordReader reader(record, label, errors);
	card.cardId = reader.Int("cardId", true, CardContentLoader::kCardIds);
	card.cardName = reader.Text("cardName", true);
	// Action faces get a key of their own: the texture cache keys faces by name, and the player
	// cards already use "Card" + id.
	card.face = "Action" + CardDictionary::GetCardKey(card.cardId);
	card.runYards = reader.Int("runYards", true, CardContentLoader::kYards);
	card.passYards = reader.Int("passYards", true, CardContentLoader::kYards);
	card.penaltyType =
		reader.Member("penaltyType", true, ActionCard::PenaltyType::None, CardContentNames::ParsePenaltyType);
	card.injury = reader.Bool("injury");
	card.fgCheck = reader.Int("fgCheck", true, CardContentLoader::kFgChecks);
	return card;
}

// The document's "cards" list, or null with an error noted.
const Json *CardList(const Json &document, const std::string &file, std::vector<std::string> &errors)
{
	// The order of the tests matters: on a const document, operator[] requires the key to exist,
	// so contains must come before it.
	if(!document.is_object() || !document.contains("cards") || !document["cards"].is_array())
	{
		errors.push_back(file + ": expected an object with a \"cards\" list");
		return nullptr;
	}
	return &document["cards"];
}

std::optional<Json> ParseDocument(
	std::string_view text, const std::string &file, std::vector<std::string> &errors)
{
	// The last argument turns off exceptions, so bad text comes back as a discarded value. Empty
	// text is not valid JSON either and ends in the same message.
	Json document = Json::parse(text, nullptr, false);
	if(document.is_discarded())
	{
		errors.push_back(file + ": not valid JSON");
		return std::nullopt;
	}
	return document;
}

// A card document: its own fields through readHeader, then each record of its "cards" list
// that is an object through readCard, with the record's label. The document's unknown fields
// are noted after the records' faults.
template <typename ReadHeader, typename ReadCard>
void ReadCardDocument(std::string_view text, const std::string &file, const std::string &kind,
	std::vector<std::string> &errors, ReadHeader readHeader, ReadCard readCard)
{
	// The document lives only for this call. The callbacks have to copy what they need out of it,
	// as the readers of cards do by returning whole cards.
	std::optional<Json> document = ParseDocument(text, file, errors);
	if(!document)
		return;
	const Json *cards = CardList(*document, file, errors);
	if(!cards)
		return;
	// Declared after the document and therefore destroyed before it, which the reader's destructor
	// needs to walk the document's keys.
	RecordReader reader(*document, file, errors);
	// The result is not needed; the call marks "cards" as used, or the destructor would report it
	// as an unknown field.
	reader.Find("cards", true);
	readHeader(reader);
	for(std::size_t i = 0; i < cards->size(); ++i)
	{
		const Json &record = (*cards)[i];
		std::string label = file + ": " + CardLabel(kind, record, i);
		// A record that is not an object adds a fault and no card, so the content can hold fewer
		// cards than the list has records.
		if(!record.is_object())
			errors.push_back(label + ": a card must be an object");
		else
			readCard(record, label);
	}
}

void ReadPlayerDocument(std::string_view text, CardContent &content)
{
	// The callbacks run before this call returns, so capturing the content by reference is enough.
	// With invalid JSON or no card list neither of them runs, and the backs and cards stay as they
	// were.
	ReadCardDocument(
		text, std::string(CardContentLoader::kPlayerCardsFile), "PlayerCard", content.loadErrors,
		[&](RecordReader &reader) {
			content.playerBack = reader.Text("back", true);
			content.solitaireBack = reader.Text("solitaireBack", true);
		},
		[&](const Json &record, const std::string &label) {
			content.playerCards.push_back(ReadPlayerCard(record, label, content.loadErrors));
		});
}

void ReadActionDocument(std::string_view text, CardContent &content)
{
	ReadCardDocument(
		text, std::string(CardContentLoader::kActionCardsFile), "ActionCard", content.loadErrors,
		[&](RecordReader &reader) { content.actionBack = reader.Text("back", true); },
		[&](const Json &record, const std::string &label) {
			content.actionCards.push_back(ReadActionCard(record, label, content.loadErrors));
		});
}

std::optional<std::string> ReadFile(const std::filesystem::path &path)
{
	// Binary mode keeps the bytes as they stand, so comparing the texts later detects any change,
	// line endings included.
	std::ifstream in(path, std::ios::binary);
	if(!in)
		return std::nullopt;
	std::ostringstream text;
	text << in.rdbuf();
	if(in.bad())
		return std::nullopt;
	// An empty file gives an empty text, not nullopt, so it is later reported as invalid JSON and
	// not as unreadable.
	return text.str();
}

void ThrowOnFaults(const CardContent &content)
{
	// The faults are gathered before throwing, one to a line, so that a broken card set can be
	// mended in one go.
	const std::vector<std::string> faults = CardContentChecker::Check(content);
	if(faults.empty())
		return;
	std::string message = "CardContentLoader - the card content is broken:";
	for(const std::string &fault : faults)
		message += "\n" + fault;
	throw std::runtime_error(message);
}

// The content read under each root, with the texts it was read from and, once asked for,
// its dictionaries.
struct ReadContent {
	// Nullopt records that the file could not be read. Two such results compare equal, so a file
	// that stays missing does not cause a new reading, while one that appears does.
	std::optional<std::string> players;
	std::optional<std::string> actions;
	CardContent content;
	// Both pointers are null until LoadDictionaries first succeeds for this entry.
	CardContentLoader::Dictionaries dictionaries;
};

struct ContentCache {
	// Guards byRoot and everything in its entries; it must be held for as long as a reference into
	// them is used.
	std::mutex mutex;
	// Keyed by the path as given, without resolving it: "content" and "./content" get separate
	// entries.
	std::map<std::filesystem::path, ReadContent> byRoot;
};

ContentCache &Cache()
{
	// Built on first use, once even when several threads arrive together, and shared by Load and
	// LoadDictionaries.
	static ContentCache cache;
	return cache;
}

// The cache's entry for the root, read again when either file's text has changed; called
// with the cache locked.
ReadContent &Current(ContentCache &cache, const std::filesystem::path &contentRoot)
{
	// Both files are read from disk on every call; what the cache saves is the parsing, the
	// checking and the building of dictionaries.
	std::optional<std::string> players = ReadFile(contentRoot / CardContentLoader::kPlayerCardsFile);
	std::optional<std::string> actions = ReadFile(contentRoot / CardContentLoader::kActionCardsFile);
	if(auto found = cache.byRoot.find(contentRoot);
		found != cache.byRoot.end() && found->second.players == players && found->second.actions == actions)
		return found->second;
	ReadContent read;
	if(!players)
		read.content.loadErrors.push_back(
			(contentRoot / CardContentLoader::kPlayerCardsFile).string() + ": cannot be read");
	if(!actions)
		read.content.loadErrors.push_back(
			(contentRoot / CardContentLoader::kActionCardsFile).string() + ": cannot be read");
	// One unreadable file does not stop the other from being parsed, so the faults of both are
	// known together.
	if(players)
		ReadPlayerDocument(*players, read.content);
	if(actions)
		ReadActionDocument(*actions, read.content);
	// The texts are moved only now because the parsing above still reads them.
	read.players = std::move(players);
	read.actions = std::move(actions);
	// The whole entry is replaced, its old dictionaries with it, so they can never be served for
	// newer text. Callers that already hold them keep them alive through their shared pointers.
	return cache.byRoot[contentRoot] = std::move(read);
}

}  // namespace

CardContent CardContentLoader::Load(const std::filesystem::path &contentRoot)
{
	ContentCache &cache = Cache();
	std::lock_guard<std::mutex> lock(cache.mutex);
	// The return value is copied before the lock is released, so the caller's content is
	// independent of later changes to the entry.
	return Current(cache, contentRoot).content;
}

CardContentLoader::Dictionaries CardContentLoader::LoadDictionaries(const std::filesystem::path &contentRoot)
{
	ContentCache &cache = Cache();
	std::lock_guard<std::mutex> lock(cache.mutex);
	ReadContent &read = Current(cache, contentRoot);
	// Testing one pointer is enough, since both are assigned together after both have been built.
	// If either build throws, the entry stays without dictionaries and the next call tries again.
	if(!read.dictionaries.players)
		read.dictionaries = {
			std::make_shared<const PlayerCardDictionary>(MakePlayerCardDictionary(read.content)),
			std::make_shared<const ActionCardDictionary>(MakeActionCardDictionary(read.content))};
	return read.dictionaries;
}

CardContent CardContentLoader::Parse(std::string_view playerCardsJson, std::string_view actionCardsJson)
{
	CardContent content;
	ReadPlayerDocument(playerCardsJson, content);
	ReadActionDocument(actionCardsJson, content);
	return content;
}

PlayerCardDictionary CardContentLoader::MakePlayerCardDictionary(const CardContent &content)
{
	// The whole content is checked, not only this kind of card: a fault in the action cards also
	// prevents the player dictionary, and the other way round.
	ThrowOnFaults(content);
	PlayerCardDictionary dictionary(content.playerCards);
	dictionary.back = content.playerBack;
	dictionary.solitaireBack = content.solitaireBack;
	return dictionary;
}

ActionCardDictionary CardContentLoader::MakeActionCardDictionary(const CardContent &content)
{
	ThrowOnFaults(content);
	ActionCardDictionary dictionary(content.actionCards);
	dictionary.back = content.actionBack;
	return dictionary;
}

}  // namespace gridiron
