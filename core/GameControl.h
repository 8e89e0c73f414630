// GameControl.h
#pragma once

#include "core/CardPile.h"
#include "core/DefensivePlay.h"
#include "core/DriveSummaryEntry.h"
#include "core/HandRows.h"
#include "core/OffensivePlay.h"
#include "core/PlayResult.h"
#include "core/PlayerCard.h"
#include "core/TeamCardPile.h"
#include "core/TeamInfo.h"
#include "core/TeamStats.h"
#include "engine/Component.h"
#include "engine/KeyLayout.h"
#include "engine/Task.h"
#include "engine/Vec3.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EntryRuns;
class PreferenceStore;
class SceneObject;
}  // namespace engine

namespace gridiron {

class AIPlayingDefensiveAudibleNotify;
class AIPlayingOffensiveAudibleNotify;
class AITestDialog;
class ActionCardDictionary;
class ActionDeck;
class ActionDeckDiscards;
class AppReviewNagDialog;
class AudibleNotify;
class AudiblePrompt;
class AudibleSavedNotify;
class BonusYardageNotify;
class CancelAudibleDialog;
class ClutchBonusYardageNotify;
class ClutchWarning;
class CoinFlipAIWin;
class CoinFlipGoFirst;
class CoinFlipHeadsTails;
class CommercialBreakNotify;
class ContinueSeasonDialog;
class DeckCard;
class CrowdAudio;
class DraftDiscards;
class DraftDiscardsDialog;
class DraftPickNotify;
class DriveSummaryNotify;
class EndAudibleSavePhaseDialog;
class FieldGoalNotify;
class FieldGoalPrompt;
class FieldGoalResultNotify;
class GameLog;
class GameSettings;
class InjuredPlayerDeck;
class InjuryDraftPool;
class InjuryNotify;
class KnockedOutNotify;
class MusicAudio;
class NextPlayNotify;
class NoHuddleNotify;
class NoPenaltyNotify;
class NotifyDialog;
class OpponentDefensiveThreat;
class OpponentOffensiveThreat;
class PenaltyDefenseDialog;
class PenaltyOffenseDialog;
class PlayDeck;
class PlayerCardDictionary;
class PlayerHand;
class PlayerStatsDialog;
class PregameDraftPhaseStartNotify;
class PrivacyDialog;
class QuicksimWeek;
class ResolvePlayNotify;
class ScheduleViewerDialog;
class Scoreboard;
class ScoreNotify;
class SeasonSchedule;
class Settings;
class SoundAudio;
class StandingsDialog;
class StartOfOvertimeNotify;
class TeamToPlayNotify;
class TwoPointConversionDialog;
class TwoPointConversionResultsNotify;
class ZoomDialog;

// The match controller: one component on the match table that holds the whole state of the
// match in progress, references every deck, pile, row and dialog of the table, and answers the
// queries that the rest of the game asks of the match, among them the play rule itself. The
// match runs as chains of routines started on it; it has no per-frame update of its own.
//
// Fields are public because every other part of the game reads them and the saved game writes
// them one by one; they keep the names the rules give them. Scene references are observer
// pointers set when the table is built; the scene owns their targets. Decks, piles and hand
// views are reached through the narrow views the controller reads of them (CardPile,
// TeamCardPile, HandRows).
//
// The play rule (GetPlayResult and the subtype rules it applies) is an evaluation: in a preview
// it changes no state of the match, allocates nothing and reads no scene object unless a clutch
// bonus is given; in the real resolution it also writes the offence's drive result and raises
// takeAKnee when the play resolved is a take-a-knee play.
class GameControl final : public engine::Component {
public:
	enum class Players { Player2 = 0, Player1 = 1 };
	enum class GameStates {
		Idle = 0,
		Player1ChooseAudible = 1,
		Player2ChooseAudible = 2,
		NormalPlay = 3,
		DefensiveAudible = 4,
		LastPlayOfHalf = 5,
		HalfOver = 6,
		GameOver = 7,
		OffensiveAudible = 8,
		Injury = 9,
		Overtime = 10,
		PregameDraftStage1 = 11,
		PregameDraftStage2 = 12,
		PregameDraftStage3 = 13,
		PregameSoloDraft = 14,
		HalftimeDraft = 15,
		HalftimeDraftDiscard = 16,
		TakeKneeDiscards = 17
	};
	enum class GameType { StandardSolo = 0, SoloVsAI = 1 };
	enum class SoloMode { SingleGame = 0, Season = 1, None = 2 };
	enum class StartType { PrebuiltTeams = 0, StarsOnly = 1 };
	enum class ScoreType {
		Touchdown = 0,
		BigSafety = 1,
		FieldGoal = 2,
		TwoPointConversion = 3,
		Safety = 4,
		ExtraPoint = 5,
		DefensiveTD = 6,
		DefensiveFG = 7
	};

	// Review prompts allowed; nothing raises it.
	static constexpr int maxReviewNags = 0;

	// Teams and the piles, rows and views of each side. Callers pass Player1 or Player2; any
	// other value reads Player2's.
	TeamInfo::Teams GetTeam(Players player) const;
	std::string GetTeamName(Players player) const;
	TeamCardPile *GetTeamDeck(Players player) const;
	CardPile *GetInPlayDiscards(Players player) const;
	CardPile *GetDiscards(Players player) const;
	CardPile *GetSavedAudibleDeck(Players player) const;
	HandRows *GetHandManager(Players player) const;
	PlayerHand *GetHand(Players player) const;
	PlayerHand *GetSavedAudible(Players player) const;

	// Per-side values of the match.
	int GetFieldPosition(Players player) const;
	int GetPrePlayFieldPosition(Players player) const;
	int GetScore(Players player) const;
	TeamStats &GetTeamStats(Players player);
	int GetAudibleCount(Players player) const;
	int GetDiscardCount(Players player) const;
	void IncrementDiscardCount(Players player);
	int GetDraftPickCount(Players player) const;
	int GetDraftPickNum(Players player) const;
	void IncrementDraftPickCount(Players player);
	PlayerCard::PlayType GetPrevOffensivePlay(Players player) const;
	void SetPrevOffensivePlay(Players player, PlayerCard::PlayType prevPlay);
	std::vector<DriveSummaryEntry> &GetDriveSummary(Players team);
	// The drive in progress; null while the team has no drive entry.
	DriveSummaryEntry *GetCurrentDriveSummaryEntry(Players team);

	// Roles: the team to move defends during the resolution of a play.
	static Players OtherTeam(Players team);
	Players GetDefensiveTeam() const;
	Players GetOffensiveTeam() const;
	bool PlayResetted() const;
	bool IsSoloAIActive() const;
	bool IsSoloAIOffensive() const;

	// Scoring and the match clock.
	static int GetPointsForScoreType(ScoreType scoreType);
	int GetQuarter() const;
	PlayerHand *GetDraftPool(Players team) const;

	// The phase and the per-play flags.
	void SetGameState(GameStates newGameState);
	void ResetFlags();

	// Matchup of the two cards (the offence is GetOffensiveTeam()).
	bool PlayMismatch(const OffensivePlay &offensivePlay, int defensiveCardId) const;
	bool PlayMismatch(int offensiveCardId, int defensiveCardId) const;
	bool CheckHelmetFootballMatch2(
		int offensiveCardId, const OffensivePlay &offensivePlay, int defensiveCardId) const;
	bool CheckAnyHelmetFootballMatch(int offensiveCardId, int defensiveCardId) const;
	bool CheckIfAllHelmetsFootballsMatch(int offensiveCardId, int defensiveCardId) const;
	int GetHelmetDefenseYardage(int offensiveCardId, const OffensivePlay &offensivePlay, int defensiveCardId,
		int offensiveYards) const;
	bool IsPassTooLong(const OffensivePlay &offensePlay) const;
	bool IsPassTooLong(const OffensivePlay &offensePlay, Players team) const;
	bool IsBigDefensivePlay(DefensivePlay::DefensivePlaySubType defensivePlay) const;

	// The play result. A defensive card id of -1 means no defending card, which only the Hail
	// Mary and QB sneak rules accept. GetOffensivePlayYardage is a preview unless told
	// otherwise. An unsupported defensive subtype met in a full match throws
	// std::runtime_error; a card id without card data throws std::out_of_range.
	PlayResult &GetOffensivePlayYardage(const OffensivePlay &offPlay, int offensiveCardId,
		int defensiveCardId, int clutchBonus, PlayResult &playResult, bool preview = true);
	PlayResult GetPlayResult(const OffensivePlay &bestOffensivePlay, int defensiveCardId, int offensiveCardId,
		bool preview, int clutchBonus);
	const OffensivePlay &GetBestOffensivePlay2(int offensiveCardId, int defensiveCardId);

	// Offensive subtype rules: each sets offensiveYards and returns the record it was given.
	PlayResult &ProcessOffPlayNormal(const OffensivePlay &offensivePlay, PlayResult &playResult) const;
	PlayResult &ProcessOffPlayClutch(const OffensivePlay &offensivePlay, int offensiveCardId, int clutchBonus,
		PlayResult &playResult) const;
	PlayResult &ProcessOffPlayHailMary(const OffensivePlay &offensivePlay, int offensiveCardId,
		int defensiveCardId, PlayResult &playResult) const;
	PlayResult &ProcessOffPlayMojo(const OffensivePlay &offensivePlay, PlayResult &playResult) const;
	PlayResult &ProcessOffPlayNoHuddle(const OffensivePlay &offensivePlay, PlayResult &playResult) const;
	PlayResult &ProcessOffPlayQBSneak(const OffensivePlay &offensivePlay, int defensiveCardId,
		PlayResult &playResult, int offensiveCardId) const;
	PlayResult &ProcessOffPlaySpur(const OffensivePlay &offensivePlay, PlayResult &playResult) const;
	// Raises takeAKnee only outside a preview.
	PlayResult &ProcessOffPlayTakeKnee(
		const OffensivePlay &offensivePlay, PlayResult &playResult, bool preview);
	// Conditions of the extra yards of Mojo and Spur plays.
	bool DoesMojoApply(const OffensivePlay &offensivePlay) const;
	bool DoesSpurApply(const OffensivePlay &offensivePlay) const;

	// Defensive subtype rules, applied after a full match with totalGain = offensiveYards.
	// Outside a preview they write the offence's drive result, which needs a current drive
	// entry (std::logic_error without one).
	PlayResult &ResolveDefensivePlay(int offensiveCardId, const OffensivePlay &offensivePlay,
		int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayMinus(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayNoGain(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayNoGainEndDrive(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayPick6(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayPick6AI(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayPickFG(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayScoop6AI(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayScoop6(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayScoopFG(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayTurnover(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayLoss(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayNoGainGoalLine(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);
	PlayResult &ProcessDefPlayNoGainPrevent(const DefensivePlay &defPlay, const OffensivePlay &offensivePlay,
		int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult);

	// The match's routines. Each is started on the controller's object and awaited by its
	// caller; they live in match/, above the table they drive. A routine given a card takes
	// its id at once, because the card object may leave its row while the routine runs.

	// The road of one play: the card played, its preview and resolution, what follows it.
	engine::Task<> PlayCardFromHand(DeckCard &playedCard);
	engine::Task<> PlayCard(int playedCardId);
	engine::Task<> PreviewAndResolvePlay();
	engine::Task<> ShowPrePlayInfo();
	engine::Task<> GetClutchBonus(
		int offensiveCardId, OffensivePlay offensivePlay, std::function<void(int)> callback);
	engine::Task<> ProcessNoHuddleOffense();
	bool IsNoHuddleOffense() const;
	engine::Task<> ResolvePlay();
	engine::Task<> DisplayPlayResult(
		PlayResult bestPlayResult, OffensivePlay bestOffensivePlay, int offensiveCardId, int defensiveCardId);
	engine::Task<> AdjustFieldPosition(
		Players team, int playYardage, PlayerCard::PlayType playType, bool changeColor);
	engine::Task<> Reset(Players player, bool overTimeProcessing);
	engine::Task<> AddToScore(Players player, ScoreType scoreType);
	engine::Task<> SetFieldPosition(
		Players player, int newFieldPosition, bool animate, PlayerCard::PlayType playType, bool changeColor);
	engine::Task<> SetFieldPosition(Players player, int newFieldPosition, bool animate);
	// Shows the player's hand view and hides the other's, and the draft pool while drafting.
	void SetActiveTableObjects(Players player);

	// The computer side's moves, carried out through the same operations as a human move.
	engine::Task<> AIPlayCard(Players team);

	// Field goals, penalties, injuries, two-point tries, take a knee and offensive audibles.
	// playToRun is the two-point dialog's choice (1 a run, 2 a pass).
	// The field-goal target (the check an action card must reach, before the kicker's rating)
	// from the team's field position, or from any field position.
	int GetFGTargetNum(Players team) const;
	static int GetFGTargetNumAt(int fieldPosition);
	float GetFGChanceOfSuccess(Players team, bool defensiveFG, int &cardDrawTarget) const;
	float GetFGChanceOfSuccess(Players team, bool defensiveFG) const;
	bool isAutomaticFGTry() const;
	engine::Task<> AttemptFieldGoal(Players team, bool defensiveFG);
	engine::Task<> ResolvePenalty(
		int offensiveCardId, int defensiveCardId, PlayResult playResult, OffensivePlay offensivePlay);
	engine::Task<> ResolveOffensivePenalty(
		Players choosingTeam, int actionCardId, PlayerCard::PlayType offensivePlayType);
	engine::Task<> ResolveDefensivePenalty(Players choosingTeam, int actionCardId, int offensiveCardId,
		int defensiveCardId, PlayResult playResult, OffensivePlay offensivePlay);
	engine::Task<> ResolveNoPenalty(int actionCardId);
	// An injured card found in neither of the offence's piles throws std::runtime_error.
	engine::Task<> ResolveInjury(int offensiveCardId);
	engine::Task<> ResolveInjuryReplacement(DeckCard &injuryReplacement);
	engine::Task<> AIChooseInjuryReplacement();
	engine::Task<> ResolveTwoPointConversion(Players player, int playToRun);
	engine::Task<> SetupForTakeAKneeDiscards(Players discardPlayer);
	engine::Task<> ResolveTakeKneeDiscard(DeckCard &discardCard, Players team);
	engine::Task<> AIDiscardTakeKnee();
	engine::Task<> PrepareForOffensiveAudible(int defensiveCardId);
	// parent is the scene object the card came from: the offence's team deck or saved-audible pile.
	engine::Task<> PlayOffensiveAudible(DeckCard &playedCard, engine::SceneObject *parent);
	engine::Task<> CancelOffensiveAudible();
	engine::Task<> CleanupAfterOffensiveAudible();

	// Set-up, the coin toss, the start and the last play of a half, the saved audible and
	// defensive audibles. Setup runs the whole launch of a match from the launch settings (or
	// the default match) and ends once it has started the pregame draft or the first half.
	engine::Task<> Setup();
	// After a season game, the season's next game set up in place: Setup started again on this
	// table as a continued season; false, with nothing started, without launch settings.
	bool SetupNextSeasonGame();
	void SettingsButtonPressed();
	engine::Task<> CollectAllTeamCardsToDeck(Players team);
	engine::Task<> CollectAllTeamCardsToDecks();
	// The other teams of a new season: all other league teams in league order when numTeams
	// covers them, otherwise numTeams distinct ones drawn at random.
	std::vector<TeamInfo::Teams> GetOtherLeagueTeams(TeamInfo::Teams playersTeam, int numTeams);
	void SetupQuicksims();
	// The toss; the callback receives the team that moves first in the first half.
	engine::Task<> CoinFlip(std::function<void(Players)> callback);
	engine::Task<> SetupForStartOfHalf();
	engine::Task<> SetupForLastPlayOfHalf();
	// The first half over: the box score, then the halftime draft.
	engine::Task<> GoToHalftime();
	bool IsOffensiveAudiblePossible() const;
	bool IsDefensiveAudiblePossible() const;
	engine::Task<> SaveAudibleCard(DeckCard &audibleCard, Players player);
	void RefuseAudibleSave();
	engine::Task<> DiscardForDefensiveAudible(DeckCard &playedCard);
	// The cards a defensive audible is chosen from: the saved audible on its pile and the team
	// deck in view, both open to the human, and the target shown; the hands put away.
	engine::Task<> OfferDefensiveAudibleCards();
	engine::Task<> PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *parent);
	void IncrementAudibleCount(Players player);
	engine::Task<> AISaveAudible();

	// Drafts: the pregame draft of a stars-only match in its phases (or the solitaire draft),
	// each pick, the halftime draft and its discards down to the hand size, and the computer's
	// picks and discards. Each set-up entered again in its own phase skips its resets and
	// notice, which is how one pick leads to the next and a resumed game goes on.
	engine::Task<> SetupForPregameDraft();
	engine::Task<> SetupForPregameDraftPhase2();
	engine::Task<> SetupForPregameDraftPhase3();
	engine::Task<> EndOfPreGameDraft();
	engine::Task<> ResolveDraftPick(DeckCard &draftPickCard, DeckCard *desiredPositionInHand);
	engine::Task<> SetupForHalftimeDraft();
	engine::Task<> SetupForHalftimeDraftDiscards(Players team);
	engine::Task<> AddCardToDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand, bool showFaceUp);
	engine::Task<> RemoveCardFromDraftDiscards(DeckCard &discardCard, DeckCard *desiredPositionInHand);
	engine::Task<> ResolveDraftDiscards();
	engine::Task<> AIDraftCard();
	engine::Task<> AIDiscardCard();
	// A game loaded in a pregame-draft phase: the set-up of that phase, with the pools and
	// picks as they were saved.
	engine::Task<> ResumePregameDraft();
	// The common tail of every draft set-up: the pool and hand of the team to move made
	// movable, the pick banner, and the computer's pick when it is to move.
	engine::Task<> PrepareDraftPick();
	bool IsPregameDraftPhase() const;

	// Overtime, the end of the match and the controller's saved state.
	engine::Task<> SetupForStartOfOvertime();
	engine::Task<> PlayCardInOvertime(int playedCardId);
	engine::Task<> SetupForOvertimeRound();
	engine::Task<> AIPlayCardInOvertime();
	engine::Task<> DoEndOfGameProcessing();
	// The controller's own stored keys: its scalar fields, drive summaries, quarter scores and
	// both sides' statistics. Save sets them; AddSavedEntries gives them, as runs in byte order
	// that stay until the next save, to a save of the whole game at once; AddSavedChanges gives
	// only what changed since the last of these, or false when it cannot tell (its keys made
	// again since). A stored value out of range refuses the whole saved game: Restore then logs
	// it, changes nothing and returns false.
	void Save(engine::PreferenceStore &store) const;
	void AddSavedEntries(engine::EntryRuns &runs) const;
	bool AddSavedChanges(engine::EntryChanges &changes) const;
	bool Restore(const engine::PreferenceStore &store);
	// Why Restore would refuse the store, in one line (every key there, an integer in its
	// range, and the values consistent: scores with their quarters, counts with the drives
	// stored, the half with the phase); empty when it would take it. The saved game checks
	// every family this way before it loads any.
	std::string RestoreRefusal(const engine::PreferenceStore &store) const;
	// The match as the saved game left it, once loaded: the phase it was saved in goes on.
	engine::Task<> ContinueLoadedPhase();

	GameSettings *gameSettings = nullptr;
	GameType gameType = GameType::StandardSolo;
	SoloMode soloMode = SoloMode::None;
	StartType startType = StartType::PrebuiltTeams;
	GameStates gameState = GameStates::Idle;
	GameStates prevState = GameStates::Idle;  // the phase before the last change
	Players activeTeam = Players::Player2;    // the team to move
	ActionDeck *actionDeck = nullptr;
	ActionDeckDiscards *actionDeckDiscards = nullptr;
	PlayDeck *playDeck = nullptr;
	TeamCardPile *player1Deck = nullptr;
	TeamCardPile *player2Deck = nullptr;
	CardPile *player1InPlay = nullptr;  // the top card is the team's threat
	CardPile *player2InPlay = nullptr;
	CardPile *player1Discards = nullptr;
	CardPile *player2Discards = nullptr;
	const PlayerCardDictionary *playerDictionary = nullptr;
	const ActionCardDictionary *actionCardDictionary = nullptr;
	int player1FieldPosition = 0;  // yards still needed to score
	int player2FieldPosition = 0;
	int player1Score = 0;
	int player2Score = 0;
	bool playScored = false;
	bool player1Resetted = false;
	bool player2Resetted = false;
	bool penaltyOnPlay = false;
	bool takeAKnee = false;  // a take-a-knee play was resolved
	bool audibleOnPlay = false;
	bool noHuddleOffense = false;
	bool noHuddleDiscard = false;
	int currCardClutchBonus = 0;
	FieldGoalPrompt *fieldGoalPrompt = nullptr;
	FieldGoalNotify *fieldGoalNotify = nullptr;
	FieldGoalResultNotify *fieldGoalResultNotify = nullptr;
	AudibleNotify *audibleNotify = nullptr;
	AudiblePrompt *audiblePrompt = nullptr;
	AudibleSavedNotify *savedAudibleNotify = nullptr;
	int player1AudibleCnt = 0;  // audibles used this half
	int player2AudibleCnt = 0;
	HandRows *player1HandManager = nullptr;
	HandRows *player2HandManager = nullptr;
	OpponentOffensiveThreat *opponentOffensiveThreat = nullptr;
	OpponentDefensiveThreat *opponentDefensiveThreat = nullptr;
	ResolvePlayNotify *resolvePlayNotify = nullptr;
	engine::Vec3 origObjectPosition;  // where a team deck moved into view goes back to
	// Where a team deck lies, in its parent's units, while an audible is drawn from it: the
	// table's layout, given by the scene.
	engine::Vec3 audibleDeckPosition{-107.f, 0.f, 0.f};
	BonusYardageNotify *bonusYardageNotify = nullptr;
	ClutchBonusYardageNotify *clutchBonusYardageNotify = nullptr;
	StartOfOvertimeNotify *startOfOvertimeNotify = nullptr;
	Scoreboard *scoreboard = nullptr;
	PenaltyOffenseDialog *offensePenaltyDialog = nullptr;
	PenaltyDefenseDialog *defensePenaltyDialog = nullptr;
	NoPenaltyNotify *noPenaltyNotify = nullptr;
	InjuryNotify *injuryNotify = nullptr;
	engine::SceneObject *injuryReplacementTarget = nullptr;
	InjuryDraftPool *injuryDraftPool = nullptr;
	InjuredPlayerDeck *injuredPlayerDeck = nullptr;
	int half = 0;  // 1 or 2; 3 from the start of overtime on
	PlayerHand *draftPool1 = nullptr;
	PlayerHand *draftPool2 = nullptr;
	engine::SceneObject *draftPickTarget = nullptr;
	engine::SceneObject *draftDiscardTarget = nullptr;
	engine::SceneObject *offensiveAudibleTarget = nullptr;
	engine::SceneObject *defensiveAudibleTarget = nullptr;
	int player1DraftPickCnt = 0;
	int player2DraftPickCnt = 0;
	int maxDraftPickCnt = 0;
	DraftDiscards *draftDiscards = nullptr;
	DraftDiscardsDialog *draftDiscardsDialog = nullptr;
	NoHuddleNotify *noHuddleNotify = nullptr;
	Players firstPlayerInFirstHalf = Players::Player2;
	CoinFlipHeadsTails *coinFlipHeadsTailsDialog = nullptr;
	CoinFlipGoFirst *coinFlipGoFirstDialog = nullptr;
	CoinFlipAIWin *coinFlipAIWinNotify = nullptr;
	ScoreNotify *scoreNotify = nullptr;
	int overtimeRound = 0;
	bool playoffGame = false;
	DraftPickNotify *draftPickNotify = nullptr;
	PregameDraftPhaseStartNotify *pregameDraftPhase1StartNotify = nullptr;
	PregameDraftPhaseStartNotify *pregameDraftPhase2StartNotify = nullptr;
	PregameDraftPhaseStartNotify *pregameDraftPhase3StartNotify = nullptr;
	PregameDraftPhaseStartNotify *pregameSoloDraftStartNotify = nullptr;
	PregameDraftPhaseStartNotify *halftimeDraftStartNotify = nullptr;
	PregameDraftPhaseStartNotify *halftimeSoloDraftStartNotify = nullptr;
	PregameDraftPhaseStartNotify *halftimeDraftDiscardsStartNotify = nullptr;
	int numConsecDraftPicks = 0;
	bool firstPhase2Pick = false;
	NotifyDialog *takeKneeDiscardNotify = nullptr;
	NotifyDialog *takeKneeCancelledNotify = nullptr;
	engine::SceneObject *takeKneeDiscardTarget = nullptr;
	int player1DiscardCnt = 0;  // take-a-knee discards made
	int player2DiscardCnt = 0;
	int numCardsSinceOffTD = 0;  // -1 right after an offensive touchdown
	PlayerCard::PlayType player1PrevOffPlay = PlayerCard::PlayType::None;
	PlayerCard::PlayType player2PrevOffPlay = PlayerCard::PlayType::None;
	NextPlayNotify *nextPlayNotify = nullptr;
	TeamToPlayNotify *teamToPlayNotify = nullptr;
	CommercialBreakNotify *commercialBreakNotify = nullptr;
	CardPile *player1SavedAudibleDeck = nullptr;
	CardPile *player2SavedAudibleDeck = nullptr;
	CancelAudibleDialog *cancelAudibleDialog = nullptr;
	std::shared_ptr<GameLog> gameLog;  // created at set-up
	QuicksimWeek *quicksimWeek = nullptr;
	std::shared_ptr<SeasonSchedule> seasonSchedule;  // none outside season mode
	ScheduleViewerDialog *scheduleViewerDialog = nullptr;
	StandingsDialog *standingsDialog = nullptr;
	EndAudibleSavePhaseDialog *endAudibleSavePhaseDialog = nullptr;
	AIPlayingDefensiveAudibleNotify *aIPlayingDefensiveAudibleNotify = nullptr;
	AIPlayingOffensiveAudibleNotify *aIPlayingOffensiveAudibleNotify = nullptr;
	ContinueSeasonDialog *continueSeasonDialog = nullptr;
	TwoPointConversionDialog *twoPointConversionDialog = nullptr;
	TwoPointConversionResultsNotify *twoPointConversionResultsNotify = nullptr;
	DriveSummaryNotify *driveSummaryNotify = nullptr;
	std::vector<DriveSummaryEntry> player1DriveSummary;  // the last entry is the drive in progress
	std::vector<DriveSummaryEntry> player2DriveSummary;
	PlayerStatsDialog *playerStatsDialog = nullptr;
	KnockedOutNotify *knockedOutNotify = nullptr;
	NotifyDialog *mustWinGameNotify = nullptr;
	NotifyDialog *clinchFirstNotify = nullptr;
	NotifyDialog *clinchPlayoffNotify = nullptr;
	NotifyDialog *clinchVantorBowlNotify = nullptr;
	ZoomDialog *zoomDialog = nullptr;
	std::array<int, 5> player1QuarterScores{};  // quarters 1 to 4, then overtime
	std::array<int, 5> player2QuarterScores{};
	TeamStats player1TeamStats;
	TeamStats player2TeamStats;
	engine::SceneObject *passTooLongWarning = nullptr;
	ClutchWarning *clutchWarning = nullptr;
	bool aiTesting = false;  // developer mode: the computer's cards face up
	AITestDialog *aiTestDialog = nullptr;
	int player1PrePlayFieldPosition = 0;  // kept at the start of each overtime card play
	int player2PrePlayFieldPosition = 0;
	PrivacyDialog *privacyDialog = nullptr;
	AppReviewNagDialog *appRatingDialog = nullptr;
	bool playerLosingAtLastCard = false;
	Settings *settingsDialog = nullptr;
	bool useInjuries = false;
	MusicAudio *musicAudio = nullptr;
	SoundAudio *soundAudio = nullptr;
	CrowdAudio *crowdAudio = nullptr;

private:
	// Choices and breaks that the road reads of dialogs it shares with other routines.
	enum class FieldGoalChoice { None = 0, Yes = 1, No = 2 };
	enum class CommercialBreakMode { StartOfQuarter, TwoMinWarning, FinalPlay, EndHalf, EndGame };

	// Steps of the road: the defensive card of the play, the lesson of the preview, an action
	// card drawn onto the discards (its id), and what follows every card.
	int DefensiveCardId() const;
	engine::Task<> ShowPreviewLesson(int offensiveCardId, int defensiveCardId);
	engine::Task<int> DrawActionCard();
	engine::Task<> AfterThePlay(int offensiveCardId, PlayResult bestPlayResult);
	engine::Task<> FieldGoalChance(int offensiveCardId);
	engine::Task<> BreaksAndEndOfHalf();
	engine::Task<> BeforeTheNextMove();
	// The road's calls of other parts of the match: the coach's offensive audible (true when
	// one replaced the play), the field-goal decisions, the point after and the box score between
	// quarters and halves.
	engine::Task<bool> PlayComputerOffensiveAudible(int offensiveCardId, int defensiveCardId);
	FieldGoalChoice ComputerFieldGoalChoice();
	engine::Task<FieldGoalChoice> AskFieldGoal(Players offence, int offensiveCardId);
	engine::Task<> OfferPointAfter(Players player);
	engine::Task<> CommercialBreak(CommercialBreakMode mode);

	FieldGoalChoice fieldGoalChoice = FieldGoalChoice::None;
	int endOfGameProcessings = 0;  // matches ended on this controller

	// The offence's field position and whether the defence has fewer points.
	int OffencePosition() const;
	bool DefenceTrails() const;
	// Helmet defence of a partial match, shared by the defensive rules that fall back on it.
	PlayResult &ApplyHelmetDefense(int offensiveCardId, const OffensivePlay &offensivePlay,
		int defensiveCardId, PlayResult &playResult) const;
	// The offence's drive result, written only by a real resolution.
	void WriteOffenceDriveResult(bool preview, DriveSummaryEntry::DriveResult result, const char *caller);

	// The saved keys with this save's values: the fixed ones, then each side's drives, whose
	// keys follow from their count.
	std::array<engine::KeyLayout *, 3> SavedLayouts() const;
	mutable engine::KeyLayout savedFixed;
	mutable std::array<engine::KeyLayout, 2> savedDrives;
};

}  // namespace gridiron
