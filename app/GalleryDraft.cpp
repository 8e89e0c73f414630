// GalleryDraft.cpp
// The drafts on the wired GamePlay table, played by a script on the match controller that
// presses each phase notice's OK once it has been read for a second and picks the first card
// of the human's pool, the computer picking through its stand-in chooser:
// "draft-pool" the first pool of a stars-only pregame draft against the computer offered to
// San Francisco beside its stars (the pool is dealt by about 3 s); "draft-halftime" the
// halftime draft with San Francisco's whole team in the hand and its third pool offered
// (from about 14 s); "draft-discards" the discards that follow, two cards set aside and the
// panel counting three more (from about 60 s: the computer drafts its five picks too).
#include "app/Gallery.h"
#include "app/GalleryFixture.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchTable.h"
#include "table/DraftDiscards.h"
#include "table/MatchActions.h"
#include "table/PlayerHand.h"
#include "table/PregameDraftPhaseStartNotify.h"
#include "table/Scoreboard.h"

#include <string>
#include <vector>

namespace gridiron {

namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

enum class DraftShow { Pool, Halftime, Discards };

// Plays the draft up to the moment the piece shows, then leaves the table as it stands.
class DraftGalleryDriver : public engine::Component {
public:
	GameControl *control = nullptr;
	DraftShow show = DraftShow::Pool;

protected:
	void Start() override { control->StartRoutine(Script(), "gallery.draft"); }

private:
	// The notice on screen, if any.
	PregameDraftPhaseStartNotify *ShownNotice() const
	{
		for(PregameDraftPhaseStartNotify *notice : {control->pregameDraftPhase1StartNotify,
				control->halftimeDraftStartNotify, control->halftimeDraftDiscardsStartNotify})
			if(notice && notice->GetObject().IsActiveSelf())
				return notice;
		return nullptr;
	}
	// Waits for the human's move: the draft's routines at rest with Player1 to move.
	engine::Task<> HumanToMove(const engine::RoutineHandle &draft)
	{
		for(;;)
		{
			if(PregameDraftPhaseStartNotify *notice = ShownNotice())
			{
				co_await engine::Seconds(1.);
				notice->OKButtonPressed();
			}
			if(control->activeTeam == Players::Player1 && control->RunningRoutineCount() <= 2
				&& draft.IsDone())
				co_return;
			co_await engine::NextFrame();
		}
	}
	engine::Task<> Script()
	{
		MatchActions &actions = MatchActions::Of(control);
		if(show == DraftShow::Pool)
		{
			engine::RoutineHandle draft = control->StartRoutine(control->SetupForPregameDraft(), "draft");
			co_await HumanToMove(draft);
			co_return;
		}
		engine::RoutineHandle draft = control->StartRoutine(control->SetupForHalftimeDraft(), "draft");
		const int picks = show == DraftShow::Halftime ? 2 : 5;
		for(int pick = 0; pick < picks; ++pick)
		{
			co_await HumanToMove(draft);
			co_await engine::Seconds(0.5);
			PlayerHand &pool = *control->GetDraftPool(Players::Player1);
			draft = control->StartRoutine(actions.ResolveDraftPick(*pool.cards.front(), nullptr), "pick");
		}
		co_await HumanToMove(draft);
		if(show == DraftShow::Halftime)
			co_return;
		PlayerHand &hand = MatchTable::Hand(*control, Players::Player1);
		for(int discard = 0; discard < 2; ++discard)
		{
			co_await engine::Seconds(0.5);
			engine::RoutineHandle set = control->StartRoutine(
				actions.AddCardToDraftDiscards(hand.GetLeftmostCard(), nullptr, true), "discard");
			co_await set;
		}
	}
};

void BuildDraft(engine::Engine &engine, const std::filesystem::path &contentRoot, DraftShow show)
{
	GalleryFixture::ShippedCards(engine, contentRoot);
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "GamePlay");
	GameControl &control = GalleryFixture::Require<GameControl>(scene, "GameControl");
	control.gameType = GameControl::GameType::SoloVsAI;
	control.soloMode = GameControl::SoloMode::SingleGame;
	const bool pregame = show == DraftShow::Pool;
	control.startType = pregame ? GameControl::StartType::StarsOnly : GameControl::StartType::PrebuiltTeams;
	TeamDeck &home = GalleryFixture::Require<TeamDeck>(scene, "player1Deck");
	TeamDeck &away = GalleryFixture::Require<TeamDeck>(scene, "player2Deck");
	home.SetTeam(TeamInfo::Teams::SanFrancisco, pregame, false);
	away.SetTeam(TeamInfo::Teams::NewEngland, pregame, false);
	GalleryFixture::Require<PlayDeck>(scene, "playDeck").Initialize(true, true);
	// The match's set-up names the teams on the scoreboard; the piece starts after it.
	if(control.scoreboard)
		control.scoreboard->Initialize(TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::NewEngland, nullptr);
	control.activeTeam = Players::Player1;
	if(!pregame)
	{
		// Fifteen cards a team at halftime, New England having started the first half.
		for(TeamDeck *deck : {&home, &away})
			while(deck->GetCardCount() > 15)
				deck->DeleteCard(deck->GetTopCardId());
		control.half = 2;
		control.firstPlayerInFirstHalf = Players::Player2;
		control.gameState = GameStates::HalfOver;
	}
	DraftGalleryDriver &driver = control.GetObject().AddComponent<DraftGalleryDriver>();
	driver.control = &control;
	driver.show = show;
}

const Gallery::Registration kDraftPool("draft-pool",
	"a stars-only pregame draft against the computer: San Francisco's stars and its first pool of six (from "
	"3 s)",
	[](engine::Engine &engine, const std::filesystem::path &root) {
		BuildDraft(engine, root, DraftShow::Pool);
	});

const Gallery::Registration kDraftHalftime("draft-halftime",
	"the halftime draft: San Francisco's whole team in the hand, two picks made, its third pool offered "
	"(from 14 s)",
	[](engine::Engine &engine, const std::filesystem::path &root) {
		BuildDraft(engine, root, DraftShow::Halftime);
	});

const Gallery::Registration kDraftDiscards("draft-discards",
	"the halftime discards: two of San Francisco's twenty cards set aside, the panel counting three more "
	"(from 60 s)",
	[](engine::Engine &engine, const std::filesystem::path &root) {
		BuildDraft(engine, root, DraftShow::Discards);
	});

}  // namespace

}  // namespace gridiron
