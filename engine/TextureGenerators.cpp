// TextureGenerators.cpp
#include "engine/TextureGenerators.h"

#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

namespace engine {

// Keeps paint functions by key prefix, one set per engine. Register() validates and stores them,
// and Find() returns a pointer into the map, which is good until that prefix is unregistered.
TextureGenerators &TextureGenerators::Of(Engine &engine)
{
	return engine.Service<TextureGenerators>();
}

void TextureGenerators::Register(std::string prefix, int width, int height, Paint paint)
{
	if(prefix.empty() || width < 1 || height < 1 || !paint)
		throw std::invalid_argument("TextureGenerators.Register() - the generator of \"" + prefix
									+ "\" needs a prefix, a size of at least one pixel and a paint function");
	Generator generator{prefix, width, height, std::move(paint)};
	// The generator holds its own copy of the prefix, so the original can be moved into the key.
	generators.insert_or_assign(std::move(prefix), std::move(generator));
}

void TextureGenerators::Unregister(std::string_view prefix)
{
	auto found = generators.find(prefix);
	if(found != generators.end())
		generators.erase(found);
}

const TextureGenerators::Generator *TextureGenerators::Find(std::string_view key) const
{
	// Few generators are registered: a scan for the longest prefix is the simple way.
	const Generator *best = nullptr;
	// With "a/" and "a/b/" registered, the key "a/b/c" gets the second.
	for(const auto &entry : generators)
		if(key.starts_with(entry.first) && (!best || entry.first.size() > best->prefix.size()))
			best = &entry.second;
	return best;
}

}  // namespace engine
