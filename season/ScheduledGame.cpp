// ScheduledGame.cpp
#include "season/ScheduledGame.h"

namespace gridiron {

// Keeps a fixture's teams in the order given and derives the winner from the scores alone.
ScheduledGame::ScheduledGame(Teams team1, Teams team2)
	: team1(team1)
	, team2(team2)
{}

ScheduledGame::Teams ScheduledGame::GetWinner() const
{
	// gamePlayed is not consulted, so an unplayed 0 to 0 fixture names team2.
	return team1Score > team2Score ? team1 : team2;
}

}  // namespace gridiron
