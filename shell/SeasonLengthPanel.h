// SeasonLengthPanel.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace gridiron {

class SeasonLengthDialog;

// One season size on offer in the season-length dialog; its button chooses it.
class SeasonLengthPanel : public engine::Component {
public:
	void TeamButtonPressed();

	int teamCount = 4;
	engine::Ref<SeasonLengthDialog> seasonLengthDialog;
};

}  // namespace gridiron
