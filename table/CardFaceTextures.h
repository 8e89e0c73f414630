// CardFaceTextures.h
// Hands the card pictures to the texture generators: every face key of the two card
// dictionaries, the common back, the solitaire back and the action back, each painted from
// the dictionaries' values at CardFacePainter's size the first time the window draws it.
// The dictionaries are read when a picture is painted, so they must outlive the
// registration: whoever owns them unregisters before they go.
//
// A key that two pictures claim (a face named like another card's face or like a back) is
// content that cannot be drawn right: one log line names it and the first claim keeps it.
#pragma once

namespace engine {
class TextureGenerators;
}

namespace gridiron {

class ActionCardDictionary;
class PlayerCardDictionary;

class CardFaceTextures {
public:
	// Registering; returns the number of keys registered.
	static int Register(engine::TextureGenerators &generators, const PlayerCardDictionary &players,
		const ActionCardDictionary &actions);
	static void Unregister(engine::TextureGenerators &generators, const PlayerCardDictionary &players,
		const ActionCardDictionary &actions);
};

}  // namespace gridiron
