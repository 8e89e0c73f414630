// GalleryScene.cpp
// The assembled match table: "table-full" and "table-full-p2" show the whole table with the
// scoreboard up, New England's threat and the hand of the side to move (San Francisco's face
// up, New England's face down), both hands dealt; "dev-..." pieces press one developer button
// of the table's test screens with the developer flag on, so that the picture shows the
// dialog it opens.
#include "app/Gallery.h"
#include "app/GalleryFixture.h"
#include "app/GalleryTable.h"

#include "core/GameControl.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScriptedDevButtons.h"
#include "table/DeveloperScreens.h"
#include "table/HandManager.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace gridiron {

namespace {

// Deals both hands once the table has started and shows the mover's.
class FullTableGalleryDriver : public engine::Component {
public:
	GameControl *control = nullptr;
	TeamDeck *home = nullptr;
	TeamDeck *away = nullptr;
	bool player1ToMove = true;

protected:
	void Start() override
	{
		HandManager &p1 = dynamic_cast<HandManager &>(*control->player1HandManager);
		HandManager &p2 = dynamic_cast<HandManager &>(*control->player2HandManager);
		p1.SetActive(player1ToMove);
		p2.SetActive(!player1ToMove);
		control->StartRoutine(home->DealToChildDeck(10, true, false, true), "gallery.deal1");
		control->StartRoutine(away->DealToChildDeck(10, false, false, false), "gallery.deal2");
	}
};

void BuildFullTable(engine::Engine &engine, bool player1ToMove)
{
	GalleryTable table = GalleryTable::Load(engine, true);
	FullTableGalleryDriver &driver = table.controlObject.AddComponent<FullTableGalleryDriver>();
	driver.control = &table.control;
	driver.home = &table.home;
	driver.away = &GalleryFixture::Require<TeamDeck>(table.scene, "player2Deck");
	driver.player1ToMove = player1ToMove;
}

const Gallery::Registration kTableFull("table-full",
	"the whole table: scoreboard up, New England's threat, San Francisco's ten cards face up (done by 3 s)",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildFullTable(engine, true); });
const Gallery::Registration kTableFullP2("table-full-p2",
	"the whole table with New England to move: its ten cards face down under the scoreboard (done by 3 s)",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildFullTable(engine, false); });

// The developer buttons with a picture each: the standalone panel's and the drive-summary
// panel's.
const std::vector<std::string> kDevButtons = {"FG Test", "Injury test 1", "Injury test 2", "Penalty test 1",
	"Penalty test 2", "Penalty test 3", "Penalty test 4", "Penalty test 5", "2 Point Conv test 1",
	"2 Point Conv test 2", "2 Point Conv test 3", "2 Point Conv test 4", "Drive Summary", "Show Scoreboard",
	"Clutch Bonus", "Bonus Yardage", "Resolve Play Notify", "FieldGoalPrompt", "Add 1 Drive", "Add 8 Drives"};

// "2 Point Conv test 1" -> "dev-2-point-conv-test-1".
std::string PieceName(const std::string &label)
{
	std::string name = "dev-";
	for(char c : label)
		name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
	return name;
}

void BuildDevButton(engine::Engine &engine, const std::string &label)
{
	GalleryTable::Load(engine);
	DeveloperScreens::SetOn(engine, true);
	engine::DevButtons::Install(
		engine, std::make_unique<engine::ScriptedDevButtons>(std::initializer_list<std::string>{label}));
}

// One registration per button, made when the gallery starts.
const bool kDevPieces = [] {
	for(const std::string &label : kDevButtons)
		Gallery::Global().Add(
			{PieceName(label), "the developer button \"" + label + "\" pressed (done by 3 s)",
				[label](engine::Engine &engine, const std::filesystem::path &) {
					BuildDevButton(engine, label);
				}});
	return true;
}();

}  // namespace

}  // namespace gridiron
