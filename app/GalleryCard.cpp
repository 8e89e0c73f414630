// GalleryCard.cpp
// Single cards close up, at the size the card chooser shows them: "card-face-NN" is player
// card NN upright beside the same card turned, the way the chooser's rotation reads its
// offensive half; "card-action-NN" an action card; "card-backs" the common back, the
// solitaire back and the action back. The cards chosen are those the practice match's
// lessons talk about and a few that show the rarer parts of a face (three plays, subtypes,
// a free agent's city).
#include "app/Gallery.h"

#include "core/ActionCardDictionary.h"
#include "core/CardContentLoader.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/QuadRenderer.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/TextureGenerators.h"
#include "table/CardFacePainter.h"
#include "table/CardFaceTextures.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace gridiron {

namespace {

// The card's height in the close-up, of a view 10 units high.
constexpr float kCardHeight = 9.f;
constexpr float kCardWidth = kCardHeight * CardFacePainter::kWidth / CardFacePainter::kHeight;

struct CloseUpCards {
	CloseUpCards()
		: content(CardContentLoader::Load(GRIDIRON_CONTENT_DIR))
		, players(CardContentLoader::MakePlayerCardDictionary(content))
		, actions(CardContentLoader::MakeActionCardDictionary(content))
	{}

	CardContent content;
	PlayerCardDictionary players;
	ActionCardDictionary actions;
};

// A camera over an empty table, as tall as a card and a margin and as wide as the cards
// placed on it take, and the shipped card pictures.
CloseUpCards &OpenTable(engine::Engine &engine, float contentWidth)
{
	CloseUpCards &cards = engine.Service<CloseUpCards>();
	CardFaceTextures::Register(engine::TextureGenerators::Of(engine), cards.players, cards.actions);
	engine::SceneObject &camera = engine.Scenes().ActiveScene().CreateObject("Main Camera");
	camera.SetLocalPosition({0.f, 0.f, -10.f});
	float aspect = engine::Screen::Of(engine).Aspect();
	camera.AddComponent<engine::Camera>().SetOrthographicSize(
		std::max(5.f, 0.5f * (contentWidth + 1.f) / aspect));
	return cards;
}

void PlaceCard(engine::Engine &engine, const std::string &texture, float x, float turn)
{
	engine::SceneObject &card = engine.Scenes().ActiveScene().CreateObject(texture);
	card.SetLocalPosition({x, 0.f, 0.f});
	card.SetLocalEuler({0.f, 0.f, turn});
	engine::QuadRenderer &quad = card.AddComponent<engine::QuadRenderer>();
	quad.texture = texture;
	quad.width = kCardWidth;
	quad.height = kCardHeight;
}

std::string TwoDigits(int id)
{
	char text[16];
	std::snprintf(text, sizeof text, "%02d", id);
	return text;
}

std::vector<Gallery::Registration> RegisterCloseUps()
{
	std::vector<Gallery::Registration> registered;
	for(int id : {5, 20, 26, 27, 39, 61, 75})
		registered.emplace_back("card-face-" + TwoDigits(id),
			"player card " + std::to_string(id) + " close up, upright and turned",
			[id](engine::Engine &engine, const std::filesystem::path &) {
				CloseUpCards &cards = OpenTable(engine, 2.2f * kCardWidth + 0.4f);
				const std::string &face = cards.players.GetFace(id);
				PlaceCard(engine, face, -0.55f * kCardWidth - 0.2f, 0.f);
				PlaceCard(engine, face, 0.55f * kCardWidth + 0.2f, 180.f);
			});
	for(int id : {2, 3})
		registered.emplace_back("card-action-" + TwoDigits(id),
			"action card " + std::to_string(id) + " close up",
			[id](engine::Engine &engine, const std::filesystem::path &) {
				CloseUpCards &cards = OpenTable(engine, kCardWidth);
				PlaceCard(engine, cards.actions.GetFace(id), 0.f, 0.f);
			});
	registered.emplace_back("card-backs", "the common back, the solitaire back and the action back",
		[](engine::Engine &engine, const std::filesystem::path &) {
			const float step = kCardWidth + 0.3f;
			CloseUpCards &cards = OpenTable(engine, 2.f * step + kCardWidth);
			PlaceCard(engine, cards.players.back, -step, 0.f);
			PlaceCard(engine, cards.players.solitaireBack, 0.f, 0.f);
			PlaceCard(engine, cards.actions.back, step, 0.f);
		});
	return registered;
}

const std::vector<Gallery::Registration> kCloseUps = RegisterCloseUps();

}  // namespace

}  // namespace gridiron
