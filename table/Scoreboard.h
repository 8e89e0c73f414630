// Scoreboard.h
#pragma once

#include "core/GameControl.h"
#include "core/PlayerCard.h"
#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace gridiron {

class PlayerHand;
class ScoreboardSeason;
class SoundAudio;
struct ScoreboardTeamRecord;

// The strip at the top of the match table: per team its name on its colour, the score, the
// yards still needed (counting down to "TD"), the field-goal target, the audibles left and,
// in a season, the record; between them the quarter. It keeps no values of its own: the
// labels are its state, and an animated field-position count reads its start back from its
// label. The longer animations run on the match controller's object, so that hiding the
// board never cuts a count short.
class Scoreboard : public engine::Component {
public:
	using Players = GameControl::Players;

	// Filling at set-up and after a load; season is null outside a season.
	void Initialize(TeamInfo::Teams player1Team, TeamInfo::Teams player2Team, const ScoreboardSeason *season);

	// Scores and field positions, animated or at once. The three-argument field-position form
	// changes no colour.
	engine::Task<> SetScore(Players team, int newScore, bool animate);
	engine::Task<> SetFieldPosition(Players team, int newFieldPosition, bool animate);
	engine::Task<> SetFieldPosition(
		Players team, int newFieldPosition, bool animate, PlayerCard::PlayType playType, bool changeColor);
	void SetFieldPositionColor(Players team, PlayerCard::PlayType playType);

	// The quarter label from the cards left in both hands (the match clock) and the half.
	void UpdateTimeRemaining(const PlayerHand &player1Hand, const PlayerHand &player2Hand, int half);
	void UpdateTimeRemaining(int player1HandCards, int player2HandCards, int half);
	void SetAudiblesRemaining(Players team, int newAudiblesRemaining);

	// Sliding in from the top and out to the top.
	engine::Task<> Show();
	engine::Task<> Hide();

	// "(won-lost)" or "(won-lost-tied)".
	static std::string GetTeamRecordString(const ScoreboardTeamRecord &teamRecord);
	// The start of a count read from a label: "TD" and anything that is not a whole number
	// read as 0, the latter with a log line.
	static int ReadCountStart(const std::string &label);

	// The member of a pair: player1's for Player1, player2's otherwise.
	engine::Text *GetScoreText(Players team) const;
	engine::Text *GetFieldPositionText(Players team) const;
	engine::SceneObject *GetFieldPositionPanel(Players team) const;
	engine::SceneObject *GetScorePanel(Players team) const;
	engine::Text *GetAudiblesRemainingText(Players team) const;
	engine::Text *GetFGTargetText(Players team) const;

	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Text> player1TeamText;
	engine::Ref<engine::Text> player2TeamText;
	engine::Ref<engine::Image> player1TeamNamePanel;
	engine::Ref<engine::Image> player2TeamNamePanel;
	engine::Ref<engine::Text> player1ScoreText;
	engine::Ref<engine::Text> player2ScoreText;
	engine::Ref<engine::Text> quarterText;
	engine::Ref<engine::Text> player1FieldPositionText;
	engine::Ref<engine::Text> player2FieldPositionText;
	engine::Ref<engine::Text> player1AudiblesRemainingText;
	engine::Ref<engine::Text> player2AudiblesRemainingText;
	engine::Ref<engine::Text> player1FGTargetText;
	engine::Ref<engine::Text> player2FGTargetText;
	engine::Ref<engine::SceneObject> player1FieldPositionPanel;
	engine::Ref<engine::SceneObject> player2FieldPositionPanel;
	engine::Ref<engine::SceneObject> player1ScorePanel;
	engine::Ref<engine::SceneObject> player2ScorePanel;
	engine::Ref<engine::Text> team1RecordPanel;
	engine::Ref<engine::Text> team2RecordPanel;
	float counterAnimationDuration = 1.f;  // seconds of one whole count, whatever its length
	engine::Ref<SoundAudio> soundAudio;

protected:
	// Placement against the top of the camera's picture, at the start and again whenever the
	// window changes size or the board is shown again (a slide out puts back where it was);
	// between resizes it sleeps on the screen's ViewWakes().
	void Start() override;
	void OnShown() override;
	void Update(float dt) override;
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;

private:
	void HangFromPicture();

	// The animations the match controller's object runs.
	engine::Task<> ScoreAnimation(
		engine::Ref<engine::Text> label, engine::Ref<engine::SceneObject> panel, int newScore);
	engine::Task<> FieldPositionCount(
		engine::Ref<engine::Text> label, engine::Ref<engine::SceneObject> panel, int target);

	// The screen the board was last hung for.
	int hungWidth = 0;
	int hungHeight = 0;
};

}  // namespace gridiron
