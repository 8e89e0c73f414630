// SimPlayerHook.h
#pragma once

#include "app/SimPlayer.h"
#include "app/SimPolicy.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

#include <cstdint>

namespace gridiron {

// The scripted player's frame hook: it acts once per frame in the input phase, where a
// finger's presses arrive, and needs the next frame only after one in which it pressed, moved
// or its policy chose, or in the frame a wait of its own ends; else it acts again once
// something has changed. Removed with the hook.
class SimPlayerHook {
public:
	SimPlayerHook(engine::Engine &engine, SimPlayer &player, SimPolicy &policy)
		: engine(engine)
	{
		engine::Engine::HookSchedule schedule;
		schedule.nextDue = [this] {
			return acted ? engine::Scheduler::kDueNextFrame : engine::Scheduler::kDueOnChange;
		};
		schedule.nextDueFrame = [this, &player] { return player.WaitEnds(this->engine.FrameCount()); };
		hook = engine.AddFrameHook(
			engine::FramePhase::Input,
			[this, &player, &policy](double) {
				const std::uint64_t before = player.Actions() + policy.Choices();
				player.Act(this->engine.FrameCount());
				acted = player.Actions() + policy.Choices() != before;
			},
			std::move(schedule));
	}
	~SimPlayerHook() { engine.RemoveFrameHook(hook); }
	SimPlayerHook(const SimPlayerHook &) = delete;
	SimPlayerHook &operator=(const SimPlayerHook &) = delete;

	// Whether the player pressed, moved or chose in the last frame it acted in.
	bool Acted() const { return acted; }

private:
	engine::Engine &engine;
	int hook = -1;
	bool acted = true;
};

}  // namespace gridiron
