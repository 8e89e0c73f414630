// SceneLoaderLimitsTest.cpp
// The loader against hostile scene files: objects nested past the limit through a chain of
// includes, a build that fails (memory, a component that throws) and a parse that runs out
// of memory, each the loader's own error with its file and line; and parsed files kept per
// process, but never once their text has changed.
#include "engine/SceneLoader.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneLoaderBuild.h"
#include "engine/SceneObject.h"

#include "SceneLoaderTestComponents.h"
#include "tests/engine/ChildOutput.h"
#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// A component that cannot be made, as when memory runs out while a scene is built.
class OutOfMemory : public Component {
public:
	OutOfMemory() { throw std::bad_alloc(); }
};

const ComponentRegistry::Registration<OutOfMemory> kOutOfMemory("OutOfMemory", [](auto &) {});

std::string Nested(int levels, const std::string &innermost)
{
	std::string text;
	for(int i = 0; i < levels; ++i)
		text += "{\"name\": \"n\", \"children\": [\n";
	text += innermost;
	for(int i = 0; i < levels; ++i)
		text += "]}";
	return text;
}

SceneError::Problem OnlyProblem(const std::function<void()> &load)
{
	try
	{
		load();
	}
	catch(const SceneError &error)
	{
		EXPECT_EQ(error.Problems().size(), 1u) << error.what();
		return error.Problems().front();
	}
	ADD_FAILURE() << "the scene loaded";
	return {};
}

TEST(SceneLoaderLimitsTest, ObjectsNestedPastTheLimitThroughIncludesAreRefusedWhereTheyPassIt)
{
	// Three files of 60 levels each, every one including the next at its innermost level:
	// each file within the limits, together 180 levels.
	TempDirectory content("scene-limits");
	fs::create_directories(content.Path() / "scenes");
	for(int i = 0; i < 3; ++i)
	{
		const std::string include =
			i < 2 ? R"({"include": "Chain)" + std::to_string(i + 1) + R"(", "objects": ["n"]})" : "";
		std::ofstream(content.Path() / "scenes" / ("Chain" + std::to_string(i) + ".json"))
			<< "{\"objects\": [\n"
			<< Nested(60, include) << "]}";
	}
	Engine engine;
	SceneLoader loader(content.Path());
	const SceneError::Problem problem = OnlyProblem([&] { loader.Load(engine, "Chain0"); });
	EXPECT_EQ(problem.file, (content.Path() / "scenes/Chain2.json").string());
	EXPECT_EQ(problem.line, 10);
	EXPECT_EQ(problem.message, "the objects stand deeper than "
								   + std::to_string(SceneLoaderBuild::kMaxObjectDepth)
								   + " levels, includes counted");
}

TEST(SceneLoaderLimitsTest, AFailureOfTheBuildIsTheLoadersErrorAtTheObjectBeingRead)
{
	Engine engine;
	SceneLoader loader(".");
	const SceneError::Problem problem = OnlyProblem([&] {
		loader.LoadText(engine, "Inline",
			"{\"objects\": [\n{\"name\": \"Table\"},\n{\"name\": \"Deck\", \"components\": [{\"type\": "
			"\"OutOfMemory\"}]}]}",
			"Inline.json");
	});
	EXPECT_EQ(problem.Text(), "Inline.json:3: loading stopped: the scene does not fit in memory");
}

TEST(SceneLoaderLimitsTest, ATextChangedUnderTheSameNameIsReadAgain)
{
	Engine engine;
	SceneLoader loader(".");
	auto rootName = [&](const std::string &name) {
		return loader
			.LoadText(engine, "Inline", R"({"objects": [{"name": ")" + name + R"("}]})", "Same.json")
			->GetRoot(0)
			.GetName();
	};
	EXPECT_EQ(rootName("First"), "First");
	EXPECT_EQ(rootName("Second"), "Second");
	EXPECT_EQ(rootName("First"), "First");
}

// A scene file changed on disk is read again, even when the change comes within the
// system's time stamp resolution and keeps the size.
TEST(SceneLoaderLimitsTest, AFileChangedOnDiskIsReadAgain)
{
	TempDirectory content("scene-changed");
	fs::create_directories(content.Path() / "scenes");
	Engine engine;
	SceneLoader loader(content.Path());
	for(const char *name : {"First", "Other", "First"})
	{
		std::ofstream(content.Path() / "scenes/Changing.json")
			<< R"({"objects": [{"name": ")" << name << R"("}]})";
		EXPECT_EQ(loader.Load(engine, "Changing")->GetRoot(0).GetName(), name);
	}
}

// The parse of a file too large for the memory left: the process's address space is cut in a
// child, which reports what the loader said. The sanitizers reserve address space of their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__has_feature)
#define GRIDIRON_TEST_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if !__has_feature(address_sanitizer)
#define GRIDIRON_TEST_ADDRESS_LIMIT 1
#endif
#endif

#ifdef GRIDIRON_TEST_ADDRESS_LIMIT
TEST(SceneLoaderLimitsTest, AParseThatRunsOutOfMemoryIsTheLoadersErrorWithItsLine)
{
	const std::string said = ChildOutput([] {
		// Some 16 MB of small objects, about ten times as much once parsed.
		std::string text = "{\"objects\": [\n";
		for(int i = 0; i < 400000; ++i)
			text += "{\"name\": \"card\", \"position\": [1, 2, 3]},\n";
		text += "{\"name\": \"last\"}]}";
		Engine engine;
		SceneLoader loader(".");
		rlimit limit{};
		::getrlimit(RLIMIT_AS, &limit);
		std::ifstream statm("/proc/self/statm");
		long pages = 0;
		statm >> pages;
		limit.rlim_cur =
			static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (96u << 20);
		::setrlimit(RLIMIT_AS, &limit);
		try
		{
			loader.LoadText(engine, "Huge", text, "Huge.json");
		}
		catch(const SceneError &error)
		{
			return error.Problems().front().Text();
		}
		catch(const std::bad_alloc &)
		{
			return std::string("std::bad_alloc escaped");
		}
		return std::string("loaded");
	});
	EXPECT_TRUE(said.starts_with("Huge.json:")) << said;
	EXPECT_TRUE(said.ends_with(": the file does not fit in memory")) << said;
	EXPECT_NE(said, "Huge.json:1: the file does not fit in memory") << "a line past the first";
}
#endif

}  // namespace
}  // namespace engine::test
