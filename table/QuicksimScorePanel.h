// QuicksimScorePanel.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "table/ScoreboardSeason.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gridiron {

// One simulated game of the week in the box score: each team's name and season record on its
// colour, and its running score on the darker one. The season fills it from its simulated
// game and its standings.
class QuicksimScorePanel : public engine::Component {
public:
	using Teams = TeamInfo::Teams;

	void Initialize(Teams team1, Teams team2, int team1Score, int team2Score,
		const ScoreboardTeamRecord &team1Record, const ScoreboardTeamRecord &team2Record);

	engine::Ref<engine::Image> team1Panel;
	engine::Ref<engine::Image> score1Panel;
	engine::Ref<engine::Image> team2Panel;
	engine::Ref<engine::Image> score2Panel;
	engine::Ref<engine::Text> team1NameText;
	engine::Ref<engine::Text> team1RecordText;
	engine::Ref<engine::Text> team1ScoreText;
	engine::Ref<engine::Text> team2NameText;
	engine::Ref<engine::Text> team2RecordText;
	engine::Ref<engine::Text> team2ScoreText;
};

}  // namespace gridiron
