// GalleryFrame.cpp
// The panels that frame a match: the coin toss (San Francisco's call sliding in, at rest from
// 1 s; the go-first choice after a toss that fell tails; New England's win), the saved-audible
// phase (the prompt faded in over San Francisco's colour, the saved notice sliding in at 1 s
// below it and the end-of-phase panel) and the box score of a quarter break (start of the 2nd
// quarter, San Francisco 10 New England 7, cycling three simulated games, one per second).
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TextureGenerators.h"
#include "engine/Wait.h"
#include "table/AudiblePrompt.h"
#include "table/AudibleSavedNotify.h"
#include "table/CoinFlipAIWin.h"
#include "table/CoinFlipGoFirst.h"
#include "table/CoinFlipHeadsTails.h"
#include "table/CoinTextures.h"
#include "table/CommercialBreakNotify.h"
#include "table/EndAudibleSavePhaseDialog.h"
#include "table/QuicksimScores.h"

#include <functional>
#include <string>
#include <vector>

namespace gridiron {

namespace {

using Players = GameControl::Players;

// The match controller's stand-in teams and the routine that shows the piece.
class FrameGalleryDriver : public engine::Component {
public:
	GalleryFixture::Pile team1{TeamInfo::Teams::SanFrancisco, 15};
	GalleryFixture::Pile team2{TeamInfo::Teams::NewEngland, 15};
	GameControl *control = nullptr;
	std::function<engine::Task<>()> show;

protected:
	void Start() override { control->StartRoutine(show(), "gallery.frame"); }
};

// Three simulated games of a week, as the season would fill the panel.
class GalleryWeek : public QuicksimScores {
public:
	int GetGameCount() const override { return static_cast<int>(games.size()); }
	void InitializePanel(int index, engine::SceneObject &panel) const override
	{
		if(auto *label = panel.GetComponentInChildren<engine::Text>(true))
			label->text = games[static_cast<std::size_t>(index)];
	}

	std::vector<std::string> games = {"Dallas 14 (6-3)  -  Chicago 3 (2-7)",
		"Green Bay 7 (5-4)  -  Denver 10 (4-5)", "Seattle 0 (3-6)  -  Atlanta 6 (7-2)"};
};

FrameGalleryDriver &Drive(engine::Engine &engine, engine::Scene &scene)
{
	CoinTextures::Register(engine::TextureGenerators::Of(engine));
	GameControl &control = GalleryFixture::AddControl(scene);
	auto &driver = control.GetObject().AddComponent<FrameGalleryDriver>();
	control.player1Deck = &driver.team1;
	control.player2Deck = &driver.team2;
	control.gameType = GameControl::GameType::SoloVsAI;
	control.half = 1;
	driver.control = &control;
	return driver;
}

void BuildCoinCall(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/CoinToss");
	FrameGalleryDriver &driver = Drive(engine, scene);
	auto &dialog = GalleryFixture::Require<CoinFlipHeadsTails>(scene, "Canvas/CoinFlipHeadsTails");
	dialog.gameControl = *driver.control;
	driver.show = [&dialog] { return dialog.ShowDialog(); };
}

void BuildCoinGoFirst(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/CoinToss");
	FrameGalleryDriver &driver = Drive(engine, scene);
	auto &dialog = GalleryFixture::Require<CoinFlipGoFirst>(scene, "Canvas/CoinFlipGoFirst");
	dialog.gameControl = *driver.control;
	driver.show = [&dialog] { return dialog.ShowDialog(Players::Player1, true); };
}

void BuildCoinAIWin(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/CoinToss");
	FrameGalleryDriver &driver = Drive(engine, scene);
	auto &notice = GalleryFixture::Require<CoinFlipAIWin>(scene, "Canvas/CoinFlipAIWin");
	notice.gameControl = *driver.control;
	driver.show = [&notice] { return notice.ShowDialog(false); };
}

engine::Task<> SavePhase(AudiblePrompt &prompt, AudibleSavedNotify &saved, EndAudibleSavePhaseDialog &end)
{
	co_await prompt.ShowDialog(TeamInfo::Teams::SanFrancisco);
	co_await engine::Seconds(0.5);
	co_await saved.ShowDialog(TeamInfo::Teams::SanFrancisco);
	end.ShowDialog(TeamInfo::Teams::SanFrancisco);
}

void BuildSavePhase(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/Audibles");
	FrameGalleryDriver &driver = Drive(engine, scene);
	auto &prompt = GalleryFixture::Require<AudiblePrompt>(scene, "Canvas/AudiblePrompt");
	prompt.gameControl = *driver.control;
	auto &saved = GalleryFixture::Require<AudibleSavedNotify>(scene, "Canvas/AudibleSavedNotify");
	auto &end = GalleryFixture::Require<EndAudibleSavePhaseDialog>(scene, "Canvas/EndAudibleSavePhaseDialog");
	// The three panels one above the other, as they follow each other in the phase.
	prompt.GetObject().SetLocalPosition({0.f, 330.f, 0.f});
	saved.GetObject().SetLocalPosition({0.f, 40.f, 0.f});
	end.GetObject().SetLocalPosition({0.f, -260.f, 0.f});
	driver.show = [&prompt, &saved, &end] { return SavePhase(prompt, saved, end); };
}

void BuildQuarterBreak(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/CommercialBreak");
	FrameGalleryDriver &driver = Drive(engine, scene);
	GameControl &control = *driver.control;
	control.player1Score = 10;
	control.player2Score = 7;
	control.player1QuarterScores = {10, 0, 0, 0, 0};
	control.player2QuarterScores = {7, 0, 0, 0, 0};
	control.player1TeamStats = TeamStats{118, 2, 25, 1, 1, 2, 1, 5};
	control.player2TeamStats = TeamStats{96, 1, 10, 0, 0, 3, 0, 0};
	auto &box = GalleryFixture::Require<CommercialBreakNotify>(scene, "Canvas/CommercialBreakNotify");
	box.gameControl = control;
	static GalleryWeek week;
	box.quicksimWeek = &week;
	driver.show = [&box] { return box.ShowDialog(CommercialBreakNotify::DialogModes::StartOfQuarter); };
}

const Gallery::Registration kCoinCall(
	"coin-toss-call", "San Francisco calls the coin toss (sliding in, at rest from 1 s)", BuildCoinCall);
const Gallery::Registration kCoinGoFirst("coin-toss-go-first",
	"San Francisco won a toss that fell tails: go first now or in the 2nd half (grown in at 0.5 s)",
	BuildCoinGoFirst);
const Gallery::Registration kCoinAIWin(
	"coin-toss-ai-win", "New England won a toss that fell heads (grown in at 0.5 s)", BuildCoinAIWin);
const Gallery::Registration kSavePhase("audible-save-phase",
	"San Francisco's saving phase: the prompt (faded in at 0.5 s), the saved notice (in at 2 s) and the "
	"end-of-phase panel (from 2.5 s)",
	BuildSavePhase);
const Gallery::Registration kQuarterBreak("box-score-quarter",
	"the box score at the start of the 2nd quarter, three simulated games cycling (faded in at 0.5 s)",
	BuildQuarterBreak);

}  // namespace

}  // namespace gridiron
