// GalleryTable.h
// The GamePlay table as the gallery's table pieces use it: the scene as it loads, wired (the
// match controller, the shipped cards on every row and deck, their pictures registered), with
// both team decks built in tutorial order, New England's first card standing as the threat
// San Francisco answers, and the scoreboard of the two teams, down unless asked for.
#pragma once

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine

namespace gridiron {

class GameControl;
class TeamDeck;

struct GalleryTable {
	engine::Scene &scene;
	engine::SceneObject &controlObject;
	GameControl &control;
	// San Francisco's team deck, which the pieces deal from.
	TeamDeck &home;

	// Loads the table in place of the active scene.
	static GalleryTable Load(engine::Engine &engine, bool scoreboardUp = false);
};

}  // namespace gridiron
