// GalleryLateLessons.cpp
// The coach's lessons of the late first half, halftime and the end of the game as the game's
// own script shows them, on the wired GamePlay table: "lesson-30b" over New England's short
// kick (opened by the field-goal notice's own hook in tutorial mode), "lesson-28" over the play notice of
// the drawn JORY DUNMORROW against New England's Goal Line Stand, at 3-0 (the lesson opens
// at 3.5 s, its second step from 4 s); "lesson-35" over the table at halftime, 13-10;
// "lesson-draft-intro" and "lesson-draft-strategy" over San Francisco's first pool of the
// halftime draft (from about 3 s); "lesson-card-tour" and "lesson-card-tour-pick6" with DEAN
// ARLINGMOOR's card turned (from 1.5 s) and REX DUVALLE's upright (from 8 s) in the close-up,
// at 24-17.
#include "app/Gallery.h"
#include "app/GalleryTable.h"

#include "core/GameControl.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/FieldGoalResultNotify.h"
#include "table/PlayerHand.h"
#include "table/PregameDraftPhaseStartNotify.h"
#include "table/ResolvePlayNotify.h"
#include "table/Scoreboard.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace gridiron {

namespace {

using Players = GameControl::Players;

TutorialScriptedDialog &GetDialog(const GameControl &control)
{
	return *control.GetEngine()
				.Scenes()
				.FindObject("QZUI/TutorialScriptedDialog2", true)
				->GetComponent<TutorialScriptedDialog>();
}

// What a piece sets up before its lesson opens: the score, then a routine that brings up
// what the lesson talks over (awaited only until the lesson's time comes).
struct LessonPiece {
	std::optional<TutorialStates> first;  // none: a hook of the table opens the lesson
	int nexts = 0;  // Next pressed this often, half a second apart, after the first step
	double openAt = 0.5;
	int ours = 0, theirs = 0;
	std::function<engine::Task<>(GameControl &control)> before;
};

class LessonGalleryDriver : public engine::Component {
public:
	GameControl *control = nullptr;
	LessonPiece piece;

protected:
	void Start() override { control->StartRoutine(Run(), "gallery.lesson"); }

private:
	engine::Task<> Run()
	{
		control->player1Score = piece.ours;
		control->player2Score = piece.theirs;
		if(Scoreboard *scoreboard = control->scoreboard)
		{
			co_await scoreboard->SetScore(Players::Player1, piece.ours, false);
			co_await scoreboard->SetScore(Players::Player2, piece.theirs, false);
		}
		if(piece.before)
			control->StartRoutine(piece.before(*control), "gallery.lesson.before");
		co_await engine::Seconds(piece.openAt);
		TutorialScriptedDialog *dialog = &GetDialog(*control);
		if(piece.first)
			control->StartRoutine(dialog->ShowDialog(*piece.first), "gallery.lesson.dialog");
		else
			co_await engine::Until([dialog] { return dialog->GetObject().IsActiveSelf(); });
		for(int i = 0; i < piece.nexts; ++i)
		{
			co_await engine::Seconds(0.5);
			dialog->NextButtonPressed();
		}
	}
};

void Build(engine::Engine &engine, LessonPiece piece)
{
	GalleryTable table = GalleryTable::Load(engine, true);
	auto &driver = table.controlObject.AddComponent<LessonGalleryDriver>();
	driver.control = &table.control;
	driver.piece = std::move(piece);
}

// The drawn card against New England's Goal Line Stand, San Francisco 10 yards out.
engine::Task<> DrawnCardAgainstTheGoalLineStand(GameControl &control)
{
	constexpr int kDrawn = 3;
	constexpr int kGoalLineStand = 33;
	control.gameType = GameControl::GameType::SoloVsAI;
	control.half = 1;
	control.activeTeam = Players::Player2;
	control.player1FieldPosition = 10;
	control.player2FieldPosition = 45;
	MatchTable::InPlay(control, Players::Player1).AddCard(kDrawn, true);
	MatchTable::InPlay(control, Players::Player2).AddCard(kGoalLineStand, true);
	if(ResolvePlayNotify *notice = control.resolvePlayNotify)
	{
		notice->isOffensiveAudiblePossible = [] { return false; };
		co_await notice->ShowDialog(kDrawn, kGoalLineStand);
	}
}

// New England's kick from our 5-yard line in the practice match, its lesson opened by the
// notice's own hook once the kicker and the needed draw are shown.
engine::Task<> KickFromTheFive(GameControl &control)
{
	constexpr int kKicker = 9;
	constexpr int kGoodKick = 1;
	control.gameType = GameControl::GameType::SoloVsAI;
	control.half = 1;
	control.activeTeam = Players::Player2;
	control.player2FieldPosition = 5;
	MatchTutorial &tutorial = MatchTutorial::Of(&control);
	tutorial.EnableTutorialMode();
	GetDialog(control).SetCompleted(TutorialLesson::Lesson30);
	if(FieldGoalResultNotify *notice = control.fieldGoalResultNotify)
	{
		int needed = 0;
		const float chance = control.GetFGChanceOfSuccess(Players::Player2, false, needed);
		co_await notice->ShowDialog(Players::Player2, kKicker, kGoodKick, true, false, chance, needed, 5, 3);
	}
}

// The halftime draft up to San Francisco's first pool, its start notice read and closed.
engine::Task<> HalftimeDraftPool(GameControl &control)
{
	for(TeamDeck *deck : {&dynamic_cast<TeamDeck &>(MatchTable::TeamDeck(control, Players::Player1)),
			&dynamic_cast<TeamDeck &>(MatchTable::TeamDeck(control, Players::Player2))})
		while(deck->GetCardCount() > 15)
			deck->DeleteCard(deck->GetTopCardId());
	control.gameType = GameControl::GameType::SoloVsAI;
	control.half = 2;
	control.firstPlayerInFirstHalf = Players::Player2;  // so that San Francisco picks first
	control.gameState = GameControl::GameStates::HalfOver;
	control.activeTeam = Players::Player1;
	control.StartRoutine(control.SetupForHalftimeDraft(), "GameControl.SetupForHalftimeDraft");
	for(;;)
	{
		PregameDraftPhaseStartNotify *notice = control.halftimeDraftStartNotify;
		if(notice && notice->GetObject().IsActiveSelf())
		{
			co_await engine::Seconds(0.5);
			notice->OKButtonPressed();
			co_return;
		}
		co_await engine::NextFrame();
	}
}

const Gallery::Registration kLesson28("lesson-28",
	"lesson 28 over the play notice of the drawn JORY DUNMORROW against the Goal Line Stand, its second step "
	"from 4 s",
	[](engine::Engine &engine, const std::filesystem::path &) {
		Build(engine, {TutorialStates::Section28_1, 1, 3.5, 3, 0, DrawnCardAgainstTheGoalLineStand});
	});
const Gallery::Registration kLesson30B("lesson-30b",
	"lesson 30B over New England's kick from our 5-yard line, opened by the notice once the kicker and the "
	"needed "
	"draw are shown, at its third step (from about 5 s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		Build(engine, {std::nullopt, 2, 0.5, 10, 0, KickFromTheFive});
	});
const Gallery::Registration kLesson35("lesson-35", "the halftime talk over the table at 13-10 (from 1 s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		Build(engine, {TutorialStates::Section35_1, 0, 0.5, 13, 10, nullptr});
	});
const Gallery::Registration kDraftIntro("lesson-draft-intro",
	"the draft's rules over San Francisco's first halftime pool, at its third step (from about 4 s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		Build(engine, {TutorialStates::DraftIntro_1, 2, 2.5, 13, 10, HalftimeDraftPool});
	});
const Gallery::Registration kDraftStrategy("lesson-draft-strategy",
	"the coach's draft advice over San Francisco's first halftime pool, at its fourth step (from about 4.5 "
	"s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		Build(engine, {TutorialStates::DraftStrategy_1, 3, 2.5, 13, 10, HalftimeDraftPool});
	});
const Gallery::Registration kCardTour("lesson-card-tour",
	"the card tour with DEAN ARLINGMOOR's MOJO card turned in the close-up (from 1.5 s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		Build(engine, {TutorialStates::CardTour_2, 1, 0.5, 24, 17, nullptr});
	});
const Gallery::Registration kCardTourPick6("lesson-card-tour-pick6",
	"the card tour's last card, REX DUVALLE's PICK 6, upright in the close-up, reached step by step (from 8 "
	"s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		Build(engine, {TutorialStates::CardTour_2, 14, 0.5, 24, 17, nullptr});
	});

}  // namespace

}  // namespace gridiron
