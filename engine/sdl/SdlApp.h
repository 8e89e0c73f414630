// SdlApp.h
// Runs an Engine in the game's window: opens the window (with its texture and font caches,
// the scene drawing and Dear ImGui), installs the developer buttons and, for real-time runs,
// the SDL2_mixer audio backend (its device opened after the first present, the voices asked
// for until then waiting for it), and drives the frame loop until the engine quits. Quitting
// (closing the window, or Engine::Quit() from the game) is orderly: the engine's quit hook
// flushes the preference store and the loop ends after the frame. The app sets that hook
// when it opens; game code that replaces it takes the flush over.
//
// Two ways to run, both starting with a frame of no time at time 0:
//   real time  - frames at the measured time (at most kMaxFrameTime each), presented with
//                vsync and held to the display's rate (60 a second when it tells none), also
//                where a driver claims vsync and does not wait. A still table (a quiet frame,
//                no tween running) is not drawn again: the app sleeps until an event comes or
//                the next thing is due, and moves the clock over the frames slept through as
//                event stepping does (Engine::SkipFrames). The developer buttons' ImGui frame
//                runs only in frames that ask for a button;
//   screenshot - frames of exactly 1/60 s on the simulated clock until the asked time, with no
//                input and the headless recording audio, so the picture depends on nothing
//                but the game; the last frame is written as a PNG, then the app quits.
// Only the frames that are presented (all of them in real time, the last in a screenshot
// run) are drawn.
#pragma once

#include "engine/sdl/SdlRunOptions.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Engine;
class ImGuiLayer;
class MixerAudioBackend;
class SdlEventPump;
class SdlFontCache;
class SdlSceneRenderer;
class SdlTextureCache;
class SdlWindow;

class SdlApp {
public:
	static constexpr double kFrameTime = 1. / 60.;
	static constexpr double kMaxFrameTime = 0.1;
	// The longest sleep of a still table between two looks at it.
	static constexpr double kMaxStillWait = 0.5;
	// What a real-time frame may spend on texts it has not drawn before; the rest come in the
	// frames after (a screenshot's frame draws them all).
	static constexpr double kNewTextBudget = 0.0005;

	struct Options {
		std::string title = "gridiron";
		// The window's size in points.
		int width = 1280;
		int height = 800;
		// Made smaller, keeping its shape, where the first display has no room for that size.
		bool fitToDisplay = false;
		// The folder that holds scenes/, audio/ and the textures.
		std::filesystem::path contentRoot;
		SdlRunOptions run;
	};

	struct OpenResult {
		// Null when the window could not be opened.
		std::unique_ptr<SdlApp> app;
		// The line written to the debug log when opening failed; empty on success.
		std::string error;
	};

	static OpenResult Open(Engine &engine, Options options);
	~SdlApp();
	SdlApp(const SdlApp &) = delete;
	SdlApp &operator=(const SdlApp &) = delete;

	// Runs until the engine quits; returns the process's exit code (1 when a screenshot could
	// not be written or the preferences could not be flushed).
	int Run();

	// One real-time frame outside Run(), drawn but not presented (a benchmark times it and
	// presents apart).
	void RunFrame(double dt);
	// Opens the sound device if it still waits (Run() does so after the first present).
	void OpenAudio();

	SdlWindow &Window() const { return *window; }
	SdlTextureCache &Textures() const { return *textures; }

private:
	SdlApp(Engine &engine, Options options, std::unique_ptr<SdlWindow> window);
	int RunRealTime();
	int RunScreenshot();
	// One frame: events, the engine's step (which draws when asked), then the picture.
	void Frame(double dt, bool feedInput);
	// The frames a still table may sleep through (0 while anything moves or is due).
	std::int64_t StillFrames() const;

	Engine &engine;
	Options options;
	std::unique_ptr<SdlWindow> window;
	std::unique_ptr<SdlTextureCache> textures;
	std::unique_ptr<SdlFontCache> fonts;
	std::unique_ptr<SdlSceneRenderer> sceneRenderer;
	std::unique_ptr<ImGuiLayer> imgui;
	std::unique_ptr<SdlEventPump> events;
	int inputHook = 0;
	int drawHook = 0;
	int audioHook = 0;
	MixerAudioBackend *unopenedAudio = nullptr;
	bool drawFrame = true;
	// Set by the quit hook when the preference store could not be flushed.
	std::shared_ptr<bool> flushFailed = std::make_shared<bool>(false);
};

}  // namespace engine
