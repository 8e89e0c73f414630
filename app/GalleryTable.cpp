// GalleryTable.cpp
#include "app/GalleryTable.h"

#include "app/GalleryFixture.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/Scoreboard.h"

namespace gridiron {

namespace {

// Hides the scoreboard once it has placed itself, as the match set-up does before its first
// showing.
class GalleryScoreboardDown : public engine::Component {
protected:
	void Start() override { GetObject().SetActive(false); }
};

}  // namespace

// The result holds references into the loaded scene, not copies, so it is good only while that
// scene stays loaded.
GalleryTable GalleryTable::Load(engine::Engine &engine, bool scoreboardUp)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "GamePlay");
	engine::SceneObject &controlObject = GalleryFixture::Require(scene, "GameControl");
	GameControl &control = GalleryFixture::Require<GameControl>(scene, "GameControl");
	Scoreboard &scoreboard = GalleryFixture::Require<Scoreboard>(scene, "TableCanvas/Scoreboard");
	scoreboard.Initialize(TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::NewEngland, nullptr);
	// Hiding is left to a component's Start instead of being done here, so the object is still
	// active while the rest of the table is set up.
	if(!scoreboardUp)
		scoreboard.GetObject().AddComponent<GalleryScoreboardDown>();

	TeamDeck &home = GalleryFixture::Require<TeamDeck>(scene, "player1Deck");
	TeamDeck &away = GalleryFixture::Require<TeamDeck>(scene, "player2Deck");
	// The teams match the pair given to the scoreboard above; change both together, or the board
	// names a team whose deck is not on the table.
	home.SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
	away.SetTeam(TeamInfo::Teams::NewEngland, false, true);
	GalleryFixture::Require<PlayDeck>(scene, "playDeck").Initialize(false, true);
	GalleryFixture::Require<ActionDeck>(scene, "actionDeck").Initialize(true);
	constexpr int kThreat = 39;
	// Card 39 leaves New England's deck before it joins the in-play pile, so the one card never
	// stands in two places.
	away.DeleteCard(kThreat);
	GalleryFixture::Require<Deck>(scene, "player2InPlayDiscards").AddCard(kThreat, true);

	return {scene, controlObject, control, home};
}

}  // namespace gridiron
