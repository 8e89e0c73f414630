// PleaseWaitNotify.h
#pragma once

#include "engine/Component.h"
#include "engine/TweenHandle.h"

namespace gridiron {

// The notice shown while the match table loads. Each time it is shown its group fades in from
// transparent and the notice grows slowly, so that something still moves on a slow load.
class PleaseWaitNotify : public engine::Component {
public:
	static constexpr double kFadeInSeconds = 0.5;
	static constexpr double kGrowSeconds = 20.;
	static constexpr float kGrownScale = 1.7f;

	void ShowDialog();

protected:
	void OnShown() override;
	void OnHidden() override;

private:
	engine::TweenHandle fade;
	engine::TweenHandle growth;
};

}  // namespace gridiron
