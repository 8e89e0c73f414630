// GameControlEndOfGame.cpp
// The end of a match, once its end-of-game box score has closed: the saved game erased, the
// table cleared, the review prompt's rule, a season game's result recorded (all of it one write
// of the store), the season's end of a season game, and the way back to the start scene or on
// to the season's next game.
#include "core/ActionDeckDiscards.h"
#include "core/GameControl.h"
#include "core/GameSettings.h"
#include "engine/Engine.h"
#include "engine/ExternalAddress.h"
#include "engine/Log.h"
#include "engine/PreferenceBatch.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "match/MatchSaver.h"
#include "match/MatchSeason.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/AppReviewNagDialog.h"
#include "table/InjuryDraftPool.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"

#include <algorithm>
#include <optional>

namespace gridiron {

namespace {

constexpr const char *kReviewCountKey = "rateAppPromptCount";
constexpr const char *kStorePage = "https://gridiron.example/rate";
constexpr const char *kStartScene = "Splash";

}  // namespace

engine::Task<> GameControl::DoEndOfGameProcessing()
{
	engine::Log::Write("Executing GameControl.DoEndOfGameProcessing()");
	engine::PreferenceStore *store = GetEngine().HasStore() ? &GetEngine().Store() : nullptr;
	// The erase, through a season's record of the result, is one write: a quit or a kill before
	// it leaves the saved game as it was, to be resumed and ended again, never a season without
	// its game or a game erased and unrecorded. Left unfinished, the batch writes nothing.
	std::optional<engine::PreferenceBatch> batch;
	if(store)
		batch.emplace(*store, engine::PreferenceBatch::Unfinished::Abandoned);
	MatchSaver::Of(this).EraseSave();
	MatchTable::Require(opponentOffensiveThreat, "opponentOffensiveThreat").SetCard(-1);
	MatchTable::Hand(*this, Players::Player1).DeleteAllCards();
	MatchTable::Hand(*this, Players::Player2).DeleteAllCards();
	co_await CollectAllTeamCardsToDecks();
	co_await MatchTable::Require(actionDeckDiscards, "actionDeckDiscards")
		.MoveAllToChildDeck(false, false, false);
	for(PlayerHand *pool : {draftPool1, draftPool2, static_cast<PlayerHand *>(injuryDraftPool)})
		if(pool)
			pool->DeleteAllCards();

	// The review prompt; its limit is 0, so it is never offered. A damaged negative count
	// must not offer it either.
	const int reviewCount = store ? std::max(0, store->GetInt(kReviewCountKey)) : 0;
	if(gameType == GameType::SoloVsAI && !MatchTutorial::Of(this).IsControllerSwitchedOn()
		&& reviewCount < maxReviewNags && player1Score > player2Score && playerLosingAtLastCard
		&& appRatingDialog && store)
	{
		appRatingDialog->ShowDialog();
		co_await MatchTable::UntilHidden(*appRatingDialog);
		if(appRatingDialog->userChoice == AppReviewNagDialog::UserChoices::Yes)
		{
			store->SetInt(kReviewCountKey, maxReviewNags);
			store->Flush();
			engine::ExternalAddress::Of(GetEngine()).Open(kStorePage);
		}
		else
		{
			store->SetInt(kReviewCountKey, reviewCount + 1);
			store->Flush();
		}
	}

	const bool seasonGame = soloMode == SoloMode::Season;
	if(seasonGame)
		MatchSeason::Of(this).RecordResults();
	if(batch)
		batch->End();  // a failed write is the store's to report
	if(seasonGame)
	{
		const MatchSeason::AfterMatch next = co_await MatchSeason::Of(this).EndOfSeasonGame();
		if(next == MatchSeason::AfterMatch::NextGame && SetupNextSeasonGame())
			co_return;
	}
	GetEngine().Scenes().LoadScene(kStartScene);
}

}  // namespace gridiron
