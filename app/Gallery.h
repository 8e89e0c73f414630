// Gallery.h
// The pieces that the gallery executable shows, by name: each one builds a scene or a
// fixture in a fresh Engine that already has its window, a memory preference store and the
// content's scene loader. A piece registers once, next to its builder, in an app/Gallery*.cpp
// file (the gallery executable compiles them all):
//
//   const gridiron::Gallery::Registration kPiece("test-scene", "what it shows", BuildTestScene);
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace gridiron {

class Gallery {
public:
	using Build = std::function<void(engine::Engine &engine, const std::filesystem::path &contentRoot)>;

	struct Piece {
		std::string name;
		std::string description;
		Build build;
	};

	// The static registration helper, into the global gallery.
	class Registration {
	public:
		Registration(std::string name, std::string description, Build build);
	};

	static Gallery &Global();

	// Adding; throws std::logic_error for an empty or taken name or a missing builder.
	void Add(Piece piece);
	// A piece by name, or nullptr.
	const Piece *Find(std::string_view name) const;
	// Every piece, by name.
	std::vector<const Piece *> Pieces() const;

private:
	std::map<std::string, Piece, std::less<>> pieces;
};

}  // namespace gridiron
