// Gallery.cpp
#include "app/Gallery.h"

#include <stdexcept>
#include <utility>

namespace gridiron {

// Keeps the gallery's pieces in one map keyed by name. Static Registration objects hand their
// pieces through Global to Add, which checks them before storing. Find and Pieces return pointers
// into the map, which stay valid while further pieces are added.
Gallery::Registration::Registration(std::string name, std::string description, Build build)
{
	Global().Add({std::move(name), std::move(description), std::move(build)});
}

Gallery &Gallery::Global()
{
	// Built on the first call, so registrations in other files can run in any static
	// initialization order.
	static Gallery gallery;
	return gallery;
}

void Gallery::Add(Piece piece)
{
	if(piece.name.empty() || !piece.build)
		throw std::logic_error("Gallery.Add() - a piece needs a name and a builder");
	if(pieces.count(piece.name))
		throw std::logic_error("Gallery.Add() - the piece \"" + piece.name + "\" is registered already");
	// The key is a separate copy, so the stored piece keeps its own name.
	std::string name = piece.name;
	pieces.emplace(std::move(name), std::move(piece));
}

const Gallery::Piece *Gallery::Find(std::string_view name) const
{
	auto found = pieces.find(name);
	return found == pieces.end() ? nullptr : &found->second;
}

std::vector<const Gallery::Piece *> Gallery::Pieces() const
{
	std::vector<const Piece *> list;
	for(const auto &entry : pieces)
		list.push_back(&entry.second);
	return list;
}

}  // namespace gridiron
