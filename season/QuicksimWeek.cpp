// QuicksimWeek.cpp
#include "season/QuicksimWeek.h"

namespace gridiron {

// Builds each game from the week's shared dictionary, card index and random source and stores it
// in the list; stepping and playing out then walk that list front to back.
QuicksimWeek::QuicksimWeek(const PlayerCardDictionary &playerCardDictionary, engine::Random &random)
	: playerCardDictionary(&playerCardDictionary)
	, random(&random)
	, teamCards(playerCardDictionary)
{}

void QuicksimWeek::AddGame(Teams team1, Teams team2, bool playoff)
{
	gameList.push_back(CreateNewGame(team1, team2, playoff));
}

Quicksim QuicksimWeek::CreateNewGame(Teams team1, Teams team2, bool playoff) const
{
	// The method is const, yet the random source is reached through a pointer, so making a game
	// can still advance it.
	Quicksim game(*playerCardDictionary, teamCards, *random);
	game.SetupGame(team1, team2, playoff);
	return game;
}

void QuicksimWeek::StepAllGames()
{
	for(Quicksim &game : gameList)
		game.Step();
}

void QuicksimWeek::PlayAllGames()
{
	for(Quicksim &game : gameList)
		game.PlayGame();
}

}  // namespace gridiron
