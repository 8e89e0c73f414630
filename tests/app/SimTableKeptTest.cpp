// SimTableKeptTest.cpp
// The driver's table copied from the build the process keeps plays the match that a table
// built from its files plays: seeded whole matches of every kind (stars only or not, with
// injuries or without), the practice match and the solitaire game are played on both, and
// everything the spectator saw must be the same. A copied GamePlay refers only into itself.
#include "app/SimMatch.h"
#include "app/SimTable.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReference.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"

#include "SimSameMatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace gridiron {
namespace {

void ExpectTheSameOnBothTables(const SimMatch::Settings &settings)
{
	const SimBothWays played = PlayBothWays(settings, &SimMatch::Settings::keepBuiltScenes);
	EXPECT_EQ(played.on.storeAtEnd, played.off.storeAtEnd);
}

class SimTableKeptTest : public testing::TestWithParam<std::uint64_t> {};

// Seeds 1 to 8 give each kind of match twice, with the policies in turn.
TEST_P(SimTableKeptTest, AMatchOnACopiedTableIsTheMatchOnABuiltOne)
{
	const char *const policies[][2] = {{"leftmost", "leftmost"}, {"random", "random"}, {"random", "coach"}};
	SimMatch::Settings settings;
	settings.seed = GetParam();
	settings.p1 = policies[GetParam() % 3][0];
	settings.p2 = policies[GetParam() % 3][1];
	ExpectTheSameOnBothTables(settings);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimTableKeptTest, testing::Range<std::uint64_t>(1, 9));

TEST(SimTableKeptTest, ThePracticeMatchAndTheSolitaireGameAreTheSameOnACopiedTable)
{
	SimMatch::Settings settings;
	settings.tutorial = true;
	ExpectTheSameOnBothTables(settings);
	settings.tutorial = false;
	settings.solitaire = true;
	settings.seed = 3;
	ExpectTheSameOnBothTables(settings);
}

TEST(SimTableKeptTest, ACopiedTableRefersOnlyIntoItself)
{
	for(int load = 0; load < 2; ++load)
	{
		engine::SeededRandom random(1);
		SimTable table(random, GRIDIRON_SOURCE_DIR "/content");
		table.Load();
		const engine::Scene &scene = table.Scene();
		int references = 0;
		int outside = 0;
		engine::ComponentRegistry::Global().ForEachReference(
			scene, [&](const engine::FieldReference &reference) {
				references += reference.IsSet() ? 1 : 0;
				outside += reference.IsSet() && reference.object->GetScene() != &scene ? 1 : 0;
			});
		EXPECT_GT(references, 1000);
		EXPECT_EQ(outside, 0);
	}
}

}  // namespace
}  // namespace gridiron
