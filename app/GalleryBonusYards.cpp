// GalleryBonusYards.cpp
// The two bonus notices of the shipped cards, each repeated with a second's gap: "bonus-yards"
// shows OTIS FENWICK's run from San Francisco's 8-yard line drawing ACTION 1 (15 run yards,
// capped at 8), with every panel in from 5 s on; "clutch-bonus" shows QUENTIN HOLLOWAY's
// Clutch pass of 20 with ACTION 2's 20 pass yards, every panel in from 6 s on, and the table's
// "+20" badge beside it.
#include "app/Gallery.h"

#include "core/ActionCardDictionary.h"
#include "core/CardContentLoader.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamCardPile.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextureGenerators.h"
#include "engine/Wait.h"
#include "table/BonusYardageNotify.h"
#include "table/CardFaceTextures.h"
#include "table/ClutchBonusYardageNotify.h"
#include "table/ClutchWarning.h"

#include <memory>
#include <stdexcept>

namespace gridiron {

namespace {

constexpr const char *kSceneName = "dialogs/BonusYardage";

class FixturePile : public TeamCardPile {
public:
	explicit FixturePile(TeamInfo::Teams team)
		: team(team)
	{}
	int GetCardCount() const override { return 20; }
	TeamInfo::Teams GetTeam() const override { return team; }

private:
	TeamInfo::Teams team;
};

// The cards and decks of the pieces; they live as long as the process, as the card pictures
// read the dictionaries whenever they are painted.
struct Fixture {
	PlayerCardDictionary players;
	ActionCardDictionary actions;
	FixturePile deck1{TeamInfo::Teams::Dallas};
	FixturePile deck2{TeamInfo::Teams::SanFrancisco};
};

Fixture &TheFixture(const std::filesystem::path &contentRoot)
{
	static std::unique_ptr<Fixture> fixture;
	if(!fixture)
	{
		CardContent content = CardContentLoader::Load(contentRoot);
		fixture = std::make_unique<Fixture>(Fixture{CardContentLoader::MakePlayerCardDictionary(content),
			CardContentLoader::MakeActionCardDictionary(content)});
	}
	return *fixture;
}

// Kept across the load: wires the loaded notices to a match controller and shows one of them,
// again and again.
class BonusYardsPiece : public engine::Component {
public:
	BonusYardsPiece(Fixture &fixture, bool clutch)
		: fixture(fixture)
		, clutch(clutch)
	{}

protected:
	void Start() override { StartRoutine(Run(), "GalleryBonusYards"); }

private:
	engine::Task<> Run()
	{
		co_await engine::Until([this] { return GetEngine().Scenes().ActiveSceneName() == kSceneName; });
		engine::Scene &scene = GetEngine().Scenes().ActiveScene();
		GameControl &control = scene.CreateObject("GameControl").AddComponent<GameControl>();
		control.playerDictionary = &fixture.players;
		control.actionCardDictionary = &fixture.actions;
		control.player1Deck = &fixture.deck1;
		control.player2Deck = &fixture.deck2;
		// The offence is the team not to move.
		control.activeTeam = clutch ? GameControl::Players::Player2 : GameControl::Players::Player1;
		engine::Ref<GameControl> controlRef(control);
		auto *bonus = Require(scene, "BonusCanvas/BonusYardageNotify")->GetComponent<BonusYardageNotify>();
		auto *clutchBonus =
			Require(scene, "BonusCanvas/ClutchBonusYardageNotify")->GetComponent<ClutchBonusYardageNotify>();
		bonus->actionCardDictionary = clutchBonus->actionCardDictionary = &fixture.actions;
		bonus->playerCardDictionary = clutchBonus->playerCardDictionary = &fixture.players;
		bonus->gameControl = clutchBonus->gameControl = controlRef;
		if(clutch)
			Require(scene, "TableCanvas/ClutchWarning")->GetComponent<ClutchWarning>()->Show(20);
		engine::Ref<BonusYardageNotify> bonusRef(*bonus);
		engine::Ref<ClutchBonusYardageNotify> clutchRef(*clutchBonus);
		while(true)
		{
			if(clutch)
				co_await clutchRef->ShowDialog(2, PlayerCard::PlayType::Pass, 20, 20, 18);
			else
				co_await bonusRef->ShowDialog(1, 8, PlayerCard::PlayType::Run, 2);
			co_await engine::Seconds(1.);
		}
	}

	static engine::SceneObject *Require(const engine::Scene &scene, const char *path)
	{
		engine::SceneObject *found = scene.Find(path, true);
		if(!found)
			throw std::runtime_error(std::string("GalleryBonusYards - the scene has no ") + path);
		return found;
	}

	Fixture &fixture;
	bool clutch;
};

void BuildPiece(engine::Engine &engine, const std::filesystem::path &contentRoot, bool clutch)
{
	Fixture &fixture = TheFixture(contentRoot);
	CardFaceTextures::Register(engine::TextureGenerators::Of(engine), fixture.players, fixture.actions);
	engine::SceneObject &driver = engine.Scenes().ActiveScene().CreateObject("GalleryBonusYards");
	engine.Scenes().KeepAcrossLoads(driver);
	driver.AddComponent<BonusYardsPiece>(fixture, clutch);
	engine.Scenes().LoadScene(kSceneName);
}

const Gallery::Registration kBonusYards("bonus-yards",
	"the mismatch bonus notice: a run from the 8-yard line capped at 8 extra yards, all panels in from 5 s "
	"on",
	[](engine::Engine &engine, const std::filesystem::path &contentRoot) {
		BuildPiece(engine, contentRoot, false);
	});
const Gallery::Registration kClutchBonus("clutch-bonus",
	"the clutch bonus notice: a 20-yard Clutch pass with 20 extra yards and the +20 badge, all panels in "
	"from 6 s on",
	[](engine::Engine &engine, const std::filesystem::path &contentRoot) {
		BuildPiece(engine, contentRoot, true);
	});

}  // namespace

}  // namespace gridiron
