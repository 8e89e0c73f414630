// GalleryLastPlay.cpp
// "last-play": the last play of a half on the wired GamePlay table, San Francisco to move with
// both hands empty: New England's threat on its in-play pile, the hands put away, the team
// deck brought into view and the defensive-audible target beside the threat with its caption,
// as the match's own set-up of the last play leaves the table for the player's drag.
#include "app/Gallery.h"
#include "app/GalleryTable.h"

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "table/OpponentOffensiveThreat.h"

namespace gridiron {

namespace {

// Sets up the last play once the table has started.
class LastPlayDriver : public engine::Component {
public:
	GameControl *control = nullptr;

protected:
	void Start() override
	{
		constexpr int kThreat = 39;  // the card GalleryTable leaves on New England's pile
		control->gameType = GameControl::GameType::SoloVsAI;
		control->half = 1;
		control->activeTeam = GameControl::Players::Player1;
		if(control->opponentOffensiveThreat)
			control->opponentOffensiveThreat->SetCard(kThreat);
		control->SetGameState(GameControl::GameStates::LastPlayOfHalf);
		control->StartRoutine(control->SetupForLastPlayOfHalf(), "GameControl.SetupForLastPlayOfHalf");
	}
};

const Gallery::Registration kLastPlay("last-play",
	"the last play of a half: San Francisco answers New England's threat from its team deck, brought into "
	"view, onto the target beside the threat (set up by 0.5 s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		GalleryTable table = GalleryTable::Load(engine, true);
		table.controlObject.AddComponent<LastPlayDriver>().control = &table.control;
	});

}  // namespace

}  // namespace gridiron
