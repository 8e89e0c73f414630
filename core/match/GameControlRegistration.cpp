// GameControlRegistration.cpp
// The match controller as a scene component: a field for each of its references to the
// table's decks, piles, rows, targets, threat cards, dialogs and sound players, so that the
// table's scene file wires it. A dialog added to the table adds its field here.
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/CardPile.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "core/InjuredPlayerDeck.h"
#include "core/PlayDeck.h"
#include "core/TeamCardPile.h"
#include "engine/ComponentRegistry.h"
#include "table/AppReviewNagDialog.h"
#include "table/BonusYardageNotify.h"
#include "table/ClutchBonusYardageNotify.h"
#include "table/ClutchWarning.h"
#include "table/ContinueSeasonDialog.h"
#include "table/CrowdAudio.h"
#include "table/DraftDiscards.h"
#include "table/DraftDiscardsDialog.h"
#include "table/DraftPickNotify.h"
#include "table/DriveSummaryNotify.h"
#include "table/FieldGoalNotify.h"
#include "table/FieldGoalPrompt.h"
#include "table/FieldGoalResultNotify.h"
#include "table/InjuryDraftPool.h"
#include "table/InjuryNotify.h"
#include "table/KnockedOutNotify.h"
#include "table/MusicAudio.h"
#include "table/NextPlayNotify.h"
#include "table/NoHuddleNotify.h"
#include "table/NoPenaltyNotify.h"
#include "table/NotifyDialog.h"
#include "table/OpponentDefensiveThreat.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"
#include "table/PlayerHand.h"
#include "table/PregameDraftPhaseStartNotify.h"
#include "table/ResolvePlayNotify.h"
#include "table/ScoreNotify.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"
#include "table/StartOfOvertimeNotify.h"
#include "table/TeamToPlayNotify.h"
#include "table/TwoPointConversionDialog.h"
#include "table/TwoPointConversionResultsNotify.h"
#include "table/ZoomDialog.h"

namespace gridiron {

namespace {

// Ties the match controller to the name "GameControl" and gives the registry a list of field
// names, each paired with a pointer to the member it fills. The work is done by constructing this
// constant: nothing else in the file refers to it, so it must be linked into the program for the
// type to be known. The lambda describes the type and touches no particular controller; a member
// pointer only says where in a GameControl the value belongs. A reference that is not listed here
// is not wired by this registration, even if the scene file mentions it.
const engine::ComponentRegistry::Registration<GameControl> kGameControlType("GameControl", [](auto &type) {
	// Every call returns something the next Field can be chained to, so the whole list is one
	// statement and a new entry goes before the closing semicolon. Each string repeats its
	// member's name, but the compiler does not compare the two. Renaming a member makes the
	// pointer fail to compile, while the string stays as it was and must keep matching the scene
	// file. Take care with the player1 and player2 pairs: where both members have the same type,
	// exchanging their pointers still compiles and gives each side the other's object.
	type.Field("actionDeck", &GameControl::actionDeck)
		.Field("actionDeckDiscards", &GameControl::actionDeckDiscards)
		.Field("playDeck", &GameControl::playDeck)
		.Field("player1Deck", &GameControl::player1Deck)
		.Field("player2Deck", &GameControl::player2Deck)
		.Field("player1InPlay", &GameControl::player1InPlay)
		.Field("player2InPlay", &GameControl::player2InPlay)
		.Field("player1Discards", &GameControl::player1Discards)
		.Field("player2Discards", &GameControl::player2Discards)
		.Field("fieldGoalNotify", &GameControl::fieldGoalNotify)
		.Field("player1HandManager", &GameControl::player1HandManager)
		.Field("player2HandManager", &GameControl::player2HandManager)
		.Field("opponentOffensiveThreat", &GameControl::opponentOffensiveThreat)
		.Field("opponentDefensiveThreat", &GameControl::opponentDefensiveThreat)
		.Field("resolvePlayNotify", &GameControl::resolvePlayNotify)
		.Field("bonusYardageNotify", &GameControl::bonusYardageNotify)
		.Field("clutchBonusYardageNotify", &GameControl::clutchBonusYardageNotify)
		.Field("scoreboard", &GameControl::scoreboard)
		.Field("injuryReplacementTarget", &GameControl::injuryReplacementTarget)
		.Field("injuryDraftPool", &GameControl::injuryDraftPool)
		.Field("injuredPlayerDeck", &GameControl::injuredPlayerDeck)
		.Field("draftPool1", &GameControl::draftPool1)
		.Field("draftPool2", &GameControl::draftPool2)
		.Field("draftPickTarget", &GameControl::draftPickTarget)
		.Field("draftDiscardTarget", &GameControl::draftDiscardTarget)
		.Field("offensiveAudibleTarget", &GameControl::offensiveAudibleTarget)
		.Field("defensiveAudibleTarget", &GameControl::defensiveAudibleTarget)
		.Field("draftDiscards", &GameControl::draftDiscards)
		.Field("noHuddleNotify", &GameControl::noHuddleNotify)
		.Field("scoreNotify", &GameControl::scoreNotify)
		.Field("takeKneeDiscardNotify", &GameControl::takeKneeDiscardNotify)
		.Field("takeKneeCancelledNotify", &GameControl::takeKneeCancelledNotify)
		.Field("takeKneeDiscardTarget", &GameControl::takeKneeDiscardTarget)
		.Field("nextPlayNotify", &GameControl::nextPlayNotify)
		.Field("teamToPlayNotify", &GameControl::teamToPlayNotify)
		.Field("player1SavedAudibleDeck", &GameControl::player1SavedAudibleDeck)
		.Field("player2SavedAudibleDeck", &GameControl::player2SavedAudibleDeck)
		.Field("driveSummaryNotify", &GameControl::driveSummaryNotify)
		.Field("knockedOutNotify", &GameControl::knockedOutNotify)
		.Field("mustWinGameNotify", &GameControl::mustWinGameNotify)
		.Field("clinchFirstNotify", &GameControl::clinchFirstNotify)
		.Field("clinchPlayoffNotify", &GameControl::clinchPlayoffNotify)
		.Field("clinchVantorBowlNotify", &GameControl::clinchVantorBowlNotify)
		.Field("zoomDialog", &GameControl::zoomDialog)
		.Field("passTooLongWarning", &GameControl::passTooLongWarning)
		.Field("clutchWarning", &GameControl::clutchWarning)
		.Field("musicAudio", &GameControl::musicAudio)
		.Field("soundAudio", &GameControl::soundAudio)
		.Field("crowdAudio", &GameControl::crowdAudio)
		.Field("draftPickNotify", &GameControl::draftPickNotify)
		.Field("pregameDraftPhase1StartNotify", &GameControl::pregameDraftPhase1StartNotify)
		.Field("pregameDraftPhase2StartNotify", &GameControl::pregameDraftPhase2StartNotify)
		.Field("pregameDraftPhase3StartNotify", &GameControl::pregameDraftPhase3StartNotify)
		.Field("pregameSoloDraftStartNotify", &GameControl::pregameSoloDraftStartNotify)
		.Field("halftimeDraftStartNotify", &GameControl::halftimeDraftStartNotify)
		.Field("halftimeSoloDraftStartNotify", &GameControl::halftimeSoloDraftStartNotify)
		.Field("halftimeDraftDiscardsStartNotify", &GameControl::halftimeDraftDiscardsStartNotify)
		.Field("draftDiscardsDialog", &GameControl::draftDiscardsDialog)
		.Field("startOfOvertimeNotify", &GameControl::startOfOvertimeNotify)
		.Field("continueSeasonDialog", &GameControl::continueSeasonDialog)
		.Field("appRatingDialog", &GameControl::appRatingDialog)
		.Field("fieldGoalPrompt", &GameControl::fieldGoalPrompt)
		.Field("fieldGoalResultNotify", &GameControl::fieldGoalResultNotify)
		.Field("offensePenaltyDialog", &GameControl::offensePenaltyDialog)
		.Field("defensePenaltyDialog", &GameControl::defensePenaltyDialog)
		.Field("noPenaltyNotify", &GameControl::noPenaltyNotify)
		.Field("injuryNotify", &GameControl::injuryNotify)
		.Field("twoPointConversionDialog", &GameControl::twoPointConversionDialog)
		.Field("twoPointConversionResultsNotify", &GameControl::twoPointConversionResultsNotify);
});

}  // namespace

}  // namespace gridiron
