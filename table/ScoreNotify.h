// ScoreNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "table/TeamNotify.h"

#include <memory>
#include <string>

namespace gridiron {

// The team notice of a score. A defence's touchdown or field goal reads as the offence's.
class ScoreNotify : public TeamNotify {
public:
	// The description of a score type; the empty text for a value outside the enumeration.
	static std::string GetTypeOfScoreAsStr(GameControl::ScoreType scoreType);

	// Shows the notice for the team's score and ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players team, GameControl::ScoreType scoreType);

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<engine::Text> scoreDescTxt;
};

}  // namespace gridiron
