// GalleryResolvePlay.cpp
// The play-resolution dialog over a fixed matchup of the shipped cards: New England's OWEN
// TRASK (a run left, a pass middle, an injury mark) attacks San Francisco's OTIS FENWICK on the
// second play of a drive, Player1 against the computer with injuries on. The pass is a
// mismatch through an open middle, so it is the best play; the run left is met in full. The
// dialog reveals in 3 s and then stays open; a choice closes it and it comes back a second
// later.
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/ResolvePlayNotify.h"

namespace gridiron {

namespace {

constexpr const char *kSceneName = "dialogs/ResolvePlay";
constexpr int kOffenceCard = 7;
constexpr int kDefenceCard = 2;

class FixtureHand : public HandRows {
public:
	explicit FixtureHand(int cards)
		: cards(cards)
	{}
	PlayerHand *GetHandRow() const override { return nullptr; }
	PlayerHand *GetSavedAudibleRow() const override { return nullptr; }
	int GetHandCardCount() const override { return cards; }

private:
	int cards;
};

// The match state of the piece.
struct Fixture {
	GalleryFixture::Pile deck1{TeamInfo::Teams::NewEngland, 20};
	GalleryFixture::Pile deck2{TeamInfo::Teams::SanFrancisco, 20};
	GalleryFixture::Pile inPlay1{TeamInfo::Teams::NewEngland, 2};
	GalleryFixture::Pile inPlay2{TeamInfo::Teams::SanFrancisco, 2};
	FixtureHand hand1{7};
	FixtureHand hand2{7};
};

// Kept across the load: wires the loaded dialog to a match controller and shows it, again
// and again.
class ResolvePlayPiece : public engine::Component {
public:
	explicit ResolvePlayPiece(GalleryFixture::Cards &cards)
		: cards(cards)
	{}

protected:
	void Start() override { StartRoutine(Run(), "GalleryResolvePlay"); }

private:
	engine::Task<> Run()
	{
		co_await engine::Until([this] { return GetEngine().Scenes().ActiveSceneName() == kSceneName; });
		engine::Scene &scene = GetEngine().Scenes().ActiveScene();
		auto &dialog =
			GalleryFixture::Require<ResolvePlayNotify>(scene, "ResolvePlayCanvas/ResolvePlayNotify");
		GameControl &control = GalleryFixture::AddControl(scene);
		control.playerDictionary = &cards.players;
		control.gameType = GameControl::GameType::SoloVsAI;
		control.gameState = GameControl::GameStates::NormalPlay;
		control.activeTeam = GameControl::Players::Player2;
		control.half = 1;
		control.useInjuries = true;
		control.player1FieldPosition = 38;
		control.player2FieldPosition = 45;
		control.player1Deck = &fixture.deck1;
		control.player2Deck = &fixture.deck2;
		control.player1InPlay = &fixture.inPlay1;
		control.player2InPlay = &fixture.inPlay2;
		control.player1HandManager = &fixture.hand1;
		control.player2HandManager = &fixture.hand2;
		dialog.gameControl = engine::Ref<GameControl>(control);
		dialog.playerDictionary = &cards.players;
		dialog.isOffensiveAudiblePossible = [] { return true; };
		engine::Ref<ResolvePlayNotify> shown(dialog);
		while(true)
		{
			co_await shown->ShowDialog(kOffenceCard, kDefenceCard);
			co_await engine::Until([shown] { return !shown->GetObject().IsActiveSelf(); });
			co_await engine::Seconds(1.);
		}
	}

	GalleryFixture::Cards &cards;
	Fixture fixture;
};

void BuildResolvePlay(engine::Engine &engine, const std::filesystem::path &contentRoot)
{
	GalleryFixture::Cards &cards = GalleryFixture::ShippedCards(engine, contentRoot);
	engine::SceneObject &driver = engine.Scenes().ActiveScene().CreateObject("GalleryResolvePlay");
	engine.Scenes().KeepAcrossLoads(driver);
	driver.AddComponent<ResolvePlayPiece>(cards);
	engine.Scenes().LoadScene(kSceneName);
}

const Gallery::Registration kResolvePlay("resolve-play",
	"the play-resolution dialog: OWEN TRASK's pass against OTIS FENWICK, fully revealed from 3 s on",
	BuildResolvePlay);

}  // namespace

}  // namespace gridiron
