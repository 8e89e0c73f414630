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
#include <utility>

namespace engine {

SdlApp::OpenResult SdlApp::Open(Engine &engine, Options options)
{
	OpenResult result;
	SdlWindow::Options windowOptions{options.title, options.width, options.height, !options.run.screenshot};
	SdlWindow::OpenResult opened = SdlWindow::Open(engine, windowOptions);
	if(!opened.window)
	{
		result.error = opened.error;
		return result;
	}
	if(!options.run.screenshot)
	{
		// Without a sound device the game still runs, silent (the recording backend stays).
		MixerAudioBackend::OpenResult audio = MixerAudioBackend::Open(options.contentRoot);
		if(audio.backend)
			AudioBackend::Install(engine, std::move(audio.backend));
	}
	result.app.reset(new SdlApp(engine, std::move(options), std::move(opened.window)));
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

	inputHook = engine.AddFrameHook(FramePhase::Input, [this](double) { imgui->NewFrame(); });
	drawHook = engine.AddFrameHook(FramePhase::Draw, [this](double) {
		if(!drawFrame)
		{
			imgui->EndFrame();
			return;
		}
		sceneRenderer->Draw();
		imgui->Render();
	});
	// The hook outlives the app, so it holds only the engine and the shared flag.
	Engine *target = &engine;
	std::shared_ptr<bool> failed = flushFailed;
	engine.SetQuitHook([target, failed] {
		if(target->HasStore() && !target->Store().Flush())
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
	// Whatever still asks for buttons after the window has gone gets none pressed.
	DevButtons::Install(engine, std::make_unique<ScriptedDevButtons>());
}

int SdlApp::Run()
{
	return options.run.screenshot ? RunScreenshot() : RunRealTime();
}

int SdlApp::RunRealTime()
{
	SDL_RendererInfo info{};
	SDL_GetRendererInfo(window->Renderer(), &info);
	bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
	Uint64 frequency = SDL_GetPerformanceFrequency();
	Uint64 last = SDL_GetPerformanceCounter();
	double dt = 0.;
	while(!engine.QuitRequested())
	{
		Frame(dt, true);
		Uint64 now = SDL_GetPerformanceCounter();
		double spent = static_cast<double>(now - last) / static_cast<double>(frequency);
		if(!vsync && spent < kFrameTime)
		{
			SDL_Delay(static_cast<Uint32>((kFrameTime - spent) * 1000.));
			now = SDL_GetPerformanceCounter();
			spent = static_cast<double>(now - last) / static_cast<double>(frequency);
		}
		last = now;
		dt = std::min(spent, kMaxFrameTime);
	}
	return *flushFailed ? 1 : 0;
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

void SdlApp::Frame(double dt, bool feedInput)
{
	events->Poll(feedInput);
	if(engine.QuitRequested())
		return;
	engine.Step(dt);
	if(drawFrame && !options.run.screenshot)
		SDL_RenderPresent(window->Renderer());
}

}  // namespace engine
