// SdlTextureCacheTest.cpp
// PNG textures by content key, loaded once, and the magenta placeholder for a missing one.
#include "engine/sdl/SdlTextureCache.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

class SdlTextureCacheTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		UseHeadlessDrivers();
		window = SdlWindow::Open(engine, {"texture test", 64, 64, false}).window;
		ASSERT_NE(window, nullptr);
		root = std::filesystem::temp_directory_path() / ("gridiron-textures-" + std::to_string(getpid()));
		std::filesystem::create_directories(root / "cards");
		// A 4 x 2 picture: a red left half and a blue right half.
		SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
		SDL_Rect left{0, 0, 2, 2};
		SDL_Rect right{2, 0, 2, 2};
		SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
		SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
		ASSERT_EQ(IMG_SavePNG(surface, (root / "cards" / "Face.png").c_str()), 0);
		SDL_FreeSurface(surface);
	}
	void TearDown() override { std::filesystem::remove_all(root); }

	Engine engine;
	std::unique_ptr<SdlWindow> window;
	std::filesystem::path root;
};

TEST_F(SdlTextureCacheTest, LoadsAKeyOnceWithOrWithoutItsExtension)
{
	SdlTextureCache cache(window->Renderer(), root);
	SDL_Texture *face = cache.Get("cards/Face");
	ASSERT_NE(face, nullptr);
	EXPECT_FALSE(cache.IsPlaceholder(face));
	int width = 0;
	int height = 0;
	SDL_QueryTexture(face, nullptr, nullptr, &width, &height);
	EXPECT_EQ(width, 4);
	EXPECT_EQ(height, 2);
	EXPECT_EQ(cache.Get("cards/Face"), face);
	// The key with its extension names the same file but is its own entry.
	SDL_Texture *withExtension = cache.Get("cards/Face.png");
	EXPECT_FALSE(cache.IsPlaceholder(withExtension));

	// Drawn over the whole window, the halves land left and right.
	SDL_RenderCopy(window->Renderer(), face, nullptr, nullptr);
	EXPECT_EQ(ReadPixel(window->Renderer(), 8, 32), (Rgb{255, 0, 0}));
	EXPECT_EQ(ReadPixel(window->Renderer(), 56, 32), (Rgb{0, 0, 255}));

	EXPECT_EQ(cache.Get(""), nullptr);
}

TEST_F(SdlTextureCacheTest, AMissingTextureIsAMagentaPlaceholderLoggedOnce)
{
	SdlTextureCache cache(window->Renderer(), root);
	LogCapture log;
	SDL_Texture *missing = cache.Get("cards/Missing");
	ASSERT_NE(missing, nullptr);
	EXPECT_TRUE(cache.IsPlaceholder(missing));
	EXPECT_EQ(cache.Get("cards/Missing"), missing);
	EXPECT_TRUE(cache.IsPlaceholder(cache.Get("cards/AlsoMissing")));
	EXPECT_EQ(log.Count("\"cards/Missing\""), 1);
	EXPECT_EQ(log.Count("\"cards/AlsoMissing\""), 1);

	SDL_RenderCopy(window->Renderer(), missing, nullptr, nullptr);
	EXPECT_EQ(ReadPixel(window->Renderer(), 32, 32), (Rgb{255, 0, 255}));
}

}  // namespace
}  // namespace engine
