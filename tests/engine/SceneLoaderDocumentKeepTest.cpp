// SceneLoaderDocumentKeepTest.cpp
// Parsed scene files are kept for the process and shared, until a process turns keeping off:
// then what was kept is let go, and each parse lives only as long as its users hold it.
#include "engine/SceneLoaderDocument.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>

namespace engine::test {
namespace {

// Keeping is the process's: whatever the test does, the next one finds it on.
struct KeepingBackOn {
	~KeepingBackOn() { SceneLoaderDocument::KeepParsed(true); }
};

TEST(SceneLoaderDocumentKeepTest, ParsesAreKeptAndSharedUntilKeepingIsTurnedOff)
{
	KeepingBackOn restore;
	TempDirectory content("gridiron-parsed");
	const std::filesystem::path file = content.Path() / "Room.json";
	std::ofstream(file) << R"({"objects": [{"name": "Room"}]})";

	std::weak_ptr<const SceneLoaderDocument> kept = SceneLoaderDocument::SharedFile(file, "Room");
	ASSERT_FALSE(kept.expired());
	EXPECT_EQ(SceneLoaderDocument::SharedFile(file, "Room"), kept.lock());
	std::weak_ptr<const SceneLoaderDocument> keptText = SceneLoaderDocument::Shared("[1]", "text.json", "T");
	EXPECT_FALSE(keptText.expired());

	SceneLoaderDocument::KeepParsed(false);
	EXPECT_TRUE(kept.expired());
	EXPECT_TRUE(keptText.expired());
	std::shared_ptr<const SceneLoaderDocument> held = SceneLoaderDocument::SharedFile(file, "Room");
	ASSERT_NE(held, nullptr);
	EXPECT_EQ(held->Root()["objects"][0]["name"], "Room");
	EXPECT_NE(SceneLoaderDocument::SharedFile(file, "Room"), held);
	std::weak_ptr<const SceneLoaderDocument> let = held;
	held.reset();
	EXPECT_TRUE(let.expired());
	keptText = SceneLoaderDocument::Shared("[1]", "text.json", "T");
	EXPECT_TRUE(keptText.expired());

	SceneLoaderDocument::KeepParsed(true);
	std::shared_ptr<const SceneLoaderDocument> again = SceneLoaderDocument::SharedFile(file, "Room");
	EXPECT_EQ(SceneLoaderDocument::SharedFile(file, "Room"), again);
}

}  // namespace
}  // namespace engine::test
