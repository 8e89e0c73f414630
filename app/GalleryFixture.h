// GalleryFixture.h
#pragma once

#include "core/ActionCardDictionary.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamCardPile.h"
#include "engine/SceneObject.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace gridiron {

class GameControl;

// What the gallery's dialog pieces share in setting up their match: stand-in decks, the
// shipped cards, a dialog scene loaded at once, the match controller's object and the lookup
// of the scene's components. A piece whose scene lacks what it looks for fails the run.
class GalleryFixture {
public:
	// A team's deck or pile of a fixed size, as the match controller reads it.
	class Pile : public TeamCardPile {
	public:
		Pile(TeamInfo::Teams team, int cardCount);
		int GetCardCount() const override;
		TeamInfo::Teams GetTeam() const override;

	private:
		TeamInfo::Teams team;
		int cardCount;
	};

	// The dictionaries of the shipped cards.
	struct Cards {
		PlayerCardDictionary players;
		ActionCardDictionary actions;
	};

	// The shipped cards, read on first use and kept for the process, as the card pictures read
	// the dictionaries whenever they are painted; their pictures are registered in the engine.
	static Cards &ShippedCards(engine::Engine &engine, const std::filesystem::path &contentRoot);

	// Loads a scene at once, in place of the active one, and returns it.
	static engine::Scene &LoadNow(engine::Engine &engine, std::string_view sceneName);
	// A new "GameControl" object in the scene with the match controller on it; a piece adds
	// its driver to the same object.
	static GameControl &AddControl(engine::Scene &scene);

	// The object at a path of the scene (hidden ones too), and a component of it.
	static engine::SceneObject &Require(const engine::Scene &scene, std::string_view path);
	template <class T>
	static T &Require(const engine::Scene &scene, std::string_view path);
};

template <class T>
T &GalleryFixture::Require(const engine::Scene &scene, std::string_view path)
{
	T *component = Require(scene, path).GetComponent<T>();
	if(!component)
		throw std::runtime_error("Gallery - the scene's " + std::string(path) + " lacks its component");
	return *component;
}

}  // namespace gridiron
