// QuicksimDealTest.cpp
#include "core/QuicksimDeal.h"

#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridiron {
namespace {

using Teams = TeamInfo::Teams;

// The shipped content with all but `keep` of the team's cards handed to the free agents.
CardContent WithTeamCards(Teams team, int keep)
{
	CardContent content = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
	int kept = 0;
	// The team test comes first, so kept counts only that team's cards: with keep at 10, the
	// eleventh card sees 10 and moves.
	for(PlayerCard &card : content.playerCards)
		if(card.teamId == team && kept++ >= keep)
			card.teamId = Teams::FreeAgents;
	return content;
}

bool Lists(const std::vector<std::string> &messages, const std::string &message)
{
	return std::find(messages.begin(), messages.end(), message) != messages.end();
}

TEST(QuicksimDealTest, EveryLeagueTeamOwnsTheLargerSimulatedHand)
{
	EXPECT_TRUE(QuicksimDeal::Check(CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content")).empty());
	// Eleven is the lowest count that passes; the ten-card case below is the other side of the
	// limit.
	EXPECT_TRUE(QuicksimDeal::Check(WithTeamCards(Teams::Seattle, 11)).empty());

	const CardContent shortTeam = WithTeamCards(Teams::Seattle, 10);
	const std::string message =
		"Team Seattle: 10 cards where a simulated season game deals 11 to a side each half";
	// Equality with a one-item list also shows that no other team is reported.
	EXPECT_EQ(QuicksimDeal::Check(shortTeam), std::vector<std::string>{message});
	// Only membership is tested here, so other messages in the list do no harm.
	EXPECT_TRUE(Lists(CardContentChecker::Check(shortTeam), message));
}

}  // namespace
}  // namespace gridiron
