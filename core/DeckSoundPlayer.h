// DeckSoundPlayer.h
#pragma once

namespace gridiron {

// What the decks ask of the sound-effect player: the card-drop sound after a flight. The
// player lives in the table layer and implements it; a deck names its object in the
// soundAudio field.
class DeckSoundPlayer {
public:
	virtual ~DeckSoundPlayer() = default;

	virtual void PlayCardDropSound() = 0;
};

}  // namespace gridiron
