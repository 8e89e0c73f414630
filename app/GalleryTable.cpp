// GalleryTable.cpp
#include "app/GalleryTable.h"

#include "app/GalleryFixture.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/PlayerHand.h"

namespace gridiron {

GalleryTable GalleryTable::Load(engine::Engine &engine)
{
	GalleryFixture::Cards &shipped = GalleryFixture::ShippedCards(engine, GRIDIRON_CONTENT_DIR);
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "GamePlay");

	engine::SceneObject &controlObject = GalleryFixture::Require(scene, "GameControl");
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

	TeamDeck &home = GalleryFixture::Require<TeamDeck>(scene, "player1Deck");
	TeamDeck &away = GalleryFixture::Require<TeamDeck>(scene, "player2Deck");
	PlayDeck &play = GalleryFixture::Require<PlayDeck>(scene, "playDeck");
	ActionDeck &action = GalleryFixture::Require<ActionDeck>(scene, "actionDeck");
	home.playerCardDictionary = away.playerCardDictionary = play.playerCardDictionary = &shipped.players;
	action.actionCardDictionary = &shipped.actions;
	home.SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
	away.SetTeam(TeamInfo::Teams::NewEngland, false, true);
	play.Initialize(false, true);
	action.Initialize(true);
	constexpr int kThreat = 39;
	away.DeleteCard(kThreat);
	GalleryFixture::Require<Deck>(scene, "player2InPlayDiscards").AddCard(kThreat, true);

	return {scene, controlObject, control, home};
}

}  // namespace gridiron
