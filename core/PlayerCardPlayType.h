// PlayerCardPlayType.h
// The kind of a play, shared by a card's offensive plays and its defensive play. It lives
// outside PlayerCard only so that the play records can name it before PlayerCard is
// complete; everyone spells it PlayerCard::PlayType.
#pragma once

namespace gridiron {

enum class PlayerCardPlayType { None = 0, Run = 1, Pass = 2, Maul = 3 };

}  // namespace gridiron
