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
// something has changed (the engine's activity has moved on since it last looked), and only
// then. After a change, event stepping may ask it before the next frame: it looks (SimPlayer::
// WouldAct()), and when it would do nothing it has looked for that frame. Removed with the hook.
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
		schedule.quietAfterChange = [this, &player] {
			const std::int64_t frame = this->engine.FrameCount() + 1;
			if(acted)
				return false;
			if(HasLooked(frame))
				return true;
			if(player.WouldAct(frame))
				return false;
			Looked(player, frame);
			return true;
		};
		hook = engine.AddFrameHook(
			engine::FramePhase::Input,
			[this, &player, &policy](double) {
				const std::int64_t frame = this->engine.FrameCount();
				if(!acted && HasLooked(frame))
					return;
				const std::uint64_t before = player.Actions() + policy.Choices();
				player.Act(frame);
				acted = player.Actions() + policy.Choices() != before;
				Looked(player, frame);
			},
			std::move(schedule));
	}
	~SimPlayerHook() { engine.RemoveFrameHook(hook); }
	SimPlayerHook(const SimPlayerHook &) = delete;
	SimPlayerHook &operator=(const SimPlayerHook &) = delete;

	// Whether the player pressed, moved or chose in the last frame it acted in.
	bool Acted() const { return acted; }

private:
	// What it found to do when it last looked it would find again in this frame: nothing.
	bool HasLooked(std::int64_t frame) const
	{
		return engine.Activity() == activityLooked && frame < waitEnds;
	}
	void Looked(const SimPlayer &player, std::int64_t frame)
	{
		activityLooked = engine.Activity();
		waitEnds = player.WaitEnds(frame);
	}

	engine::Engine &engine;
	int hook = -1;
	bool acted = true;
	// The engine's activity when it last looked, and the frame a wait it had then ends in.
	std::uint64_t activityLooked = 0;
	std::int64_t waitEnds = 0;
};

}  // namespace gridiron
