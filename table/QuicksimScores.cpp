// QuicksimScores.cpp
#include "table/QuicksimScores.h"

namespace gridiron {

// Gives the answers of a week without games: zero games, and a panel left as it is.
int QuicksimScores::GetGameCount() const
{
	return 0;
}

void QuicksimScores::InitializePanel(int, engine::SceneObject &) const {}

const QuicksimScores &QuicksimScores::EmptyWeek()
{
	static const QuicksimScores empty;
	return empty;
}

}  // namespace gridiron
