// GalleryRows.cpp
// The match table of content/scenes/GamePlay.json with player 1's hand: "rows-deal" deals
// the practice match's opening hand of ten from San Francisco's team deck, animated and
// sorted maul, pass, run; "rows-fourteen" holds fourteen cards, more than any screen fits,
// with the swipe bar along them. Around the hand lie the decks as a match's set-up builds
// them and New England's threat card, so a screenshot shows the whole table's framing.
#include "app/Gallery.h"
#include "app/GalleryFixture.h"
#include "app/GalleryTable.h"

#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/HandManager.h"
#include "table/PlayerHand.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {

namespace {

// Sets up the table once the scene has started, then deals.
class RowsGalleryDriver : public engine::Component {
public:
	GameControl *control = nullptr;
	PlayerHand *hand = nullptr;
	TeamDeck *teamDeck = nullptr;
	HandManager *otherManager = nullptr;
	int cards = 10;
	bool animate = true;

protected:
	void Start() override
	{
		// The computer's view lies in the same place; only the mover's is shown.
		otherManager->SetActive(false);
		control->StartRoutine(teamDeck->DealToChildDeck(cards, true, animate, true), "gallery.rows");
	}
};

// Loads the wired table and deals San Francisco's hand into it.
void BuildTable(engine::Engine &engine, int cards, bool animate)
{
	GalleryTable table = GalleryTable::Load(engine);

	RowsGalleryDriver &driver = table.controlObject.AddComponent<RowsGalleryDriver>();
	driver.control = &table.control;
	driver.hand = &GalleryFixture::Require<PlayerHand>(table.scene, "player1Hand");
	driver.teamDeck = &table.home;
	driver.otherManager = &GalleryFixture::Require<HandManager>(table.scene, "player2HandManager");
	driver.cards = cards;
	driver.animate = animate;
}

const Gallery::Registration kRowsDeal("rows-deal",
	"the table with San Francisco's opening ten dealt from its team deck, animated and sorted maul, pass, "
	"run "
	"(done by 3 s)",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildTable(engine, 10, true); });

const Gallery::Registration kRowsFourteen("rows-fourteen",
	"the table with fourteen cards in player 1's hand and the swipe bar along them",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildTable(engine, 14, false); });

}  // namespace

}  // namespace gridiron
