// NoticeTestScene.h
// A match controller whose two team decks are stand-ins naming San Francisco (Player1) and
// Pittsburgh (Player2), and team notices built as the scene builds them: a 600-unit panel on
// the canvas with its animations, a name band, a body, the name label and a message label.
#pragma once

#include "core/GameControl.h"
#include "core/TeamCardPile.h"
#include "core/TeamInfo.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/TeamNotify.h"
#include "tests/table/PanelTestScene.h"

#include <string>

namespace gridiron::test {

class StandInTeamDeck : public TeamCardPile {
public:
	explicit StandInTeamDeck(TeamInfo::Teams team)
		: team(team)
	{}
	int GetCardCount() const override { return 20; }
	TeamInfo::Teams GetTeam() const override { return team; }

	TeamInfo::Teams team;
};

class NoticeTestScene : public PanelTestScene {
protected:
	static constexpr engine::Vec3 kRest{0.f, 300.f, 0.f};

	NoticeTestScene()
		: gameControl(Root("GameControl").AddComponent<GameControl>())
	{
		gameControl.player1Deck = &player1Deck;
		gameControl.player2Deck = &player2Deck;
	}

	// A hidden notice of type T with its labels; the message label is the second Text child.
	template <class T>
	T &MakeNotice(std::string name)
	{
		UIPromptAnimations &animations = MakePanel(*canvasObject, name, 600.f, kRest);
		engine::SceneObject &panel = animations.GetObject();
		T &notice = panel.AddComponent<T>();
		notice.gameControl = gameControl;
		notice.teamNamePanel = panel.CreateChild("TeamNamePanel").AddComponent<engine::Image>();
		notice.contentPanel = panel.CreateChild("ContentPanel").AddComponent<engine::Image>();
		notice.teamNameText = panel.CreateChild("TeamName").AddComponent<engine::Text>();
		panel.CreateChild("Message").AddComponent<engine::Text>().text = "scene message";
		panel.SetActive(false);
		return notice;
	}
	static engine::Text &MessageOf(TeamNotify &notice)
	{
		return *notice.GetObject().Find("Message")->GetComponent<engine::Text>();
	}

	StandInTeamDeck player1Deck{TeamInfo::Teams::SanFrancisco};
	StandInTeamDeck player2Deck{TeamInfo::Teams::Pittsburgh};
	GameControl &gameControl;
};

}  // namespace gridiron::test
