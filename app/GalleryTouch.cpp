// GalleryTouch.cpp
// Playing by touch on the match table of content/scenes/GamePlay.json, with San Francisco's
// opening ten in player 1's hand and New England's threat card: "drag" holds a hand card
// mid-drag on its way to the play target, grown and lifted, with the play and audible
// targets shown; "chooser" has the card chooser of content/scenes/dialogs/ZoomDialog.json open
// over the hand on its third card, with the play and audible buttons; "touch-table" is the same
// table waiting for a real mouse (a window under Xvfb driven by xdotool).
#include "app/Gallery.h"
#include "app/GalleryFixture.h"
#include "app/GalleryTable.h"

#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/HandManager.h"
#include "table/MatchActions.h"
#include "table/PlayerHand.h"
#include "table/ZoomDialog.h"
#include "table/ZoomDialogCardController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

// The match controller's side as the gallery needs it: a defensive audible is possible, so
// both targets and both play buttons show; the routines stay the stand-ins.
class GalleryMatchActions : public engine::Component, public MatchActions {
public:
	bool IsDefensiveAudiblePossible() const override { return true; }
};

// Deals the hand once the scene has started, then drags a card or opens the chooser.
class TouchGalleryDriver : public engine::Component {
public:
	GameControl *control = nullptr;
	PlayerHand *hand = nullptr;
	TeamDeck *teamDeck = nullptr;
	HandManager *otherManager = nullptr;
	bool chooser = false;
	bool scripted = true;  // false: the table waits for a real mouse

protected:
	void Start() override
	{
		otherManager->SetActive(false);
		control->StartRoutine(teamDeck->DealToChildDeck(10, true, false, true), "gallery.touch.deal");
	}

	void Update(float) override
	{
		double now = GetEngine().Now();
		if(!scripted)
			return;
		if(chooser)
		{
			if(now >= 0.5 && !opened && hand->GetCardCount() >= 3)
			{
				opened = true;
				hand->Zoom(hand->GetCardAtPosition(3).cardId);
			}
			return;
		}
		engine::Camera *camera = engine::Camera::Main(GetEngine());
		if(!camera || hand->GetCardCount() < 4)
			return;
		engine::Input &input = engine::Input::Of(GetEngine());
		if(now >= 0.5 && !pressed)
		{
			pressed = true;
			engine::Vec3 at = camera->WorldToScreen(hand->GetCardAtPosition(4).GetObject().WorldPosition());
			from = {at.x, at.y};
			engine::Vec3 target = camera->WorldToScreen(hand->normalPlayTarget->WorldPosition());
			to = {at.x + 0.8f * (target.x - at.x), at.y + 0.8f * (target.y - at.y)};
			input.PressFinger(0, from);
		}
		else if(pressed && now <= 1.6)
		{
			float t = static_cast<float>(std::min(1.0, (now - 0.5) / 1.0));
			input.MoveFinger(0, {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
		}
	}

private:
	bool opened = false;
	bool pressed = false;
	engine::Vec2 from;
	engine::Vec2 to;
};

// The chooser's canvas, loaded first and kept when the table loads over it.
ZoomDialog &KeepChooser(engine::Engine &engine, const PlayerCardDictionary &players)
{
	engine.Scenes().LoadScene("dialogs/ZoomDialog");
	engine.Scenes().ApplyPendingLoad();
	engine::Scene &scene = engine.Scenes().ActiveScene();
	engine::SceneObject *canvas = scene.Find("ZoomCanvas", true);
	if(!canvas)
		throw std::runtime_error("the chooser's scene has no ZoomCanvas");
	ZoomDialog &chooser = GalleryFixture::Require<ZoomDialog>(scene, "ZoomCanvas/ZoomDialog");
	chooser.playerCardDictionary = &players;
	for(const auto &slot : chooser.cards)
		slot->playerCardDictionary = &players;
	engine.Scenes().KeepAcrossLoads(*canvas);
	return chooser;
}

void BuildTouchTable(engine::Engine &engine, bool withChooser, bool scripted = true)
{
	const PlayerCardDictionary &players = GalleryFixture::ShippedCards(engine, GRIDIRON_CONTENT_DIR).players;
	ZoomDialog *chooser = withChooser ? &KeepChooser(engine, players) : nullptr;
	GalleryTable table = GalleryTable::Load(engine);
	engine::Scene &scene = table.scene;
	GameControl &control = table.control;
	table.controlObject.AddComponent<GalleryMatchActions>();
	control.gameState = GameControl::GameStates::NormalPlay;
	control.activeTeam = GameControl::Players::Player1;
	control.player1HandManager = &GalleryFixture::Require<HandManager>(scene, "player1HandManager");
	control.player2HandManager = &GalleryFixture::Require<HandManager>(scene, "player2HandManager");
	PlayerHand &hand = GalleryFixture::Require<PlayerHand>(scene, "player1Hand");
	if(chooser)
	{
		chooser->gameControl = engine::Ref<GameControl>(control);
		control.zoomDialog = chooser;
	}

	TouchGalleryDriver &driver = table.controlObject.AddComponent<TouchGalleryDriver>();
	driver.control = &control;
	driver.hand = &hand;
	driver.teamDeck = &table.home;
	driver.otherManager = &GalleryFixture::Require<HandManager>(scene, "player2HandManager");
	driver.chooser = withChooser;
	driver.scripted = scripted;
}

const Gallery::Registration kDrag("drag",
	"a hand card picked up at 0.5 s and dragged most of the way to the play target by 1.5 s, grown and "
	"lifted, with the play and audible targets shown",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildTouchTable(engine, false); });

const Gallery::Registration kChooser("chooser",
	"the card chooser opened at 0.5 s over the hand on its third card, with the play and audible buttons "
	"(grown in by 1 s)",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildTouchTable(engine, true); });

const Gallery::Registration kTouchTable("touch-table",
	"the table with the hand dealt and the card chooser ready, waiting for a mouse: a drag onto the play "
	"target logs the play routine's stand-in, a tap on a card opens the chooser",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildTouchTable(engine, true, false); });

}  // namespace

}  // namespace gridiron
