// GalleryNotices.cpp
// The team notices, each over and over: slide in from the left (mid-slide at 0.5 s), rest
// (1.0 to 1.5 s), slide out to the right on the in-back curve (gone at 2.5 s), then a pause of
// 0.5 s before the next showing. The canvas is the table's (1920 x 1200 units, balanced
// between width and height); panels start and end off screen in windows of about 1520 pixels
// wide and up (--size 1920x1200, 1600x1200); in the default 1280 x 800 window a notice peeks
// in at the left edge before it slides.
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "core/TeamInfo.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "engine/Wait.h"
#include "table/FieldGoalNotify.h"
#include "table/KnockedOutNotify.h"
#include "table/NoHuddleNotify.h"
#include "table/NotifyDialog.h"
#include "table/ScoreNotify.h"
#include "table/UIPromptAnimations.h"

#include <functional>
#include <string>

namespace gridiron {

namespace {

using Players = GameControl::Players;

constexpr float kPanelWidth = 820.f;
constexpr float kNameHeight = 80.f;
constexpr float kBodyHeight = 170.f;
constexpr double kGap = 0.5;

// The match controller's stand-in state and the loop that shows the notice.
class NoticeGalleryDriver : public engine::Component {
public:
	GalleryFixture::Pile team1{TeamInfo::Teams::SanFrancisco, 15};
	GalleryFixture::Pile team2{TeamInfo::Teams::Chicago, 15};
	GameControl *control = nullptr;
	std::function<engine::Task<>()> show;

protected:
	void Start() override { control->StartRoutine(Loop(), "gallery.notice"); }

private:
	engine::Task<> Loop()
	{
		for(;;)
		{
			co_await show();
			co_await engine::Seconds(kGap);
		}
	}
};

engine::SceneObject &Rect(engine::SceneObject &parent, std::string name, engine::Vec2 anchorMin,
	engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 size, engine::Vec3 at = {})
{
	engine::SceneObject &object = parent.CreateChild(std::move(name));
	object.AddComponent<engine::UIRect>().Set(anchorMin, anchorMax, pivot, size);
	object.SetLocalPosition(at);
	return object;
}

engine::Text &Label(engine::SceneObject &parent, std::string name, int fontSize, std::string font)
{
	engine::SceneObject &object =
		Rect(parent, std::move(name), {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-40.f, 0.f});
	engine::Text &text = object.AddComponent<engine::Text>();
	text.fontSize = fontSize;
	text.font = std::move(font);
	text.alignment = engine::Text::Alignment::MiddleCenter;
	text.color = {255, 255, 255, 255};
	return text;
}

// The table behind the notice: felt, a centre line and the two end zones, so that the
// notice's see-through body shows what it covers.
void BuildTable(engine::SceneObject &canvas)
{
	engine::SceneObject &felt = Rect(canvas, "Felt", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f});
	felt.AddComponent<engine::Image>().color = {28, 92, 48, 255};
	Rect(canvas, "CentreLine", {0.5f, 0.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {8.f, 0.f})
		.AddComponent<engine::Image>()
		.color = {230, 236, 230, 255};
	Rect(canvas, "LeftZone", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {160.f, 0.f})
		.AddComponent<engine::Image>()
		.color = {161, 48, 46, 255};
	Rect(canvas, "RightZone", {1.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, {160.f, 0.f})
		.AddComponent<engine::Image>()
		.color = {24, 24, 51, 255};
}

// A notice as the table's scene lays one out: the name band on top of the body, both in the
// team's shades, on a panel that carries the animations and a group alpha.
template <class T>
T &BuildNotice(engine::Engine &engine, std::string name, std::string message, NoticeGalleryDriver *&driver)
{
	engine::Scene &scene = engine.Scenes().ActiveScene();
	GameControl &control = GalleryFixture::AddControl(scene);
	driver = &control.GetObject().AddComponent<NoticeGalleryDriver>();
	control.player1Deck = &driver->team1;
	control.player2Deck = &driver->team2;
	driver->control = &control;

	engine::SceneObject &canvas = scene.CreateObject("Canvas");
	canvas.AddComponent<engine::Canvas>();
	canvas.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
	BuildTable(canvas);

	engine::SceneObject &panel = Rect(canvas, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
		{kPanelWidth, kNameHeight + kBodyHeight}, {0.f, 120.f, 0.f});
	panel.AddComponent<engine::CanvasGroup>();
	panel.AddComponent<UIPromptAnimations>();
	T &notice = panel.AddComponent<T>();
	notice.gameControl = control;

	engine::SceneObject &band =
		Rect(panel, "TeamNamePanel", {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, kNameHeight});
	notice.teamNamePanel = band.AddComponent<engine::Image>();
	notice.teamNameText = Label(band, "TeamName", 46, "DejaVuSans-Bold");
	engine::SceneObject &body =
		Rect(panel, "ContentPanel", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, kBodyHeight});
	notice.contentPanel = body.AddComponent<engine::Image>();
	Label(body, "Message", 40, "DejaVuSans").text = std::move(message);
	panel.SetActive(false);
	return notice;
}

engine::Text &MessageOf(engine::Component &notice)
{
	return *notice.GetObject().Find("ContentPanel/Message")->GetComponent<engine::Text>();
}

void BuildScore(engine::Engine &engine, const std::filesystem::path &)
{
	NoticeGalleryDriver *driver = nullptr;
	ScoreNotify &notice = BuildNotice<ScoreNotify>(engine, "ScoreNotify", "", driver);
	notice.scoreDescTxt = MessageOf(notice);
	driver->show = [&notice] {
		return notice.ShowDialog(Players::Player1, GameControl::ScoreType::Touchdown);
	};
}

void BuildFieldGoal(engine::Engine &engine, const std::filesystem::path &)
{
	NoticeGalleryDriver *driver = nullptr;
	FieldGoalNotify &notice = BuildNotice<FieldGoalNotify>(engine, "FieldGoalNotify", "", driver);
	notice.messageText = MessageOf(notice);
	driver->show = [&notice] {
		return notice.ShowDialog(Players::Player2, FieldGoalNotify::DialogMode::NoAttemptMoreThan7);
	};
}

void BuildNoHuddle(engine::Engine &engine, const std::filesystem::path &)
{
	NoticeGalleryDriver *driver = nullptr;
	NoHuddleNotify &notice =
		BuildNotice<NoHuddleNotify>(engine, "NoHuddleNotify", "No Huddle!\nAttacking again", driver);
	driver->show = [&notice] { return notice.ShowDialog(Players::Player1); };
}

void BuildKnockedOut(engine::Engine &engine, const std::filesystem::path &)
{
	NoticeGalleryDriver *driver = nullptr;
	KnockedOutNotify &notice = BuildNotice<KnockedOutNotify>(engine, "KnockedOutNotify", "", driver);
	notice.messageText = MessageOf(notice);
	driver->show = [&notice] { return notice.ShowDialog(Players::Player1, true); };
}

void BuildMustWin(engine::Engine &engine, const std::filesystem::path &)
{
	NoticeGalleryDriver *driver = nullptr;
	NotifyDialog &notice = BuildNotice<NotifyDialog>(
		engine, "MustWinGameNotify", "Must Win Game!\nLose and the season is over", driver);
	driver->show = [&notice] { return notice.ShowDialog(Players::Player2); };
}

const char *const kTiming =
	" (sliding in at 0.5 s, at rest at 1.25 s, drawing back at 2 s, leaving at 2.35 s)";

const Gallery::Registration kScore(
	"notice-score", std::string("San Francisco's touchdown notice") + kTiming, BuildScore);
const Gallery::Registration kFieldGoal("notice-field-goal",
	std::string("Chicago tries no field goal: more than 7 required") + kTiming, BuildFieldGoal);
const Gallery::Registration kNoHuddle("notice-no-huddle",
	std::string("San Francisco's no-huddle notice, its message as a scene would give it") + kTiming,
	BuildNoHuddle);
const Gallery::Registration kKnockedOut(
	"notice-knocked-out", std::string("San Francisco eliminated in the playoffs") + kTiming, BuildKnockedOut);
const Gallery::Registration kMustWin("notice-must-win",
	std::string("Chicago's must-win notice, a plain notice with the scene's message") + kTiming,
	BuildMustWin);

}  // namespace

}  // namespace gridiron
