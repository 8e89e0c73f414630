// ClutchWarning.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace gridiron {

// The small "+N" badge beside the offence's threat card that announces, before the play, the
// extra yards its Clutch, Mojo or Spur play will bring. It sits on the badge's own object.
class ClutchWarning : public engine::Component {
public:
	// Showing with the extra yards, and hiding.
	void Show(int clutchYards);
	void Hide();

	engine::Ref<engine::Text> clutchYardageTxt;
};

}  // namespace gridiron
