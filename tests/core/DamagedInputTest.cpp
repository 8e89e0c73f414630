// DamagedInputTest.cpp
// Damaged and hostile input, one row per case, as a player who edits files or a disk that
// fails would give it: card content, scene files, the preference store and the saved match
// state. Each row feeds its input to what reads it and returns what was said; the row passes
// when that names the fault, and each row checks for itself that nothing was lost.
#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/SceneError.h"
#include "engine/SceneLoader.h"
#include "tests/engine/ChildOutput.h"
#include "tests/engine/FileBytes.h"
#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace gridiron {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Players = GameControl::Players;
using GameStates = GameControl::GameStates;
using Result = DriveSummaryEntry::DriveResult;
using engine::test::ReadBytes;
using engine::test::WriteBytes;

// GRIDIRON_SOURCE_DIR must expand to a string literal, since the path is formed by joining two
// adjacent literals.
const fs::path kContentRoot = GRIDIRON_SOURCE_DIR "/content";

// A row is data plus a function, so nothing is damaged until the test calls feed. What feed
// returns is searched for "said"; expectations inside feed count against the row too.
struct DamagedInput {
	const char *kind;
	const char *name;
	std::function<std::string()> feed;
	// A part of what must be said.
	const char *said;
};

// Every line, the last included, ends in a line break, so a row can expect text that runs from the
// end of one log line into the start of the next, as the rows for damaged store lines do.
std::string Joined(const std::vector<std::string> &lines)
{
	std::string text;
	for(const std::string &line : lines)
		text += line + "\n";
	return text;
}

// ---------------------------------------------------------------- card content

Json ShippedJson(const char *file)
{
	// A file that cannot be opened leaves the text empty, and Json::parse throws on that, so a
	// wrong path ends the test with an exception instead of giving an empty document.
	std::ifstream in(kContentRoot / file);
	std::stringstream text;
	text << in.rdbuf();
	return Json::parse(text.str());
}

// The start's one line on the shipped cards with one player card changed.
std::string StartWithPlayerCard(int id, const std::function<void(Json &card)> &change)
{
	Json players = ShippedJson("cards/player_cards.json");
	// The id serves as a place in the list counted from 1: 101 changes element 100. That relies on
	// the shipped cards standing in id order, and it still finds the right card when the change is
	// to the id itself.
	change(players["cards"][id - 1]);
	// Both documents are turned back into text so that the damage passes through the same Parse as
	// real files. The action cards go in unchanged.
	return CardContentChecker::StartFault(
		CardContentLoader::Parse(players.dump(), ShippedJson("cards/action_cards.json").dump()));
}

// ---------------------------------------------------------------- scenes

// The first problem of a scene given as text, as the loader's error prints it.
std::string LoadScene(const std::string &text)
{
	// Each call gets an engine of its own, so a scene that fails halfway leaves nothing behind for
	// the next row.
	engine::Engine engine;
	try
	{
		// The last argument is the name the problems print before the line number, as in
		// "Hostile.json:129".
		engine::SceneLoader(kContentRoot).LoadText(engine, "Hostile", text, "Hostile.json");
	}
	catch(const engine::SceneError &error)
	{
		// Only SceneError is turned into text; another exception leaves this function and fails
		// the test.
		return error.Problems().front().Text();
	}
	return "loaded";
}

// Objects nested in each other's children, one level a line.
std::string NestedObjects(int levels)
{
	std::string text = "{\"objects\": [\n";
	for(int i = 0; i < levels; ++i)
		text += "{\"name\": \"a\", \"children\": [\n";
	for(int i = 0; i < levels; ++i)
		text += "]}";
	return text + "]}";
}

// A field value of lists in lists, on one line.
std::string NestedLists(int levels)
{
	return R"({"objects": [{"name": "Table", "components": [{"type": "UIRect", "fields": {"anchorMin": )"
		   + std::string(static_cast<std::size_t>(levels), '[')
		   + std::string(static_cast<std::size_t>(levels), ']') + "}}]}]}";
}

// ---------------------------------------------------------------- the store

// A data folder holding one good snapshot, for a row to damage.
struct StoreFolder {
	// Two entries are written so that damage to one leaves the other to be found: rows that spoil
	// "careerWins" expect one key. The store is a local, gone when the constructor ends, so rows
	// work on a file that no store of this folder holds open.
	StoreFolder()
		: temp("damaged-store")
		, directory(temp.Path() / "data")
	{
		fs::create_directory(directory);
		auto store = engine::FileStore::Open(directory).store;
		store->SetInt("careerWins", 12);
		store->SetFloat("musicVolume", .5f);
		store->Flush();
	}
	fs::path File() const { return directory / engine::FileStore::kFileName; }
	// Matches on the prefix alone, because the rest of the name depends on when the copy was made.
	std::vector<fs::path> DamagedCopies() const
	{
		std::vector<fs::path> copies;
		for(const fs::directory_entry &entry : fs::directory_iterator(directory))
			if(entry.path().filename().string().starts_with(engine::FileStore::kDamagedPrefix))
				copies.push_back(entry.path());
		return copies;
	}

	// Must stay above "directory": members are initialised in the order of their declaration, and
	// the path of "directory" is built from this one.
	engine::test::TempDirectory temp;
	fs::path directory;
};

// Opens the folder, saves once, and returns the log; the row then checks the folder.
std::string OpenAndSave(
	const fs::path &directory, int expectedKeys, engine::FileStore::SystemCalls calls = {})
{
	// Made before the store is opened, since some of the expected lines are logged during opening.
	engine::LogCapture log;
	engine::FileStore::OpenResult opened =
		engine::FileStore::Open(directory, engine::FileStore::Durability::Synced, std::move(calls));
	if(!opened.store)
		return "not opened: " + opened.error;
	// Counted before the save below adds a key of its own: 0 when nothing could be read, 1 when
	// one of the folder's two entries survived.
	EXPECT_EQ(static_cast<int>(opened.store->Keys().size()), expectedKeys);
	opened.store->SetInt("afterwards", 1);
	// This is the save that sets the damaged original aside, so the folder can be checked for the
	// copy only after it.
	EXPECT_TRUE(opened.store->Flush());
	// The first store is let go before the folder is opened again; the value read back then comes
	// from the file and not from memory.
	opened.store.reset();
	EXPECT_EQ(engine::FileStore::Open(directory).store->GetInt("afterwards"), 1);
	return Joined(log.Lines());
}

// The store's path taken by something that is no file: opening neither hangs nor reads
// without end, and the first save moves the thing aside under its dated name.
std::string NotAFile(const std::function<void(const fs::path &file)> &make)
{
	StoreFolder folder;
	// The path must be free first: neither mkfifo nor create_symlink replaces an existing file.
	fs::remove(folder.File());
	make(folder.File());
	// No keys are expected, since the good snapshot went with the removed file and its replacement
	// is not to be read.
	std::string said = OpenAndSave(folder.directory, 0);
	EXPECT_EQ(folder.DamagedCopies().size(), 1u);
	return said;
}

// The system calls of a disk without hard links (FAT, some network shares).
engine::FileStore::SystemCalls WithoutHardLinks()
{
	engine::FileStore::SystemCalls calls;
	// Only link is replaced. It fails as the real call does where hard links are not supported,
	// returning -1 with errno set to EPERM, which sends the store to its other way of keeping the
	// original.
	calls.link = [](const char *, const char *) {
		errno = EPERM;
		return -1;
	};
	return calls;
}

// Runs the check as a user other than root when the test runs as root, whom no permission
// stops; the folder is given to that user first. What it says comes back through a pipe.
std::string AsOrdinaryUser(const fs::path &owned, const std::function<std::string()> &check)
{
	// Without root the permissions already hold, so the check runs right here, and no owner is
	// changed.
	if(::geteuid() != 0)
		return check();
	constexpr uid_t kNobody = 65534;
	// The iterator lists what is inside the folder but not the folder itself, which therefore
	// needs its own call after the loop. lchown changes a symbolic link rather than the file it
	// points to.
	for(const fs::directory_entry &entry : fs::recursive_directory_iterator(owned))
		::lchown(entry.path().c_str(), kNobody, kNobody);
	::chown(owned.c_str(), kNobody, kNobody);
	// The group goes first: once the process has given up root's user id, it may no longer change
	// its group. All this happens in a child, because a process that drops root this way cannot
	// take it back for the rows that follow.
	return engine::test::ChildOutput(
		[&check] { return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? check() : "setuid failed"; });
}

// ---------------------------------------------------------------- the match state

// A first-half match in normal play, as it is saved when the move passes to the human.
void FillMatch(GameControl &control)
{
	control.player1FieldPosition = 30;
	control.player2FieldPosition = 45;
	control.player1Score = 10;
	control.player2Score = 7;
	control.player1QuarterScores = {7, 3, 0, 0, 0};
	control.player2QuarterScores = {0, 7, 0, 0, 0};
	control.half = 1;
	control.gameState = GameStates::NormalPlay;
	control.prevState = GameStates::Player2ChooseAudible;
	control.activeTeam = Players::Player1;
	// In each entry the third and fourth numbers add up to the first: 2 + 1 = 3 plays, then 1 + 1
	// = 2. Player 2's drive has 2 + 2 = 4, so a row that lowers its count to 3 gets "4 run, pass
	// and maul plays of 3 plays". The yards set below are 45 + 15 = 60.
	control.player1DriveSummary = {
		DriveSummaryEntry(3, 45, 2, 1, Result::Touchdown), DriveSummaryEntry(2, 15, 1, 1, Result::None)};
	control.player2DriveSummary = {DriveSummaryEntry(4, 45, 2, 2, Result::Touchdown)};
	control.player1TeamStats.yards = 60;
}

// Restores a saved match changed by the row over a controller in a match of its own: the
// restore must refuse in one line and leave that controller exactly as it was.
std::string RestoreRefused(const std::function<void(engine::PreferenceStore &store)> &damage)
{
	GameControl saved;
	FillMatch(saved);
	engine::MemoryStore store;
	saved.Save(store);
	// The damage is done to the saved keys, not to the GameControl, so a row can store what a
	// running match would not hold, such as a real in place of an integer or no keys at all.
	damage(store);

	// This match differs from the saved one in score, quarters and drives, so a restore that stops
	// partway would show up in the comparison below.
	GameControl control;
	control.player2Score = 3;
	control.player2QuarterScores = {3, 0, 0, 0, 0};
	control.player1DriveSummary = {DriveSummaryEntry(1, 2, 1, 0, Result::None)};
	// The controller's state is compared through what it saves, before and after; a field that
	// Save does not write would escape this check.
	engine::MemoryStore before;
	control.Save(before);
	// Starts after the first two saves, so the single line counted below belongs to the refused
	// restore. The save into "after" is captured too and must add no line.
	engine::LogCapture log;
	// A restore that goes through returns a word that none of the refusal rows expects, so the row
	// fails.
	if(control.Restore(store))
		return "restored";
	engine::MemoryStore after;
	control.Save(after);
	EXPECT_EQ(after.Snapshot(), before.Snapshot()) << "nothing half-restored";
	EXPECT_EQ(log.Lines().size(), 1u) << Joined(log.Lines());
	return Joined(log.Lines());
}

// The list is built on the first call and kept, so the reference stays valid. Building it runs
// none of the feeds.
const std::vector<DamagedInput> &Rows()
{
	static const std::vector<DamagedInput> rows = {
		// The match took the first play of a card without plays, and crashed.
		{"content", "a card without offensive plays",
			[] {
				// The list is emptied, not removed: the field is still there and reads well, so
				// the fault is found by the rule that a card needs a play.
				return StartWithPlayerCard(101, [](Json &card) { card["offensivePlays"] = Json::array(); });
			},
			"the card content is broken: cards/player_cards.json: PlayerCard 101: has no offensive play "
			"(field "
			"\"offensivePlays\")"},
		{"content", "a yardage of 2^32 + 15, which read as 15",
			[] {
				return StartWithPlayerCard(102,
					[](Json &card) { card["offensivePlays"][0]["offensivePlayYardage"] = 4294967311ull; });
			},
			"cards/player_cards.json: PlayerCard 102 offensive play: field \"offensivePlayYardage\" is "
			"4294967311, "
			"outside -99 to 99"},
		{"content", "a card id of 2^32 + 6, which read as 6",
			[] { return StartWithPlayerCard(6, [](Json &card) { card["cardId"] = 4294967302ull; }); },
			"PlayerCard record 6: field \"cardId\" is 4294967302, outside 1 to 9999"},
		{"content", "a kicker rating of 2^64 - 1, which read as -1",
			[] {
				// The suffix keeps the number unsigned, so dump writes all its digits; as a signed
				// value it would reach the document as -1 and test something else.
				return StartWithPlayerCard(
					103, [](Json &card) { card["fieldGoalAttemptNum"] = 18446744073709551615ull; });
			},
			"PlayerCard 103: field \"fieldGoalAttemptNum\" is 18446744073709551615, outside 0 to 10"},
		{"content", "a run of INT_MAX yards",
			[] {
				// INT_MAX fits an int, so nothing wraps here and only the field's range can refuse
				// it.
				return StartWithPlayerCard(
					104, [](Json &card) { card["offensivePlays"][0]["offensivePlayYardage"] = INT_MAX; });
			},
			"field \"offensivePlayYardage\" is 2147483647, outside -99 to 99"},
		{"content", "INT_MAX helmets",
			[] { return StartWithPlayerCard(105, [](Json &card) { card["helmets"][1] = INT_MAX; }); },
			"PlayerCard 105: field \"helmets\" holds a count that is 2147483647, outside 0 to 9"},
		{"content", "a field-goal number of -3",
			[] { return StartWithPlayerCard(106, [](Json &card) { card["fieldGoalAttemptNum"] = -3; }); },
			"PlayerCard 106: field \"fieldGoalAttemptNum\" is -3, outside 0 to 10"},

		// 10,000 levels exhausted the stack; 5,000 took 925 MB.
		{"scene", "objects nested 10,000 deep", [] { return LoadScene(NestedObjects(10000)); },
			"Hostile.json:129: the values nest deeper than 256 levels"},
		{"scene", "a field of 20,000 nested lists", [] { return LoadScene(NestedLists(20000)); },
			"Hostile.json:1: the values nest deeper than 256 levels"},
		{"scene", "objects nested 120 deep, within the limit", [] { return LoadScene(NestedObjects(120)); },
			"loaded"},

		{"store", "a pipe in the store's place",
			[] { return NotAFile([](const fs::path &file) { ::mkfifo(file.c_str(), 0600); }); },
			"is not a regular file; it is not read."},
		{"store", "a link to a device that reads without end",
			[] { return NotAFile([](const fs::path &file) { fs::create_symlink("/dev/zero", file); }); },
			"is not a regular file; it is not read."},
		{"store", "a file of more than a megabyte",
			[] {
				StoreFolder folder;
				// One byte over the limit, the smallest size that must be refused.
				const std::string huge(engine::FileStore::kMaxFileSize + 1, 'x');
				WriteBytes(folder.File(), huge);
				std::string said = OpenAndSave(folder.directory, 0);
				EXPECT_EQ(folder.DamagedCopies().size(), 1u);
				// Testing for an empty list first keeps the index valid. The copy must match byte
				// for byte, so the size limit holds for reading the store but not for keeping the
				// original.
				EXPECT_TRUE(!folder.DamagedCopies().empty() && ReadBytes(folder.DamagedCopies()[0]) == huge);
				return said;
			},
			"is larger than the 1048576 bytes a store may hold; it is not read."},
		{"store", "a damaged line, kept aside before the save that drops it",
			[] {
				StoreFolder folder;
				std::string bytes = ReadBytes(folder.File());
				// Flipping bit 0x20 changes the case of one letter, so "careerWins" becomes
				// "caReerWins". The line keeps its length and still looks like an entry, and yet
				// must be recognised as damaged.
				bytes[bytes.find("careerWins") + 2] ^= 0x20;
				WriteBytes(folder.File(), bytes);
				// An older copy goes: only the newest is kept.
				WriteBytes(
					folder.directory / (std::string(engine::FileStore::kDamagedPrefix) + "20000101-000000"),
					"old");
				// One key is left, "musicVolume", because the damage is confined to the other
				// line.
				std::string said = OpenAndSave(folder.directory, 1);
				EXPECT_EQ(folder.DamagedCopies().size(), 1u);
				// With a single copy left, its bytes tell which one it is: the file just damaged,
				// not the one holding "old".
				EXPECT_TRUE(!folder.DamagedCopies().empty() && ReadBytes(folder.DamagedCopies()[0]) == bytes);
				return said;
			},
			"is damaged; kept 1 readable entries.\nFileStore.Flush() - the damaged "},
		{"store", "a damaged line on a disk without hard links, copied aside",
			[] {
				StoreFolder folder;
				std::string bytes = ReadBytes(folder.File());
				bytes[bytes.find("careerWins") + 2] ^= 0x20;
				WriteBytes(folder.File(), bytes);
				// The same damage as in the row before, but with link failing; the outcome for the
				// player must be the same.
				std::string said = OpenAndSave(folder.directory, 1, WithoutHardLinks());
				EXPECT_EQ(folder.DamagedCopies().size(), 1u);
				EXPECT_TRUE(!folder.DamagedCopies().empty() && ReadBytes(folder.DamagedCopies()[0]) == bytes);
				return said;
			},
			"is damaged; kept 1 readable entries.\nFileStore.Flush() - the damaged "},
		{"store", "a pipe on a disk without hard links, moved aside",
			[] {
				StoreFolder folder;
				fs::remove(folder.File());
				::mkfifo(folder.File().c_str(), 0600);
				std::string said = OpenAndSave(folder.directory, 0, WithoutHardLinks());
				EXPECT_EQ(folder.DamagedCopies().size(), 1u);
				// A pipe has no contents to copy, so the thing itself must have been moved: what
				// carries the damaged name is still a pipe.
				EXPECT_TRUE(!folder.DamagedCopies().empty() && fs::is_fifo(folder.DamagedCopies()[0]));
				// The path is free again after the move, and the save has put an ordinary file
				// there.
				EXPECT_TRUE(fs::is_regular_file(folder.File()));
				return said;
			},
			"is not a regular file; it is not read.\nFileStore.Flush() - the damaged "},
		{"store", "a data folder that cannot be created",
			[] {
				StoreFolder folder;
				const fs::path parent = folder.temp.Path() / "locked";
				fs::create_directory(parent);
				// Read and execute without write: the folder can be entered and listed, but
				// nothing can be created in it.
				fs::permissions(parent, fs::perms::owner_read | fs::perms::owner_exec);
				// The whole temporary folder is handed over, so the ordinary user owns the locked
				// folder as well and is stopped by its mode, not by its owner.
				std::string said = AsOrdinaryUser(folder.temp.Path(), [&parent] {
					engine::LogCapture log;
					auto store = engine::FileStore::Open(parent / "gridiron").store;
					if(!store)
						return "not opened: " + Joined(log.Lines());
					std::string read =
						store->IsReadOnly() && store->Keys().empty() ? "" : "not an empty store\n";
					store->SetInt("careerWins", 13);
					if(store->Flush())
						read += "a flush succeeded\n";
					return read + Joined(log.Lines());
				});
				EXPECT_FALSE(fs::exists(parent / "gridiron"));
				return said;
			},
			"gridiron: Permission denied; nothing is read, and nothing will be saved.\n"},
		{"store", "a data folder that cannot be written",
			[] {
				StoreFolder folder;
				// Read before the permissions change, to compare with the file after the attempted
				// save.
				const std::string bytes = ReadBytes(folder.File());
				fs::permissions(folder.directory, fs::perms::owner_read | fs::perms::owner_exec);
				std::string said = AsOrdinaryUser(folder.temp.Path(), [&folder] {
					engine::LogCapture log;
					auto store = engine::FileStore::Open(folder.directory).store;
					if(!store)
						return "not opened: " + Joined(log.Lines());
					std::string read = store->GetInt("careerWins") == 12 ? "" : "careerWins not read\n";
					store->SetInt("careerWins", 13);
					if(store->Flush())
						read += "a flush succeeded\n";
					return read + Joined(log.Lines());
				});
				// The file still holds its first bytes, so the 13 set in the check stayed in
				// memory and the 12 on disk is untouched.
				EXPECT_EQ(ReadBytes(folder.File()), bytes);
				return said;
			},
			"cannot be written: the saved data is read, and nothing will be saved.\n"},

		{"match state", "a field position of INT_MIN",
			[] { return RestoreRefused([](auto &store) { store.SetInt("player1FieldPosition", INT_MIN); }); },
			"\"player1FieldPosition\" holds -2147483648, outside 0 to 54"},
		{"match state", "a field position of 5000",
			[] { return RestoreRefused([](auto &store) { store.SetInt("player2FieldPosition", 5000); }); },
			"\"player2FieldPosition\" holds 5000, outside 0 to 54"},
		{"match state", "a score of -77",
			[] { return RestoreRefused([](auto &store) { store.SetInt("player2Score", -77); }); },
			"\"player2Score\" holds -77, outside 0 to 9999"},
		{"match state", "a score its quarters do not add up to",
			[] { return RestoreRefused([](auto &store) { store.SetInt("player1Score", 13); }); },
			"\"player1Score\" holds 13 where its quarters add up to 10"},
		{"match state", "a drive count of 1000 with two drives stored",
			[] {
				// Drives are numbered from 0 and two are stored, 0 and 1, so the first key not
				// found belongs to drive 2. Reading ends there, long before the claimed 1000.
				return RestoreRefused([](auto &store) { store.SetInt("player1DriveSummaryCount", 1000); });
			},
			"\"Player1Drive2numPlays\" is missing"},
		{"match state", "a drive count below the drives stored",
			[] { return RestoreRefused([](auto &store) { store.SetInt("player1DriveSummaryCount", 1); }); },
			"\"player1DriveSummaryCount\" holds 1 but more drives are stored"},
		{"match state", "a drive with more typed plays than plays",
			[] { return RestoreRefused([](auto &store) { store.SetInt("Player2Drive0numPlays", 3); }); },
			"drive 0 of Player2 counts 4 run, pass and maul plays of 3 plays"},
		{"match state", "a drive result beyond the list",
			[] { return RestoreRefused([](auto &store) { store.SetInt("Player1Drive1driveResult", 10); }); },
			"\"Player1Drive1driveResult\" holds 10, outside 0 to 9"},
		{"match state", "half 0 in normal play",
			[] { return RestoreRefused([](auto &store) { store.SetInt("half", 0); }); },
			"\"half\" holds 0, outside 1 to 3"},
		{"match state", "the second half in the pregame draft",
			[] {
				// Both keys must change: half 2 is within 1 to 3 and fits normal play, so only the
				// pair with the draft state is wrong.
				return RestoreRefused([](auto &store) {
					store.SetInt("gameState", static_cast<int>(GameStates::PregameDraftStage2));
					store.SetInt("half", 2);
				});
			},
			"\"half\" holds 2 where \"gameState\" 12 (the pregame draft) needs 1"},
		{"match state", "overtime in the first half",
			[] {
				// The half stays at 1 from FillMatch, so each value is valid by itself and the
				// restore is refused for the combination.
				return RestoreRefused(
					[](auto &store) { store.SetInt("gameState", static_cast<int>(GameStates::Overtime)); });
			},
			"\"half\" holds 1 where \"gameState\" 10 (Overtime) needs 3"},
		{"match state", "an overtime round outside overtime",
			[] { return RestoreRefused([](auto &store) { store.SetInt("overtimeRound", 2); }); },
			"\"overtimeRound\" holds 2 in half 1"},
		{"match state", "a real where an integer belongs, which read as 0",
			[] { return RestoreRefused([](auto &store) { store.SetFloat("player1Score", 10.f); }); },
			"\"player1Score\" holds a real where an integer belongs"},
		{"match state", "a key lost with a damaged line",
			[] { return RestoreRefused([](auto &store) { store.DeleteKey("TeamStatsPlayer2fgMade"); }); },
			"\"TeamStatsPlayer2fgMade\" is missing"},
		{"match state", "the empty store, which restored a blank match",
			[] { return RestoreRefused([](auto &store) { store.DeleteAll(); }); },
			"GameControl.Restore() - the saved game is not used: no match is saved: the store holds no "
			"\"gameState\""},
		// One drive restored over two gave three.
		{"match state", "a restore over a match with more drives",
			[] {
				// RestoreRefused does not fit here, because this restore must succeed.
				GameControl saved;
				FillMatch(saved);
				engine::MemoryStore store;
				saved.Save(store);
				GameControl control;
				// Two drives stand against the one that FillMatch gives player 2. The restore has
				// to replace the list: a result of 3 would mean that it appended.
				control.player2DriveSummary.assign(2, DriveSummaryEntry(1, 5, 1, 0, Result::None));
				// Spelled as std::string because both returns of a lambda without a stated type
				// must have the same type.
				if(!control.Restore(store))
					return std::string("refused");
				return std::to_string(control.player2DriveSummary.size()) + " drive after the restore";
			},
			"1 drive after the restore"},
	};
	return rows;
}

TEST(DamagedInputTest, EachGivesItsClearErrorOrSoundFallbackAndLosesNothing)
{
	for(const DamagedInput &row : Rows())
	{
		// Names the row in each failure reported during this pass, including those raised inside
		// feed and its helpers, which could not otherwise be told apart.
		SCOPED_TRACE(std::string(row.kind) + ": " + row.name);
		const std::string said = row.feed();
		// A row that fails here does not stop the ones after it, but an exception that leaves feed
		// ends the test at that row.
		EXPECT_NE(said.find(row.said), std::string::npos) << "said:\n" << said << "\nexpected:\n" << row.said;
	}
}

}  // namespace
}  // namespace gridiron
