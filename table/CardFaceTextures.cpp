// CardFaceTextures.cpp
#include "table/CardFaceTextures.h"

#include "core/ActionCardDictionary.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/TextureGenerators.h"
#include "table/CardBackPainter.h"
#include "table/CardFacePainter.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace gridiron {

namespace {

using PaintFn = std::function<void(engine::Painter &)>;

// Lists each card picture as a texture key with a function that paints it, then walks that list to
// register or unregister the keys. Register and Unregister build the list afresh from the
// dictionaries, so a removal finds the keys of the registration only while the dictionaries still
// give the same names. Painting happens later, inside the function handed to the generators, which
// calls back into the dictionaries for the card's values.
struct Picture {
	std::string key;
	PaintFn paint;
};

// Every picture of the two dictionaries, in a fixed order: backs first, then faces by id.
std::vector<Picture> Pictures(const PlayerCardDictionary &players, const ActionCardDictionary &actions)
{
	std::vector<Picture> pictures;
	pictures.push_back(
		{players.back, [](engine::Painter &painter) { CardBackPainter::PaintCommonBack(painter); }});
	pictures.push_back({players.solitaireBack,
		[](engine::Painter &painter) { CardBackPainter::PaintSolitaireBack(painter); }});
	pictures.push_back(
		{actions.back, [](engine::Painter &painter) { CardBackPainter::PaintActionBack(painter); }});
	// Ids start at 1 and the count is included: three cards give ids 1, 2 and 3. The function
	// copies the id, because the loop variable is gone by the time it paints, and refers to the
	// dictionary.
	for(int id = 1; id <= players.GetCardCount(); ++id)
		pictures.push_back({players.GetFace(id), [&players, id](engine::Painter &painter) {
								CardFacePainter::PaintPlayerCard(painter, players.GetCard(id));
							}});
	for(int id = 1; id <= actions.GetCardCount(); ++id)
		pictures.push_back({actions.GetFace(id), [&actions, id](engine::Painter &painter) {
								CardFacePainter::PaintActionCard(painter, actions.GetCard(id));
							}});
	return pictures;
}

}  // namespace

int CardFaceTextures::Register(engine::TextureGenerators &generators, const PlayerCardDictionary &players,
	const ActionCardDictionary &actions)
{
	std::set<std::string> taken;
	int registered = 0;
	for(Picture &picture : Pictures(players, actions))
	{
		// A blank key is skipped before it reaches the set, so several cards without a picture
		// name are not logged as a clash.
		if(picture.key.empty())
			continue;
		if(!taken.insert(picture.key).second)
		{
			engine::Log::Write("CardFaceTextures.Register() - the texture key \"" + picture.key
							   + "\" names two card pictures; the first one is drawn");
			continue;
		}
		// A generator serves its key and the longer keys that begin with it; it paints only its own.
		std::string key = picture.key;
		// The function owns its key and paint function, since the list they come from dies with
		// the loop.
		generators.Register(key, CardFacePainter::kWidth, CardFacePainter::kHeight,
			[key, paint = std::move(picture.paint)](engine::Painter &painter, std::string_view asked) {
				// With "Face1" registered, a request for "Face12" is turned down here.
				if(asked != key)
					return false;
				paint(painter);
				return true;
			});
		++registered;
	}
	return registered;
}

void CardFaceTextures::Unregister(engine::TextureGenerators &generators, const PlayerCardDictionary &players,
	const ActionCardDictionary &actions)
{
	for(const Picture &picture : Pictures(players, actions))
		generators.Unregister(picture.key);
}

}  // namespace gridiron
