// ResolvePlaySdlFixture.h
// The play-resolution dialog and the bonus notices drawn by the SDL backend in an offscreen
// window, at 1920 x 1200 and at the 4:3 size 1600 x 1200, over cards of the shipped content
// with their painted faces.
#pragma once

#include "core/GameControl.h"
#include "core/HandRows.h"
#include "tests/table_sdl/DialogSdlFixture.h"

#include <string>

namespace gridiron::test {

class ResolvePlaySdlHand : public HandRows {
public:
	PlayerHand *GetHandRow() const override { return nullptr; }
	PlayerHand *GetSavedAudibleRow() const override { return nullptr; }
	int GetHandCardCount() const override { return 7; }
};

class ResolvePlaySdlScene : public DialogSdlScene {
protected:
	void SetUp() override
	{
		DialogSdlScene::SetUp();
		UseShippedCards();
	}

	// Loads the scene and a match controller: New England (Player1) attacks San Francisco, the
	// computer, on the second play of a drive with injuries on.
	engine::Scene &Load(const std::string &name)
	{
		engine::Scene &scene = LoadWithControl(name);
		control->playerDictionary = &players;
		control->actionCardDictionary = &actions;
		control->gameType = GameControl::GameType::SoloVsAI;
		control->gameState = GameControl::GameStates::NormalPlay;
		control->activeTeam = GameControl::Players::Player2;
		control->half = 1;
		control->useInjuries = true;
		control->player1FieldPosition = 38;
		control->player2FieldPosition = 45;
		control->player1Deck = &team1;
		control->player2Deck = &team2;
		control->player1InPlay = &inPlay1;
		control->player2InPlay = &inPlay2;
		control->player1HandManager = &hand;
		control->player2HandManager = &hand;
		return scene;
	}

	DialogSdlPile team1{TeamInfo::Teams::NewEngland, 15};
	DialogSdlPile team2{TeamInfo::Teams::SanFrancisco, 15};
	DialogSdlPile inPlay1{TeamInfo::Teams::NewEngland, 2};
	DialogSdlPile inPlay2{TeamInfo::Teams::SanFrancisco, 2};
	ResolvePlaySdlHand hand;
};

}  // namespace gridiron::test
