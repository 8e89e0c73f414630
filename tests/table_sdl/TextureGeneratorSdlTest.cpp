// TextureGeneratorSdlTest.cpp
// Pictures painted at run time by the SDL backend: a key that a generator serves is painted
// once into a texture of the generator's size (shapes where they were asked for, half turns,
// transparent corners, text), a declined key falls back to the file of that key, and a
// generator that throws leaves the placeholder and one log line. Probed after drawing the
// texture over the whole window. A picture long unasked for is put away and comes back as it
// was, unpainted. A picture is kept at the size it is drawn, in steps of its painted size.
#include "engine/sdl/SdlTextureCache.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Painter.h"
#include "engine/TextureGenerators.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr int kSize = 100;
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
const Rgb kGrey{60, 60, 60};

class TextureGeneratorSdlTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		UseHeadlessDrivers();
		window = SdlWindow::Open(engine, {"generator test", kSize, kSize, false}).window;
		ASSERT_NE(window, nullptr);
		cache = std::make_unique<SdlTextureCache>(window->Renderer(), std::filesystem::temp_directory_path());
		cache->SetGenerators(&TextureGenerators::Of(engine), &fonts);
	}

	// Draws the texture of key over a grey window and reads the pixel at x, y.
	Rgb Probe(std::string_view key, int x, int y)
	{
		SDL_Renderer *renderer = window->Renderer();
		SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(kGrey.r), static_cast<Uint8>(kGrey.g),
			static_cast<Uint8>(kGrey.b), 255);
		SDL_RenderClear(renderer);
		SDL_RenderCopy(renderer, cache->Get(key), nullptr, nullptr);
		return ReadPixel(renderer, x, y);
	}

	Engine engine;
	std::unique_ptr<SdlWindow> window;
	SdlFontCache fonts;
	std::unique_ptr<SdlTextureCache> cache;
};

TEST_F(TextureGeneratorSdlTest, PaintsShapesWhereTheyWereAskedForOncePerKey)
{
	int painted = 0;
	TextureGenerators::Of(engine).Register("Painted", kSize, kSize, [&](Painter &painter, std::string_view) {
		++painted;
		painter.FillRoundedRect({0, 0, 100, 100}, 30, kRed);
		painter.FillCircle(75, 25, 15, kBlue);
		// A rectangle at the top left, turned about the centre, lands at the bottom right.
		painter.BeginHalfTurn({0, 0, 100, 100});
		painter.FillRect({10, 10, 20, 20}, kGreen);
		painter.EndHalfTurn();
		painter.Line(10, 50, 90, 50, 6, kWhite);
		return true;
	});
	SDL_Texture *texture = cache->Get("Painted1");
	ASSERT_NE(texture, nullptr);
	EXPECT_FALSE(cache->IsPlaceholder(texture));
	int width = 0;
	int height = 0;
	SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
	EXPECT_EQ(width, kSize);
	EXPECT_EQ(height, kSize);

	EXPECT_TRUE(Near(Probe("Painted1", 30, 80), {255, 0, 0}));
	EXPECT_TRUE(Near(Probe("Painted1", 75, 25), {0, 0, 255}));
	EXPECT_TRUE(Near(Probe("Painted1", 80, 80), {0, 255, 0}));
	EXPECT_TRUE(Near(Probe("Painted1", 20, 20), {255, 0, 0}))
		<< "the turned rectangle stayed at the top left";
	EXPECT_TRUE(Near(Probe("Painted1", 50, 50), {255, 255, 255}));
	EXPECT_TRUE(Near(Probe("Painted1", 50, 55), {255, 0, 0})) << "the line is thicker than asked";
	// The rounded corner leaves the picture transparent there.
	EXPECT_TRUE(Near(Probe("Painted1", 1, 1), kGrey));
	EXPECT_EQ(painted, 1) << "a key is painted once and kept";
}

TEST_F(TextureGeneratorSdlTest, TextIsDrawnInItsRectAndTurnedUpsideDown)
{
	// A block of full-width characters fills its rectangle's left part; turned, the right part.
	auto ink = [](Painter &painter, bool turn) {
		painter.FillRect({0, 0, 100, 100}, kWhite);
		if(turn)
			painter.BeginHalfTurn({0, 0, 100, 100});
		painter.Text({0, 30, 100, 40}, "\u2588\u2588", {"DejaVuSans", 40, {0, 0, 0, 255}, TextAlign::Left});
		return true;
	};
	TextureGenerators::Of(engine).Register(
		"Upright", kSize, kSize, [&](Painter &painter, std::string_view) { return ink(painter, false); });
	TextureGenerators::Of(engine).Register(
		"Turned", kSize, kSize, [&](Painter &painter, std::string_view) { return ink(painter, true); });
	EXPECT_TRUE(Near(Probe("Upright", 10, 50), {0, 0, 0}, 40));
	EXPECT_TRUE(Near(Probe("Upright", 95, 50), {255, 255, 255}));
	EXPECT_TRUE(Near(Probe("Turned", 90, 50), {0, 0, 0}, 40));
	EXPECT_TRUE(Near(Probe("Turned", 5, 50), {255, 255, 255}));
	EXPECT_TRUE(Near(Probe("Turned", 50, 5), {255, 255, 255}));
}

TEST_F(TextureGeneratorSdlTest, DeclinedKeysLoadTheirFileAndFailuresDrawThePlaceholder)
{
	TextureGenerators::Of(engine).Register("Card", kSize, kSize, [](Painter &, std::string_view key) {
		if(key == "CardBroken")
			throw std::runtime_error("no such card");
		return false;
	});
	LogCapture log;
	// Declined: the cache looks for the file, which is missing, and says so.
	SDL_Texture *declined = cache->Get("CardNoFile");
	EXPECT_TRUE(cache->IsPlaceholder(declined));
	EXPECT_TRUE(log.Contains("cannot load the texture \"CardNoFile\""));
	// Failed: the placeholder and the generator's message, once however often it is asked for.
	EXPECT_TRUE(cache->IsPlaceholder(cache->Get("CardBroken")));
	cache->Get("CardBroken");
	EXPECT_EQ(
		log.Count("SdlTextureCache.Get() - cannot paint the texture \"CardBroken\": no such card; drawing a "
				  "placeholder"),
		1);
	EXPECT_TRUE(Near(
		Probe("CardBroken", 50, 50), {SdlTextureCache::kPlaceholderRed, SdlTextureCache::kPlaceholderGreen,
										 SdlTextureCache::kPlaceholderBlue}));
	// After a failure the renderer draws into the window again.
	SDL_SetRenderDrawColor(window->Renderer(), 0, 255, 0, 255);
	SDL_RenderClear(window->Renderer());
	EXPECT_TRUE(Near(ReadPixel(window->Renderer(), 5, 5), {0, 255, 0}));
}

TEST_F(TextureGeneratorSdlTest, APictureUnaskedForItsKeepFramesIsPutAwayAndComesBackAsItWas)
{
	int painted = 0;
	auto picture = [&](Painter &painter, std::string_view) {
		++painted;
		painter.FillRoundedRect({0, 0, 100, 100}, 30, kRed);
		painter.FillCircle(60, 30, 20, {0, 0, 255, 120});
		painter.Text({0, 50, 100, 40}, "Ag", {"DejaVuSans", 30, kWhite, TextAlign::Centre});
		return true;
	};
	TextureGenerators::Of(engine).Register("Shown", kSize, kSize, picture);
	TextureGenerators::Of(engine).Register("Hidden", kSize, kSize, picture);
	// Drawn smaller and larger than painted, over grey: the smoothing, the blending of the
	// transparent corners and the translucent circle all show in the pixels.
	auto drawn = [&](std::string_view key) {
		SDL_Renderer *renderer = window->Renderer();
		SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(kGrey.r), static_cast<Uint8>(kGrey.g),
			static_cast<Uint8>(kGrey.b), 255);
		SDL_RenderClear(renderer);
		const SDL_Rect small{3, 5, 37, 61};
		const SDL_Rect large{20, 10, 140, 130};
		SDL_RenderCopy(renderer, cache->Get(key), nullptr, &small);
		SDL_RenderCopy(renderer, cache->Get(key), nullptr, &large);
		std::vector<Uint8> pixels(kSize * kSize * 3);
		SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), kSize * 3);
		return pixels;
	};
	const std::vector<Uint8> before = drawn("Hidden");
	// Twice: a picture that came back goes again the same way.
	for(int round = 1; round <= 2; ++round)
	{
		for(long long frame = 0; frame < SdlTextureCache::kKeepFrames; ++frame)
		{
			cache->StartFrame();
			drawn("Shown");
		}
		EXPECT_EQ(cache->PutAwayCount(), 0) << "put away before its frames were up, round " << round;
		cache->StartFrame();
		drawn("Shown");
		EXPECT_EQ(cache->PutAwayCount(), 1) << "only the picture unasked for goes, round " << round;
		EXPECT_TRUE(before == drawn("Hidden")) << "the picture came back different, round " << round;
		EXPECT_EQ(cache->PutAwayCount(), 0);
	}
	EXPECT_EQ(painted, 2) << "each picture is painted once";
}

TEST_F(TextureGeneratorSdlTest, APictureIsKeptAtTheSizeItIsDrawnAndGrowsBackToItsWholePaintingUnpainted)
{
	int painted = 0;
	TextureGenerators::Of(engine).Register("Sized", kSize, kSize, [&](Painter &painter, std::string_view) {
		++painted;
		painter.FillRect({0, 0, 50, 100}, kRed);
		painter.FillRect({50, 0, 50, 100}, kBlue);
		// A line one pixel wide, which no copy scaled down and up again keeps white.
		painter.FillRect({25, 0, 1, 100}, kWhite);
		return true;
	});
	auto keptWidth = [&](SdlTextureCache::DrawnSize drawn) {
		int width = 0;
		SDL_QueryTexture(cache->Get("Sized", drawn), nullptr, nullptr, &width, nullptr);
		return width;
	};
	// The kept copy stretched over the window, read at x along its middle row.
	auto drawnOver = [&](int x) {
		SDL_Renderer *renderer = window->Renderer();
		SDL_RenderClear(renderer);
		SDL_RenderCopy(
			renderer, cache->Get("Sized", SdlTextureCache::DrawnSize{10.f, 10.f}), nullptr, nullptr);
		return ReadPixel(renderer, x, 50);
	};
	auto halvesInPlace = [&] { return Near(drawnOver(10), {255, 0, 0}) && Near(drawnOver(80), {0, 0, 255}); };
	auto whole = [&] { return drawnOver(25) == Rgb{255, 255, 255} && Near(drawnOver(26), {255, 0, 0}); };

	// Eighths of 100 pixels, rounded up: 13, 25, 38, 50, 63, 75, 88, 100.
	EXPECT_EQ(keptWidth({30.f, 20.f}), 38);
	EXPECT_EQ(keptWidth({25.f, 25.f}), 38) << "a smaller drawing keeps the size";
	EXPECT_EQ(keptWidth({20.f, 37.999f}), 38) << "the taller side decides; a hair over is rounding";
	EXPECT_TRUE(halvesInPlace());
	EXPECT_FALSE(whole());

	EXPECT_EQ(keptWidth({40.f, 20.f}), 50) << "drawn larger, it grows to that";
	EXPECT_EQ(keptWidth({40.f, 90.f}), 100);
	EXPECT_TRUE(whole());
	// Drawn smaller again, it is scaled down when kKeepFrames frames have asked for no more:
	// those it grew in asked for it whole, the next ones for 38 pixels at most.
	for(long long frame = 0; frame < 2 * SdlTextureCache::kKeepFrames + 1; ++frame)
	{
		cache->StartFrame();
		EXPECT_EQ(keptWidth({10.f, 10.f}), 100) << "scaled down too soon, frame " << frame;
		EXPECT_EQ(keptWidth({30.f, 30.f}), 100);
	}
	cache->StartFrame();
	EXPECT_EQ(keptWidth({10.f, 10.f}), 38);
	EXPECT_TRUE(halvesInPlace());

	// Put away at its kept size, it comes back at that size, and whole when drawn larger.
	for(long long frame = 0; frame <= SdlTextureCache::kKeepFrames; ++frame)
		cache->StartFrame();
	EXPECT_EQ(cache->PutAwayCount(), 1);
	EXPECT_EQ(keptWidth({10.f, 10.f}), 38);
	EXPECT_EQ(keptWidth({10.f, 100.f}), 100);
	EXPECT_TRUE(whole());
	EXPECT_EQ(painted, 1) << "the picture is painted once";
}

}  // namespace
}  // namespace engine
