// CreditsPanelTest.cpp
// The credits from the title screen's tool bar: the title goes out, the credits fade in over
// 2 s, pause, move on seven times (to 0.98875 of the strip at the last, never to its end) with
// a pause after each, fade out and hide themselves 25 s after they came, back at the start for
// the next time; then the title's intro runs again. The three links open their addresses,
// all under the reserved ".invalid" domain, through the argument-vector opener.
#include "shell/CreditsPanel.h"
#include "engine/CanvasGroup.h"
#include "engine/ExternalAddress.h"
#include "engine/ScrollView.h"
#include "tests/shell/SplashTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

constexpr const char *kCredits = "MenuCanvas/CreditsPanel";

TEST(CreditsPanelTest, TheStripStopsAtSevenStepsBelowItsEnd)
{
	const std::vector<float> stops = CreditsPanel::ScrollStops();
	ASSERT_EQ(stops.size(), 7u);
	for(std::size_t i = 0; i < stops.size(); ++i)
		EXPECT_NEAR(stops[i], 0.14125 * static_cast<double>(i + 1), 1e-6) << i;
	EXPECT_NEAR(stops.back(), 0.98875f, 1e-6f);
}

TEST(CreditsPanelTest, TheCreditsRunTwentyFiveSecondsAndTheTitleComesBack)
{
	SplashTestScene scene;
	scene.FinishIntro();
	scene.Click("MenuCanvas/TitleScreen/ToolBar/CreditsButton");
	scene.RunUntil([&] { return scene.Shown(kCredits); }, "the credits");
	EXPECT_FALSE(scene.Shown("MenuCanvas/TitleScreen"));
	const double shown = scene.engine.Now();
	auto &group = scene.Get<engine::CanvasGroup>(kCredits);
	auto &strip = scene.Get<engine::ScrollView>(std::string(kCredits) + "/Viewport");

	const auto at = [&](double seconds) { scene.RunFor(shown + seconds - scene.engine.Now()); };
	at(1.);
	EXPECT_GT(group.alpha, 0.f);
	EXPECT_LT(group.alpha, 1.f);
	at(3.);
	EXPECT_FLOAT_EQ(group.alpha, 1.f);
	EXPECT_FLOAT_EQ(strip.HorizontalNormalizedPosition(), 0.f) << "the pause after the fade";
	// Each move ends 3 s after the last, at the next stop, and holds through its pause.
	const std::vector<float> stops = CreditsPanel::ScrollStops();
	for(std::size_t i = 0; i < stops.size(); ++i)
	{
		const double end = 5. + 3. * static_cast<double>(i);
		at(end - 1.);
		EXPECT_GT(strip.HorizontalNormalizedPosition(), i ? stops[i - 1] : 0.f) << i;
		EXPECT_LT(strip.HorizontalNormalizedPosition(), stops[i]) << i;
		at(end + 0.9);
		EXPECT_NEAR(strip.HorizontalNormalizedPosition(), stops[i], 1e-5f) << i;
	}
	at(24.5);
	EXPECT_TRUE(scene.Shown(kCredits));
	EXPECT_LT(group.alpha, 1.f);
	at(25. - 2 * SplashTestScene::kFrame);
	EXPECT_TRUE(scene.Shown(kCredits));
	at(25. + SplashTestScene::kFrame);
	EXPECT_FALSE(scene.Shown(kCredits));
	EXPECT_FLOAT_EQ(strip.HorizontalNormalizedPosition(), 0.f);
	EXPECT_FLOAT_EQ(group.alpha, 1.f);
	scene.runner.RunFrames(1);
	EXPECT_TRUE(scene.Shown("MenuCanvas/TitleScreen"));
	EXPECT_TRUE(scene.Title().IsSequencePlaying()) << "the intro again";
	scene.FinishIntro();
	EXPECT_FLOAT_EQ(scene.Get<engine::CanvasGroup>("MenuCanvas/TitleScreen/LumbrookLogo").alpha, 1.f);
}

TEST(CreditsPanelTest, TheLinksOpenTheirReservedAddressesThroughTheOpener)
{
	SplashTestScene scene;
	std::vector<std::vector<std::string>> opened;
	engine::ExternalAddress::Of(scene.engine).SetLauncher([&](const std::vector<std::string> &arguments) {
		opened.push_back(arguments);
		return true;
	});
	scene.Object(kCredits).SetActive(true);
	scene.runner.RunFrames(1);
	for(const char *button : {"LumbrookGamesButton", "OrlinVaskoButton", "QuenwickButton"})
		scene.Click(std::string(kCredits) + "/" + button);
	const std::vector<std::vector<std::string>> expected = {{"xdg-open", CreditsPanel::kLumbrookGamesAddress},
		{"xdg-open", CreditsPanel::kOrlinVaskoAddress}, {"xdg-open", CreditsPanel::kQuenwickAddress}};
	EXPECT_EQ(opened, expected);
	for(const auto &arguments : opened)
	{
		const std::string &address = arguments[1];
		const std::size_t host = address.find("://") + 3;
		const std::string name = address.substr(host, address.find('/', host) - host);
		EXPECT_TRUE(name.ends_with(".invalid")) << address;
	}
}

}  // namespace
}  // namespace gridiron::test
