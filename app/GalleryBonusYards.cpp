// GalleryBonusYards.cpp
// The two bonus notices of the shipped cards, each repeated with a second's gap: "bonus-yards"
// shows OTIS FENWICK's run from San Francisco's 8-yard line drawing ACTION 1 (15 run yards,
// capped at 8), with every panel in from 5 s on; "clutch-bonus" shows QUENTIN HOLLOWAY's
// Clutch pass of 20 with ACTION 2's 20 pass yards, every panel in from 6 s on, and the table's
// "+20" badge beside it.
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageNotify.h"
#include "table/ClutchBonusYardageNotify.h"
#include "table/ClutchWarning.h"

namespace gridiron {

namespace {

constexpr const char *kSceneName = "dialogs/BonusYardage";

// Kept across the load: wires the loaded notices to a match controller and shows one of them,
// again and again.
class BonusYardsPiece : public engine::Component {
public:
	BonusYardsPiece(GalleryFixture::Cards &cards, bool clutch)
		: cards(cards)
		, clutch(clutch)
	{}

protected:
	void Start() override { StartRoutine(Run(), "GalleryBonusYards"); }

private:
	engine::Task<> Run()
	{
		co_await engine::Until([this] { return GetEngine().Scenes().ActiveSceneName() == kSceneName; });
		engine::Scene &scene = GetEngine().Scenes().ActiveScene();
		GameControl &control = GalleryFixture::AddControl(scene);
		control.playerDictionary = &cards.players;
		control.actionCardDictionary = &cards.actions;
		control.player1Deck = &deck1;
		control.player2Deck = &deck2;
		// The offence is the team not to move.
		control.activeTeam = clutch ? GameControl::Players::Player2 : GameControl::Players::Player1;
		engine::Ref<GameControl> controlRef(control);
		auto &bonus = GalleryFixture::Require<BonusYardageNotify>(scene, "BonusCanvas/BonusYardageNotify");
		auto &clutchBonus =
			GalleryFixture::Require<ClutchBonusYardageNotify>(scene, "BonusCanvas/ClutchBonusYardageNotify");
		bonus.actionCardDictionary = clutchBonus.actionCardDictionary = &cards.actions;
		bonus.playerCardDictionary = clutchBonus.playerCardDictionary = &cards.players;
		bonus.gameControl = clutchBonus.gameControl = controlRef;
		if(clutch)
			GalleryFixture::Require<ClutchWarning>(scene, "TableCanvas/ClutchWarning").Show(20);
		engine::Ref<BonusYardageNotify> bonusRef(bonus);
		engine::Ref<ClutchBonusYardageNotify> clutchRef(clutchBonus);
		while(true)
		{
			if(clutch)
				co_await clutchRef->ShowDialog(2, PlayerCard::PlayType::Pass, 20, 20, 18);
			else
				co_await bonusRef->ShowDialog(1, 8, PlayerCard::PlayType::Run, 2);
			co_await engine::Seconds(1.);
		}
	}

	GalleryFixture::Cards &cards;
	bool clutch;
	GalleryFixture::Pile deck1{TeamInfo::Teams::Dallas, 20};
	GalleryFixture::Pile deck2{TeamInfo::Teams::SanFrancisco, 20};
};

void BuildPiece(engine::Engine &engine, const std::filesystem::path &contentRoot, bool clutch)
{
	GalleryFixture::Cards &cards = GalleryFixture::ShippedCards(engine, contentRoot);
	engine::SceneObject &driver = engine.Scenes().ActiveScene().CreateObject("GalleryBonusYards");
	engine.Scenes().KeepAcrossLoads(driver);
	driver.AddComponent<BonusYardsPiece>(cards, clutch);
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
