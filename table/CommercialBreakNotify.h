// CommercialBreakNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace gridiron {

class QuicksimScores;

// The box score of the breaks of a match: a heading for the break, both teams' names and
// scores with the points of each quarter (and an overtime column once overtime has begun),
// five statistics per team and, in a season, the week's other simulated games one at a time.
// A button-closed notice: ShowDialog fades it in and ends; its exit button fades it out on
// the match controller's object after stopping the cycling, which runs on the notice itself.
// Team 1 is always Player1, team 2 Player2.
class CommercialBreakNotify : public engine::Component {
public:
	enum class DialogModes { StartOfQuarter = 0, TwoMinWarning = 1, FinalPlay = 2, EndHalf = 3, EndGame = 4 };

	// The heading band's colour outside the final-play break.
	static constexpr engine::Color kHeaderColor{0, 0, 0, 170};
	// The alpha of the statistics cells.
	static constexpr std::uint8_t kStatsCellAlpha = 171;

	// Showing (ends with the box score on screen) and its heading.
	engine::Task<> ShowDialog(DialogModes mode);
	void SetMainText(DialogModes mode);
	engine::Task<> ShowQuickSimGames();

	// Closing.
	void OkButtonPressed();
	void HideDialog();
	engine::Task<> HideDialogRoutine();

	engine::Ref<engine::Text> textArea;
	engine::Ref<GameControl> gameControl;
	// The week's simulated games; EmptyWeek() when unset.
	const QuicksimScores *quicksimWeek = nullptr;
	engine::Ref<engine::SceneObject> quicksimScoresPanel;  // carries its own animations
	engine::Ref<engine::Text> scoreTeam1Text;
	engine::Ref<engine::Text> scoreTeam2Text;
	engine::Ref<engine::Text> statsTeam1Text;
	engine::Ref<engine::Text> statsTeam2Text;
	std::vector<engine::Ref<engine::Text>> team1QuarterScores;  // quarters 1 to 4, then overtime
	std::vector<engine::Ref<engine::Text>> team2QuarterScores;
	engine::Ref<engine::Text> team1Score;
	engine::Ref<engine::Text> team2Score;
	engine::Ref<engine::Text> team1YardsStatText;
	engine::Ref<engine::Text> team1BonusStatText;
	engine::Ref<engine::Text> team1FGStatText;
	engine::Ref<engine::Text> team1StuffsStatText;
	engine::Ref<engine::Text> team1PenaltyStatText;
	engine::Ref<engine::Text> team2YardsStatText;
	engine::Ref<engine::Text> team2BonusStatText;
	engine::Ref<engine::Text> team2FGStatText;
	engine::Ref<engine::Text> team2StuffsStatText;
	engine::Ref<engine::Text> team2PenaltyStatText;
	engine::Ref<engine::SceneObject> overtimeHeaderPanel;
	engine::Ref<engine::SceneObject> overtimeTeam1ScorePanel;
	engine::Ref<engine::SceneObject> overtimeTeam2ScorePanel;
	engine::Ref<engine::Image> headerPanel;
	engine::Ref<engine::Image> scoreboardTeam1Panel;
	engine::Ref<engine::Image> scoreboardTeam2Panel;
	engine::Ref<engine::Image> team1StatsHeaderPanel;
	engine::Ref<engine::Image> team2StatsHeaderPanel;
	engine::Ref<engine::Image> team1StatsYardsPanel;
	engine::Ref<engine::Image> team1StatsMismatchPanel;
	engine::Ref<engine::Image> team1StatsFGPanel;
	engine::Ref<engine::Image> team1StatsStuffsPanel;
	engine::Ref<engine::Image> team1StatsPenaltyPanel;
	engine::Ref<engine::Image> team2StatsYardsPanel;
	engine::Ref<engine::Image> team2StatsMismatchPanel;
	engine::Ref<engine::Image> team2StatsFGPanel;
	engine::Ref<engine::Image> team2StatsStuffsPanel;
	engine::Ref<engine::Image> team2StatsPenaltyPanel;
	engine::Ref<engine::SceneObject> otherScoresPanel;
	engine::Ref<engine::Button> exitButton;
	float quicksimDisplayWaitTime = 1.f;  // seconds each simulated game stays

private:
	const QuicksimScores &Week() const;
	void FillTeam(GameControl::Players player);
};

}  // namespace gridiron
