// SimSameMatch.h
// For tests that play one match two ways, with a setting off and on: everything the spectator
// saw (each play, card, score, dialog and sound, by its frame), the census checks and the
// result must be the same.
#pragma once

#include "app/SimMatch.h"

#include <gtest/gtest.h>

namespace gridiron {

inline void ExpectTheSameMatch(const SimMatch::Result &other, const SimMatch::Result &reference)
{
	ASSERT_TRUE(reference.passed) << reference.reason;
	EXPECT_EQ(other.reason, reference.reason);
	EXPECT_EQ(other.frames, reference.frames);
	EXPECT_EQ(other.player1Score, reference.player1Score);
	EXPECT_EQ(other.player2Score, reference.player2Score);
	EXPECT_EQ(other.cardChecks, reference.cardChecks);
	EXPECT_EQ(other.occurrences, reference.occurrences);
	ASSERT_EQ(other.transcript.size(), reference.transcript.size());
	for(std::size_t i = 0; i < other.transcript.size(); ++i)
		ASSERT_EQ(other.transcript[i], reference.transcript[i]) << "line " << i;
}

struct SimBothWays {
	SimMatch::Result off;
	SimMatch::Result on;
};

inline SimBothWays PlayBothWays(SimMatch::Settings settings, bool SimMatch::Settings::*setting)
{
	settings.transcript = true;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	SimBothWays played;
	settings.*setting = false;
	played.off = SimMatch::Play(settings);
	settings.*setting = true;
	played.on = SimMatch::Play(settings);
	ExpectTheSameMatch(played.on, played.off);
	return played;
}

}  // namespace gridiron
