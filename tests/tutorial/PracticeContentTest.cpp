// PracticeContentTest.cpp
// The cards the practice match's script and lesson texts depend on are held to them when the
// content is loaded: a copy of the shipped content with one such value changed is refused at
// the start, in one line that names the file, the card, what the match needs and the field, and
// no card dictionary is made of it.
#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"
#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kShipped = GRIDIRON_SOURCE_DIR "/content";

Json Read(const fs::path &path)
{
	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	return Json::parse(text.str());
}

// A content folder holding the shipped cards with one file's records changed.
void WriteCopy(const fs::path &root, const std::string &file, const std::function<void(Json &cards)> &change)
{
	fs::create_directories(root / "cards");
	for(const char *name : {"cards/player_cards.json", "cards/action_cards.json"})
	{
		Json json = Read(kShipped / name);
		if(name == "cards/" + file)
			change(json["cards"]);
		std::ofstream(root / name) << json.dump(1);
	}
}

TEST(PracticeContentTest, ACopyThatBreaksThePracticeMatchIsRefusedAtTheStart)
{
	struct Case {
		const char *name;
		std::string file;
		std::function<void(Json &cards)> change;
		std::string fault;
	};
	const std::vector<Case> cases = {
		{"DESMOND KARLE leaves the middle open (lesson 11's only answer)", "player_cards.json",
			[](Json &cards) { cards[5 - 1]["helmets"][1] = 0; },
			"the card content is broken: cards/player_cards.json: PlayerCard 5 (practice match): must have "
			"helmets "
			"facing both of card 39's passes, to the right and up the middle (field \"helmets\")"},
		{"New England's last pass goes the other way (lessons 34 and HelmetDefense)", "player_cards.json",
			[](Json &cards) { cards[8 - 1]["offensivePlays"][0]["playDirection"] = "Right"; },
			"the card content is broken: cards/player_cards.json: PlayerCard 8 (practice match): must have a "
			"30-yard pass to the left (New England's last play of the half) (field \"offensivePlays\")"},
		{"the first kick cannot be made (lesson 21's 3-0)", "action_cards.json",
			[](Json &cards) { cards[24 - 1]["fgCheck"] = 4; },
			"the card content is broken: cards/action_cards.json: ActionCard 24 (practice match): must have "
			"fgCheck "
			"of 5 or more (the first field goal, from the 35) (field \"fgCheck\")"},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		engine::test::TempDirectory copy("practice-content");
		WriteCopy(copy.Path(), c.file, c.change);
		const CardContent content = CardContentLoader::Load(copy.Path());
		EXPECT_EQ(CardContentChecker::StartFault(content), c.fault);
		EXPECT_THROW(CardContentLoader::MakePlayerCardDictionary(content), std::runtime_error);
	}
	// The same files unchanged are sound.
	engine::test::TempDirectory copy("practice-content");
	WriteCopy(copy.Path(), "", [](Json &) {});
	EXPECT_EQ(CardContentChecker::StartFault(CardContentLoader::Load(copy.Path())), "");
}

}  // namespace
}  // namespace gridiron
