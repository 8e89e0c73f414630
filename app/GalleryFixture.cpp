// GalleryFixture.cpp
#include "app/GalleryFixture.h"

#include "core/CardContentLoader.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TextureGenerators.h"
#include "table/CardFaceTextures.h"
#include "table/DropTargetTextures.h"

#include <memory>

namespace gridiron {

// Gives the gallery's pieces their common set-up: card dictionaries with their textures, a scene
// loaded at once, a bare match controller and lookups that must succeed. A Pile stands in for a
// deck by reporting a fixed team and card count. The pieces wire these together themselves, and
// pointers to piles and dictionaries are theirs to keep valid.
GalleryFixture::Pile::Pile(TeamInfo::Teams team, int cardCount)
	: team(team)
	, cardCount(cardCount)
{}

int GalleryFixture::Pile::GetCardCount() const
{
	return cardCount;
}

TeamInfo::Teams GalleryFixture::Pile::GetTeam() const
{
	return team;
}

GalleryFixture::Cards &GalleryFixture::ShippedCards(
	engine::Engine &engine, const std::filesystem::path &contentRoot)
{
	static std::unique_ptr<Cards> cards;
	// The content is read on the first call only and kept for the whole run; a later call with
	// another content root still gets the first one's cards.
	if(!cards)
	{
		CardContent content = CardContentLoader::Load(contentRoot);
		cards = std::make_unique<Cards>(Cards{CardContentLoader::MakePlayerCardDictionary(content),
			CardContentLoader::MakeActionCardDictionary(content)});
	}
	// Registration stays outside the check because texture generators belong to an engine, and
	// each engine passed in needs them even when the cards are already loaded.
	CardFaceTextures::Register(engine::TextureGenerators::Of(engine), cards->players, cards->actions);
	DropTargetTextures::Register(engine::TextureGenerators::Of(engine));
	return *cards;
}

engine::Scene &GalleryFixture::LoadNow(engine::Engine &engine, std::string_view sceneName)
{
	engine.Scenes().LoadScene(std::string(sceneName));
	// LoadScene only asks for the load; applying it here makes the active scene returned below the
	// new one.
	engine.Scenes().ApplyPendingLoad();
	return engine.Scenes().ActiveScene();
}

GameControl &GalleryFixture::AddControl(engine::Scene &scene)
{
	return scene.CreateObject("GameControl").AddComponent<GameControl>();
}

engine::SceneObject &GalleryFixture::Require(const engine::Scene &scene, std::string_view path)
{
	engine::SceneObject *found = scene.Find(path, true);
	if(!found)
		throw std::runtime_error("Gallery - the scene has no " + std::string(path));
	return *found;
}

}  // namespace gridiron
