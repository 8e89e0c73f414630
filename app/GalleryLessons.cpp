// GalleryLessons.cpp
// Lessons of the practice match on the wired GamePlay table, each opened through the tutorial's
// gate from the position the match has at its moment and taken to one step by Next, a step
// every 0.3 s after the table is set:
// "lesson-hand" lesson 4's first close-up, the head of San Francisco's first hand beside the
// text, the hand dealt below (from about 2 s);
// "lesson-matchup" lesson 7's total gain over the play-resolution dialog of SAMSON VOSKUIL
// against NADIA PRESCOTT (from about 6 s: the dialog reveals first);
// "lesson-threat" lesson 10's look at NADIA PRESCOTT's offence, her card turned (about 2 s);
// "lesson-last-play" lesson 17's first step over the preview of CLIVE ASHCOMB's run
// against LUCAS BRANNIGAN on San Francisco's 35 (from about 4 s);
// "lesson-penalty" lesson 24's first step above the defensive-penalty dialog, which it keeps
// open (from about 11 s: the dialog reveals its panels first).
#include "app/Gallery.h"
#include "app/GalleryFixture.h"
#include "app/GalleryTable.h"

#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/TeamDeck.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchTable.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScriptedDialog.h"

namespace gridiron {

namespace {

using Players = GameControl::Players;
using S = TutorialStates;

enum class LessonShow { Hand, Matchup, Threat, LastPlay, Penalty };

struct LessonPiece {
	S first;
	S shown;
};

LessonPiece PieceOf(LessonShow show)
{
	switch(show)
	{
	case LessonShow::Hand:
		return {S::Section4_1, S::Section4_5};
	case LessonShow::Matchup:
		return {S::Section7_1, S::Section7_5};
	case LessonShow::Threat:
		return {S::Section10_1, S::Section10_4};
	case LessonShow::LastPlay:
		return {S::Section17_1, S::Section17_1};
	case LessonShow::Penalty:
		return {S::Section24_1, S::Section24_1};
	}
	return {S::Section1_1, S::Section1_1};
}

// Sets the table as the lesson's moment has it, opens the lesson and presses Next up to its step.
class LessonGalleryDriver : public engine::Component {
public:
	GameControl *control = nullptr;
	TeamDeck *home = nullptr;
	LessonShow show = LessonShow::Hand;

protected:
	void Start() override { control->StartRoutine(Script(), "gallery.lesson"); }

private:
	engine::Task<> Script()
	{
		GameControl &match = *control;
		match.half = 1;
		match.gameType = GameControl::GameType::SoloVsAI;
		match.gameState = GameControl::GameStates::NormalPlay;
		PlayerHand &hand = MatchTable::Hand(match, Players::Player1);
		co_await home->DealToHand(hand, 10, true, false);
		if(show == LessonShow::Matchup)
			co_await Preview(27, 39, 45);
		else if(show == LessonShow::LastPlay)
			co_await Preview(22, 31, 35);
		else if(show == LessonShow::Penalty)
		{
			MatchTable::InPlay(match, Players::Player1).AddCard(28, true);
			co_await match.defensePenaltyDialog->ShowDialog(Players::Player1, 5, 28, 34, 25);
		}

		Tutorial &tutorial = *GetObject().GetComponent<Tutorial>();
		tutorial.EnableTutorialMode();
		TutorialScriptedDialog &dialog = *tutorial.tutorialScriptedDialog;
		const LessonPiece piece = PieceOf(show);
		match.StartRoutine(tutorial.ShowScriptedAdvice(piece.first), "lesson");
		while(dialog.currentStep != piece.shown)
		{
			co_await engine::Seconds(0.3);
			dialog.NextButtonPressed();
		}
	}
	// San Francisco's card against New England's answer on the play-resolution dialog.
	engine::Task<> Preview(int offensiveCardId, int defensiveCardId, int position)
	{
		GameControl &match = *control;
		match.player1FieldPosition = position;
		MatchTable::InPlay(match, Players::Player1).AddCard(offensiveCardId, true);
		MatchTable::InPlay(match, Players::Player2).AddCard(defensiveCardId, true);
		match.activeTeam = Players::Player2;
		co_await match.resolvePlayNotify->ShowDialog(offensiveCardId, defensiveCardId);
	}
};

void BuildLesson(engine::Engine &engine, const std::filesystem::path &contentRoot, LessonShow show)
{
	GalleryFixture::ShippedCards(engine, contentRoot);
	GalleryTable table = GalleryTable::Load(engine, true);
	LessonGalleryDriver &driver = table.controlObject.AddComponent<LessonGalleryDriver>();
	driver.control = &table.control;
	driver.home = &table.home;
	driver.show = show;
}

template <LessonShow show>
void Build(engine::Engine &engine, const std::filesystem::path &contentRoot)
{
	BuildLesson(engine, contentRoot, show);
}

const Gallery::Registration kHand("lesson-hand",
	"lesson 4: the head of the first hand in close-up beside the coach's text, the hand below (from 2 s)",
	Build<LessonShow::Hand>);
const Gallery::Registration kMatchup("lesson-matchup",
	"lesson 7: the total gain of the first play beside the play-resolution dialog (from 6 s)",
	Build<LessonShow::Matchup>);
const Gallery::Registration kThreat("lesson-threat",
	"lesson 10: NADIA PRESCOTT's offence, her card turned in close-up (from 2 s)", Build<LessonShow::Threat>);
const Gallery::Registration kLastPlay("lesson-last-play",
	"lesson 17: the last play of the first drive beside the play-resolution dialog (from 4 s)",
	Build<LessonShow::LastPlay>);
const Gallery::Registration kPenalty("lesson-penalty",
	"lesson 24: the coach above the defensive-penalty dialog he keeps open (from 11 s)",
	Build<LessonShow::Penalty>);

}  // namespace

}  // namespace gridiron
