// TextureGenerators.h
// Pictures that are painted at run time instead of loaded from files, by texture key. A
// generator serves every key that begins with its prefix, at one pixel size; the window
// backend's texture cache asks Find() before it looks for a file, paints the picture once
// through a Painter and keeps it like a loaded one. A generator that does not know a key
// of its prefix answers false, and the cache then loads the file of that key as usual. One
// set lives on each Engine (TextureGenerators::Of); headless runs register the same
// generators and simply never paint.
//
// A generator's paint function is kept as long as it is registered: whatever it reads must
// outlive the registration, or be unregistered first.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Painter;

class TextureGenerators {
public:
	// Paints the picture of key on the painter, which is of the generator's size; false when
	// the key is none of this generator's.
	using Paint = std::function<bool(Painter &painter, std::string_view key)>;

	struct Generator {
		std::string prefix;
		int width = 0;
		int height = 0;
		Paint paint;
	};

	static TextureGenerators &Of(Engine &engine);

	// Registering. A prefix registered again replaces its generator. An empty prefix, a size
	// below one pixel or an empty paint function throws std::invalid_argument.
	void Register(std::string prefix, int width, int height, Paint paint);
	void Unregister(std::string_view prefix);

	// The generator with the longest prefix that key begins with; nullptr when none has.
	const Generator *Find(std::string_view key) const;
	int Count() const { return static_cast<int>(generators.size()); }

private:
	std::map<std::string, Generator, std::less<>> generators;
};

}  // namespace engine
