// SdlApp.cpp
#include "engine/sdl/SdlApp.h"

#include "engine/AudioBackend.h"
#include "engine/DevButtons.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Scheduler.h"
#include "engine/ScriptedDevButtons.h"
#include "engine/TextureGenerators.h"
#include "engine/TweenRunner.h"
#include "engine/sdl/ImGuiDevButtons.h"
#include "engine/sdl/ImGuiLayer.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlSceneRenderer.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

SdlApp::OpenResult SdlApp::Open(Engine &engine, Options options)
{
	OpenResult result;
	SdlWindow::Options windowOptions{
		options.title, options.width, options.height, !options.run.screenshot, options.fitToDisplay};
	SdlWindow::OpenResult opened = SdlWindow::Open(engine, windowOptions);
	if(!opened.window)
	{
		result.error = opened.error;
		return result;
	}
	MixerAudioBackend *mixer = nullptr;
	if(!options.run.screenshot)
	{
		// Its device is opened after the first present; without one the game runs silent.
		std::unique_ptr<MixerAudioBackend> audio = MixerAudioBackend::Unopened(options.contentRoot);
		mixer = audio.get();
		AudioBackend::Install(engine, std::move(audio));
	}
	result.app.reset(new SdlApp(engine, std::move(options), std::move(opened.window)));
	if(mixer)
	{
		result.app->unopenedAudio = mixer;
		// The voices of clips still being decoded start in the first frame after theirs is.
		Engine::HookSchedule whilePending;
		whilePending.nextDue = [mixer] {
			return mixer->HasPending() ? Scheduler::kDueNextFrame : Scheduler::kDueOnChange;
		};
		result.app->audioHook = engine.AddFrameHook(
			FramePhase::Input, [mixer](double) { mixer->StartPending(); }, std::move(whilePending));
	}
	return result;
}

SdlApp::SdlApp(Engine &engine, Options options, std::unique_ptr<SdlWindow> window)
	: engine(engine)
	, options(std::move(options))
	, window(std::move(window))
{
	textures = std::make_unique<SdlTextureCache>(this->window->Renderer(), this->options.contentRoot);
	fonts = std::make_unique<SdlFontCache>();
	textures->SetGenerators(&TextureGenerators::Of(engine), fonts.get());
	sceneRenderer = std::make_unique<SdlSceneRenderer>(engine, this->window->Renderer(), *textures, *fonts);
	imgui = std::make_unique<ImGuiLayer>(*this->window);
	events = std::make_unique<SdlEventPump>(engine, *this->window, imgui.get());
	DevButtons::Install(engine, std::make_unique<ImGuiDevButtons>(*imgui));

	// Neither hook needs a frame of its own: the picture changes only with the scene, whose
	// parts ask for their frames, and the developer buttons come with their screens' updates;
	// but texts left out of a frame for its budget are drawn in the next.
	Engine::HookSchedule whenChanged;
	whenChanged.nextDue = [] { return Scheduler::kDueOnChange; };
	inputHook = engine.AddFrameHook(
		FramePhase::Input, [this](double) { imgui->OpenFrame(); }, whenChanged);
	if(!this->options.run.screenshot)
		sceneRenderer->SetNewTextBudget(kNewTextBudget);
	Engine::HookSchedule whileTextsLeftOut;
	whileTextsLeftOut.nextDue = [this] {
		return sceneRenderer->LeftTextsOut() ? Scheduler::kDueNextFrame : Scheduler::kDueOnChange;
	};
	drawHook = engine.AddFrameHook(
		FramePhase::Draw,
		[this](double) {
			if(!drawFrame)
			{
				imgui->EndFrame();
				return;
			}
			sceneRenderer->Draw();
			imgui->Render();
		},
		std::move(whileTextsLeftOut));
	// The hook outlives the app, so it holds only the engine and the shared flag.
	Engine *target = &engine;
	std::shared_ptr<bool> failed = flushFailed;
	engine.SetQuitHook([target, failed] {
		if(target->HasStore() && !target->Store().IsReadOnly() && !target->Store().Flush())
		{
			*failed = true;
			Log::Write("SdlApp - the preferences could not be written on quitting");
		}
	});
}

SdlApp::~SdlApp()
{
	engine.RemoveFrameHook(inputHook);
	engine.RemoveFrameHook(drawHook);
	engine.RemoveFrameHook(audioHook);
	// Whatever still asks for buttons after the window has gone gets none pressed.
	DevButtons::Install(engine, std::make_unique<ScriptedDevButtons>());
}

int SdlApp::Run()
{
	return options.run.screenshot ? RunScreenshot() : RunRealTime();
}

int SdlApp::RunRealTime()
{
	// The display's own rate where it tells one.
	double frameTime = kFrameTime;
	SDL_DisplayMode mode{};
	const int display = SDL_GetWindowDisplayIndex(window->Window());
	if(display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
		frameTime = 1. / mode.refresh_rate;
	const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
	auto since = [frequency](Uint64 start) {
		return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
	};
	Uint64 last = SDL_GetPerformanceCounter();
	double dt = 0.;
	int presented = 0;
	while(!engine.QuitRequested())
	{
		Frame(dt, true);
		if(options.run.frames && ++presented >= *options.run.frames)
		{
			// Said at once, so that whoever times the start sees the moment, not the teardown.
			Log::Write("SdlApp - " + std::to_string(presented) + " frames presented; quitting");
			engine.Quit();
		}
		// After the line above: opening the device can take a tenth of a second (no sound card).
		if(!engine.QuitRequested())
			OpenAudio();
		// A vsynced present has waited already; one that came back early is held to the rate.
		double spent = since(last);
		if(spent < frameTime)
		{
			SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000.));
			spent = since(last);
		}
		last = SDL_GetPerformanceCounter();
		dt = std::min(spent, kMaxFrameTime);
		// A still table sleeps, frame by frame on the clock but without running or drawing one,
		// until an event comes or something is due; the time left over goes to the next frame.
		for(std::int64_t still = StillFrames(); still > 0 && !engine.QuitRequested(); still = StillFrames())
		{
			const bool woken = SDL_WaitEventTimeout(
								   nullptr, static_cast<int>(static_cast<double>(still) * kFrameTime * 1000.))
							   == 1;
			const std::int64_t slept = std::min(still, static_cast<std::int64_t>(since(last) / kFrameTime));
			engine.SkipFrames(slept, kFrameTime);
			last += static_cast<Uint64>(static_cast<double>(slept) * kFrameTime * frequency);
			dt = std::min(since(last), kMaxFrameTime);
			if(woken)
				break;
		}
	}
	return *flushFailed ? 1 : 0;
}

std::int64_t SdlApp::StillFrames() const
{
	if(!engine.LastFrameQuiet() || TweenRunner::For(engine).ActiveCount() > 0)
		return 0;
	return engine.IdleFrames(kFrameTime, static_cast<std::int64_t>(kMaxStillWait / kFrameTime));
}

int SdlApp::RunScreenshot()
{
	// The first frame is the one at time 0; then whole frames until the asked time.
	double at = options.run.at;
	drawFrame = at <= Scheduler::kTimeTolerance;
	Frame(0., false);
	while(!engine.QuitRequested() && engine.Now() + Scheduler::kTimeTolerance < at)
	{
		drawFrame = engine.Now() + kFrameTime + Scheduler::kTimeTolerance >= at;
		Frame(kFrameTime, false);
	}
	bool saved = false;
	if(engine.QuitRequested())
		Log::Write("SdlApp - the game quit before the screenshot's time; nothing written");
	else
	{
		saved = SdlScreenshot::Save(window->Renderer(), *options.run.screenshot);
		if(saved)
			Log::Write("SdlApp - screenshot at " + std::to_string(engine.Now()) + " s written to "
					   + options.run.screenshot->string());
		engine.Quit();
	}
	return saved && !*flushFailed ? 0 : 1;
}

void SdlApp::RunFrame(double dt)
{
	events->Poll(true);
	if(!engine.QuitRequested())
		engine.Step(dt);
}

void SdlApp::Frame(double dt, bool feedInput)
{
	events->Poll(feedInput);
	if(engine.QuitRequested())
		return;
	engine.Step(dt);
	if(drawFrame && !options.run.screenshot)
		SDL_RenderPresent(window->Renderer());
}

void SdlApp::OpenAudio()
{
	if(!unopenedAudio)
		return;
	if(unopenedAudio->OpenDevice().empty())
		unopenedAudio->StartDecoding();
	unopenedAudio = nullptr;
}

}  // namespace engine
