// QuicksimScorePanel.cpp
#include "table/QuicksimScorePanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "table/PanelWrites.h"
#include "table/Scoreboard.h"

#include <string>

namespace gridiron {

namespace {

// Fills one box-score panel with a simulated game. The registration ties the image and text
// references to their field names, and Initialize() writes names, scores, records and colours
// through them in one pass. No game data is kept here, so a changed score or record shows only
// after another call.
const engine::ComponentRegistry::Registration<QuicksimScorePanel> kQuicksimScorePanelType(
	"QuicksimScorePanel", [](auto &type) {
		using P = QuicksimScorePanel;
		type.Field("team1Panel", &P::team1Panel)
			.Field("score1Panel", &P::score1Panel)
			.Field("team2Panel", &P::team2Panel)
			.Field("score2Panel", &P::score2Panel)
			.Field("team1NameText", &P::team1NameText)
			.Field("team1RecordText", &P::team1RecordText)
			.Field("team1ScoreText", &P::team1ScoreText)
			.Field("team2NameText", &P::team2NameText)
			.Field("team2RecordText", &P::team2RecordText)
			.Field("team2ScoreText", &P::team2ScoreText);
	});

}  // namespace

// Both teams arrive in one call, team 1 going to the team1 and score1 widgets and team 2 to the
// others; every text and colour is overwritten, so a panel can be reused.
void QuicksimScorePanel::Initialize(Teams team1, Teams team2, int team1Score, int team2Score,
	const ScoreboardTeamRecord &team1Record, const ScoreboardTeamRecord &team2Record)
{
	SetText(team1NameText, TeamInfo::GetTeamDescription(team1));
	SetText(team2NameText, TeamInfo::GetTeamDescription(team2));
	SetText(team1ScoreText, std::to_string(team1Score));
	SetText(team2ScoreText, std::to_string(team2Score));
	SetText(team1RecordText, Scoreboard::GetTeamRecordString(team1Record));
	SetText(team2RecordText, Scoreboard::GetTeamRecordString(team2Record));
	SetColor(team1Panel, TeamInfo::GetTeamBackgroundColor(team1));
	SetColor(team2Panel, TeamInfo::GetTeamBackgroundColor(team2));
	// The added flag picks the team's darker shade, which sets the score apart from the name.
	SetColor(score1Panel, TeamInfo::GetTeamBackgroundColor(team1, true));
	SetColor(score2Panel, TeamInfo::GetTeamBackgroundColor(team2, true));
}

}  // namespace gridiron
