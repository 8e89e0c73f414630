// PanelTestScene.h
// The small scene the panel-animation, sound and notice tests share: a 1080 x 1920 pixel
// screen, a canvas whose units are pixels, a sound-effect player on the recording audio
// backend, a memory preference store, and a hand-stepped clock in sixteenths of a second, so
// that every duration of these Parts falls on a frame.
#pragma once

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/UIRect.h"
#include "table/SoundAudio.h"
#include "table/UIPromptAnimations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gridiron::test {

class PanelTestScene : public testing::Test {
protected:
	static constexpr double kFrame = 1. / 16.;

	PanelTestScene()
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::Screen::Of(engine).SetSize(1080, 1920);
		audio = &engine::RecordingAudioBackend::InstallOn(engine);
		canvasObject = &Root("Canvas");
		canvasObject->AddComponent<engine::Canvas>();
	}

	engine::SceneObject &Root(std::string name)
	{
		return engine.Scenes().ActiveScene().CreateObject(std::move(name));
	}

	// A panel of the given width, centred on its place, with a group alpha and its animations.
	UIPromptAnimations &MakePanel(engine::SceneObject &parent, std::string name, float width, engine::Vec3 at)
	{
		engine::SceneObject &panel = parent.CreateChild(std::move(name));
		panel.AddComponent<engine::UIRect>().sizeDelta = {width, 200.f};
		panel.AddComponent<engine::CanvasGroup>();
		panel.SetLocalPosition(at);
		return panel.AddComponent<UIPromptAnimations>();
	}

	// A sound-effect player with a clip in every slot, named after its id ("Shimmer.wav").
	SoundAudio &MakeSoundPlayer()
	{
		engine::SceneObject &object = Root("SoundAudio");
		SoundAudio &player = object.AddComponent<SoundAudio>();
		for(int id = 1; id <= static_cast<int>(SoundAudio::kLastClipSound); ++id)
			SlotOf(player, static_cast<SoundAudio::Sounds>(id)) =
				engine::AudioClip(SoundAudio::GetSoundName(static_cast<SoundAudio::Sounds>(id)) + ".wav");
		return player;
	}

	static engine::AudioClip &SlotOf(SoundAudio &player, SoundAudio::Sounds sound)
	{
		engine::AudioClip *slots[] = {&player.buttonPress, &player.disaster, &player.swoosh, &player.cardFlip,
			&player.cardDrop, &player.cardsShuffle, &player.whistle, &player.crowdCheer, &player.crowdBoo,
			&player.counter, &player.horn, &player.quickWooshIn, &player.quickWooshOut, &player.shimmer,
			&player.coinFlip, &player.bell};
		return *slots[static_cast<int>(sound) - 1];
	}

	// Steps whole frames until the routine ends; returns the seconds it took (or -1 past the budget).
	double SecondsUntilDone(const engine::RoutineHandle &routine, double budget = 10.)
	{
		double elapsed = 0.;
		while(!routine.IsDone())
		{
			if(elapsed >= budget)
				return -1.;
			engine.Step(kFrame);
			elapsed += kFrame;
		}
		return elapsed;
	}
	void RunFor(double seconds)
	{
		for(double elapsed = 0.; elapsed < seconds - 1e-9; elapsed += kFrame)
			engine.Step(kFrame);
	}

	engine::Engine engine;
	engine::RecordingAudioBackend *audio = nullptr;
	engine::SceneObject *canvasObject = nullptr;
};

}  // namespace gridiron::test
