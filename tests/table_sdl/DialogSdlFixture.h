// DialogSdlFixture.h
// The table's dialogs drawn by the SDL backend in an offscreen window at a size given by the
// test's parameter, with a match controller in their scene, and probes of the picture where
// the layout puts the dialogs' panels. The pictures stay in the temporary folder for a look.
#pragma once

#include "core/ActionCardDictionary.h"
#include "core/CardContentLoader.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamCardPile.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/TextureGenerators.h"
#include "engine/UIRect.h"
#include "engine/sdl/SdlApp.h"
#include "table/CardFaceTextures.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {

// A team's deck or pile of a fixed size, as the match controller reads it.
class DialogSdlPile : public TeamCardPile {
public:
	DialogSdlPile(TeamInfo::Teams team, int count)
		: team(team)
		, count(count)
	{}
	int GetCardCount() const override { return count; }
	TeamInfo::Teams GetTeam() const override { return team; }

	TeamInfo::Teams team;
	int count;
};

struct DialogWindow {
	int width;
	int height;
};

class DialogSdlScene : public testing::TestWithParam<DialogWindow> {
public:
	// Test names after the window ("1920x1200").
	static std::string WindowName(const testing::TestParamInfo<DialogWindow> &info)
	{
		return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
	}

protected:
	void SetUp() override
	{
		engine::UseHeadlessDrivers();
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::SceneLoader(contentRoot).Install(engine);
	}
	void TearDown() override
	{
		if(picture)
			SDL_FreeSurface(picture);
	}

	// Reads the shipped cards into players and actions and paints their faces.
	void UseShippedCards()
	{
		CardContent content = CardContentLoader::Load(contentRoot);
		players = CardContentLoader::MakePlayerCardDictionary(content);
		actions = CardContentLoader::MakeActionCardDictionary(content);
		CardFaceTextures::Register(engine::TextureGenerators::Of(engine), players, actions);
	}

	// Loads the scene at once with a new match controller in it, left in control.
	engine::Scene &LoadWithControl(const std::string &name)
	{
		engine.Scenes().LoadScene(name);
		engine.Scenes().ApplyPendingLoad();
		engine::Scene &scene = engine.Scenes().ActiveScene();
		control = &scene.CreateObject("GameControl").AddComponent<GameControl>();
		return scene;
	}

	// Runs the window to the time and reads the picture; the file is named after the piece.
	void Shoot(const std::string &piece, double at)
	{
		const DialogWindow size = GetParam();
		file = std::filesystem::temp_directory_path()
			   / ("gridiron-" + piece + "-" + std::to_string(size.width) + "x" + std::to_string(size.height)
				   + ".png");
		engine::SdlApp::Options options;
		options.width = size.width;
		options.height = size.height;
		options.contentRoot = contentRoot;
		options.run.screenshot = file;
		options.run.at = at;
		engine::SdlApp::OpenResult opened = engine::SdlApp::Open(engine, options);
		ASSERT_EQ(opened.error, "");
		app = std::move(opened.app);
		for(const auto &start : starts)
			start();
		ASSERT_EQ(app->Run(), 0);
		picture = engine::LoadPicture(file.string());
		ASSERT_NE(picture, nullptr);
	}

	// The picture's pixel at a fraction across and up an object's screen rectangle.
	engine::Rgb At(const engine::SceneObject &object, float across, float up) const
	{
		const auto area = engine::UIRect::ScreenAreaOf(object);
		if(!area)
			return {-1, -1, -1};
		const int x = static_cast<int>(area->min.x + across * area->Width());
		const int y = static_cast<int>(area->min.y + up * area->Height());
		return engine::SurfacePixel(picture, x, picture->h - 1 - y);
	}
	static engine::Rgb Rgb(engine::Color colour) { return {colour.r, colour.g, colour.b}; }
	// A colour of the given alpha drawn over black.
	static engine::Rgb OverBlack(engine::Color colour)
	{
		return {colour.r * colour.a / 255, colour.g * colour.a / 255, colour.b * colour.a / 255};
	}
	static void ExpectNear(engine::Rgb actual, engine::Rgb expected, const std::string &what)
	{
		EXPECT_NEAR(actual.r, expected.r, 3) << what << ": " << actual << " against " << expected;
		EXPECT_NEAR(actual.g, expected.g, 3) << what << ": " << actual << " against " << expected;
		EXPECT_NEAR(actual.b, expected.b, 3) << what << ": " << actual << " against " << expected;
	}
	// The object's whole rectangle lies in the window.
	void ExpectInWindow(const engine::SceneObject &object) const
	{
		const auto area = engine::UIRect::ScreenAreaOf(object);
		ASSERT_TRUE(area.has_value());
		EXPECT_GE(area->min.x, 0.f) << object.GetName();
		EXPECT_GE(area->min.y, 0.f) << object.GetName();
		EXPECT_LE(area->max.x, static_cast<float>(picture->w)) << object.GetName();
		EXPECT_LE(area->max.y, static_cast<float>(picture->h)) << object.GetName();
	}

	const std::filesystem::path contentRoot = std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content";
	// The dictionaries outlive the engine, whose card pictures read them.
	PlayerCardDictionary players;
	ActionCardDictionary actions;
	engine::Engine engine;
	GameControl *control = nullptr;
	std::vector<std::function<void()>> starts;
	std::unique_ptr<engine::SdlApp> app;
	std::filesystem::path file;
	SDL_Surface *picture = nullptr;
};

}  // namespace gridiron::test
