// GalleryRows.cpp
// The match table of content/scenes/GamePlay.json with player 1's hand: "rows-deal" deals
// the practice match's opening hand of ten from San Francisco's team deck, animated and
// sorted maul, pass, run; "rows-fourteen" holds fourteen cards, more than any screen fits,
// with the swipe bar along them. Around the hand lie the decks as a match's set-up builds
// them and New England's threat card, so a screenshot shows the whole table's framing.
#include "app/Gallery.h"

#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/CardContentLoader.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextureGenerators.h"
#include "table/CardFaceTextures.h"
#include "table/HandManager.h"
#include "table/PlayerHand.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {

namespace {

// The shipped cards, kept as long as the engine that draws them.
struct TableCards {
	TableCards()
		: content(CardContentLoader::Load(GRIDIRON_CONTENT_DIR))
		, players(CardContentLoader::MakePlayerCardDictionary(content))
		, actions(CardContentLoader::MakeActionCardDictionary(content))
	{}

	CardContent content;
	PlayerCardDictionary players;
	ActionCardDictionary actions;
};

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

template <class T>
T &Require(engine::Scene &scene, const std::string &path)
{
	engine::SceneObject *object = scene.Find(path, true);
	T *component = object ? object->GetComponent<T>() : nullptr;
	if(!component)
		throw std::runtime_error("the table has no " + path);
	return *component;
}

// Loads the table and wires it as the match set-up does: the match controller on its
// object, the dictionaries on every row and deck, the card pictures, the decks built in
// tutorial order.
void BuildTable(engine::Engine &engine, int cards, bool animate)
{
	TableCards &shipped = engine.Service<TableCards>();
	engine.Scenes().LoadScene("GamePlay");
	engine.Scenes().ApplyPendingLoad();
	engine::Scene &scene = engine.Scenes().ActiveScene();
	CardFaceTextures::Register(engine::TextureGenerators::Of(engine), shipped.players, shipped.actions);

	engine::SceneObject &controlObject = *scene.Find("GameControl", true);
	GameControl &control = controlObject.AddComponent<GameControl>();
	for(int i = 0; i < scene.RootCount(); ++i)
	{
		for(PlayerHand *row : scene.GetRoot(i).GetComponentsInChildren<PlayerHand>(true))
		{
			row->gameControl = engine::Ref<GameControl>(control);
			row->playerDictionary = &shipped.players;
		}
		for(Deck *deck : scene.GetRoot(i).GetComponentsInChildren<Deck>(true))
		{
			deck->gameControl = engine::Ref<GameControl>(control);
			bool actionCards = deck->GetObject().GetName().starts_with("actionDeck");
			deck->SetCardDictionary(
				actionCards ? static_cast<const CardDictionary *>(&shipped.actions) : &shipped.players);
		}
	}

	TeamDeck &home = Require<TeamDeck>(scene, "player1Deck");
	TeamDeck &away = Require<TeamDeck>(scene, "player2Deck");
	PlayDeck &play = Require<PlayDeck>(scene, "playDeck");
	ActionDeck &action = Require<ActionDeck>(scene, "actionDeck");
	home.playerCardDictionary = away.playerCardDictionary = play.playerCardDictionary = &shipped.players;
	action.actionCardDictionary = &shipped.actions;
	home.SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
	away.SetTeam(TeamInfo::Teams::NewEngland, false, true);
	play.Initialize(false, true);
	action.Initialize(true);
	// New England's first card stands as the threat San Francisco answers.
	constexpr int kThreat = 39;
	away.DeleteCard(kThreat);
	Require<Deck>(scene, "player2InPlayDiscards").AddCard(kThreat, true);

	RowsGalleryDriver &driver = controlObject.AddComponent<RowsGalleryDriver>();
	driver.control = &control;
	driver.hand = &Require<PlayerHand>(scene, "player1Hand");
	driver.teamDeck = &home;
	driver.otherManager = &Require<HandManager>(scene, "player2HandManager");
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
