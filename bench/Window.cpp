// Benchmarks of the window: one real-time frame of the match table while its set-up deals
// the hands and the first notices come up (events, the engine's step and the drawing, the
// present left out), with the mean, the 99th percentile and the worst frame of the run (the
// first frame, which starts the table and renders its first texts, apart; the 99th percentile
// and the worst also in the thread's own CPU time, which a busy machine's preemption does not
// inflate), on SDL's offscreen video driver and software renderer; and the start of the game
// to its first presented frame (`gridiron --frames 1`: to its first present, and to its end)
// on the same drivers. And the drawing alone of a frame that shows a wrapped paragraph (the
// tutorial's advice), one already drawn before; and a card face painted, put away while unseen
// and taken out again (each step's CPU time).
#include "core/CardContentLoader.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"
#include "engine/Text.h"
#include "engine/TextureGenerators.h"
#include "engine/UIRect.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlSceneRenderer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlWindow.h"
#include "match/MatchStart.h"
#include "table/CardFaceTextures.h"
#include "table/CoinTextures.h"
#include "table/ResultTextures.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void UseOffscreenDrivers()
{
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	setenv("SDL_RENDER_DRIVER", "software", 1);
	setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
	// A renderer asked for by name draws each call at once unless told to batch; batched, the
	// software rasterising happens in the present, which the frame's figure leaves out.
	setenv("SDL_RENDER_BATCHING", "1", 1);
}

// Seconds of the table's start that each run covers: the deal, the coin toss and its notices.
constexpr int kFrames = 60 * 20;

void BM_WindowFrame(benchmark::State &state)
{
	UseOffscreenDrivers();
	const std::filesystem::path content = GRIDIRON_SOURCE_DIR "/content";
	std::vector<double> times;
	std::vector<double> cpuTimes;
	std::vector<double> firstTimes;
	std::vector<double> firstCpuTimes;
	std::vector<double> presentCpuTimes;
	auto threadMilliseconds = [] {
		timespec now{};
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
		return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
	};
	for(auto _ : state)
	{
		state.PauseTiming();
		engine::SeededRandom random(1);
		engine::Engine engine(random);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::SceneLoader(content).Install(engine);
		gridiron::CoinTextures::Register(engine::TextureGenerators::Of(engine));
		gridiron::ResultTextures::Register(engine::TextureGenerators::Of(engine));
		engine::SdlApp::Options options;
		options.contentRoot = content;
		options.width = 1920;
		options.height = 1200;
		engine::SdlApp::OpenResult opened = engine::SdlApp::Open(engine, options);
		if(!opened.app)
		{
			state.SkipWithError(opened.error.c_str());
			return;
		}
		opened.app->OpenAudio();
		engine.Scenes().LoadScene(gridiron::MatchStart::kMatchSceneName);
		engine.Scenes().ApplyPendingLoad();
		if(engine::SceneObject *control = engine.Scenes().FindObject("GameControl", true))
			if(!control->GetComponent<gridiron::MatchStart>())
				control->AddComponent<gridiron::MatchStart>();
		state.ResumeTiming();
		for(int frame = 0; frame < kFrames; ++frame)
		{
			const auto start = std::chrono::steady_clock::now();
			const double cpuStart = threadMilliseconds();
			opened.app->RunFrame(frame == 0 ? 0. : engine::SdlApp::kFrameTime);
			const double spent =
				std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
			const double cpuSpent = threadMilliseconds() - cpuStart;
			if(frame == 0)
			{
				firstTimes.push_back(spent);
				firstCpuTimes.push_back(cpuSpent);
			}
			else
			{
				times.push_back(spent);
				cpuTimes.push_back(cpuSpent);
			}
			state.PauseTiming();
			const double presentStart = threadMilliseconds();
			SDL_RenderPresent(opened.app->Window().Renderer());
			presentCpuTimes.push_back(threadMilliseconds() - presentStart);
			state.ResumeTiming();
		}
		state.PauseTiming();
		opened.app.reset();
		state.ResumeTiming();
	}
	std::sort(times.begin(), times.end());
	double sum = 0.;
	for(double time : times)
		sum += time;
	state.counters["mean_ms"] = times.empty() ? 0. : sum / static_cast<double>(times.size());
	state.counters["p99_ms"] = times.empty() ? 0. : times[times.size() * 99 / 100];
	state.counters["worst_ms"] = times.empty() ? 0. : times.back();
	std::sort(cpuTimes.begin(), cpuTimes.end());
	state.counters["p99_cpu_ms"] = cpuTimes.empty() ? 0. : cpuTimes[cpuTimes.size() * 99 / 100];
	state.counters["worst_cpu_ms"] = cpuTimes.empty() ? 0. : cpuTimes.back();
	std::sort(presentCpuTimes.begin(), presentCpuTimes.end());
	double presentSum = 0.;
	for(double time : presentCpuTimes)
		presentSum += time;
	state.counters["present_cpu_ms"] =
		presentCpuTimes.empty() ? 0. : presentSum / static_cast<double>(presentCpuTimes.size());
	state.counters["present_p99_cpu_ms"] =
		presentCpuTimes.empty() ? 0. : presentCpuTimes[presentCpuTimes.size() * 99 / 100];
	state.counters["first_ms"] =
		firstTimes.empty() ? 0. : *std::max_element(firstTimes.begin(), firstTimes.end());
	state.counters["first_cpu_ms"] =
		firstCpuTimes.empty() ? 0. : *std::max_element(firstCpuTimes.begin(), firstCpuTimes.end());
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WrappedTextFrame(benchmark::State &state)
{
	UseOffscreenDrivers();
	engine::Engine engine;
	std::unique_ptr<engine::SdlWindow> window =
		engine::SdlWindow::Open(engine, {"bench", 1920, 1080, false}).window;
	if(!window)
	{
		state.SkipWithError("no window");
		return;
	}
	engine::SdlTextureCache textures(window->Renderer(), GRIDIRON_SOURCE_DIR "/content");
	engine::SdlFontCache fonts;
	engine::SdlSceneRenderer drawing(engine, window->Renderer(), textures, fonts);
	engine::SceneObject &canvas = engine.Scenes().ActiveScene().CreateObject("Canvas");
	canvas.AddComponent<engine::Canvas>();
	engine::SceneObject &label = canvas.CreateChild("Advice");
	label.AddComponent<engine::UIRect>().sizeDelta = {1100.f, 300.f};
	engine::Text &text = label.AddComponent<engine::Text>();
	text.text =
		"Hi, I'm the coach. Since you're new to the game, I'm going to try and help out a little bit. "
		"Each player card has an offensive threat and a defensive answer: play a threat, and your "
		"opponent answers it from the hand.";
	text.fontSize = 28;
	text.wrap = true;
	drawing.Draw();
	for(auto _ : state)
	{
		drawing.Draw();
		// The batched drawing is rasterised apart, as the window frame's present is.
		state.PauseTiming();
		SDL_RenderFlush(window->Renderer());
		state.ResumeTiming();
	}
}
BENCHMARK(BM_WrappedTextFrame)->Unit(benchmark::kMicrosecond);

void BM_CardFaceComesBack(benchmark::State &state)
{
	UseOffscreenDrivers();
	engine::Engine engine;
	std::unique_ptr<engine::SdlWindow> window =
		engine::SdlWindow::Open(engine, {"bench", 1280, 720, false}).window;
	if(!window)
	{
		state.SkipWithError("no window");
		return;
	}
	const gridiron::CardContentLoader::Dictionaries cards =
		gridiron::CardContentLoader::LoadDictionaries(GRIDIRON_SOURCE_DIR "/content");
	engine::TextureGenerators &generators = engine::TextureGenerators::Of(engine);
	gridiron::CardFaceTextures::Register(generators, *cards.players, *cards.actions);
	engine::SdlFontCache fonts;
	engine::SdlTextureCache textures(window->Renderer(), GRIDIRON_SOURCE_DIR "/content");
	textures.SetGenerators(&generators, &fonts);
	auto threadMilliseconds = [] {
		timespec now{};
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
		return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
	};
	// Drawn at its whole size (0), or at the size of a hand's card in a 1280x720 window (1).
	std::optional<engine::SdlTextureCache::DrawnSize> drawn;
	if(state.range(0) == 1)
		drawn = engine::SdlTextureCache::DrawnSize{121.f, 170.f};
	// Fonts opened and glyphs cached by another face first, as in a match.
	textures.Get(cards.players->GetFace(2), drawn);
	const std::string face = cards.players->GetFace(1);
	double start = threadMilliseconds();
	textures.Get(face, drawn);
	const double paint = threadMilliseconds() - start;
	double putAway = 0.;
	double takeOut = 0.;
	for(auto _ : state)
	{
		for(long long frame = 0; frame < engine::SdlTextureCache::kKeepFrames; ++frame)
			textures.StartFrame();
		start = threadMilliseconds();
		textures.StartFrame();
		putAway += threadMilliseconds() - start;
		start = threadMilliseconds();
		benchmark::DoNotOptimize(textures.Get(face, drawn));
		takeOut += threadMilliseconds() - start;
	}
	const double runs = static_cast<double>(state.iterations());
	state.counters["paint_cpu_ms"] = paint;
	state.counters["put_away_cpu_ms"] = putAway / runs;
	state.counters["take_out_cpu_ms"] = takeOut / runs;
	// Drawn larger than kept (the chooser's cards): made again from the whole painting, the
	// face after another, as the chooser's ten are.
	const engine::SdlTextureCache::DrawnSize chooser{205.f, 320.f};
	textures.Get(cards.players->GetFace(2), chooser);
	start = threadMilliseconds();
	benchmark::DoNotOptimize(textures.Get(face, chooser));
	state.counters["grow_cpu_ms"] = threadMilliseconds() - start;
	gridiron::CardFaceTextures::Unregister(generators, *cards.players, *cards.actions);
}
BENCHMARK(BM_CardFaceComesBack)
	->Unit(benchmark::kMillisecond)
	->Iterations(20)
	->ArgName("hand_size")
	->Arg(0)
	->Arg(1);

// The game started as a process of its own with `--frames 1`: the time from the spawn to the
// line it writes at its first present (the iteration's time), and to the process's end.
void BM_StartToFirstFrame(benchmark::State &state)
{
	UseOffscreenDrivers();
	const std::filesystem::path home = std::filesystem::temp_directory_path() / "gridiron-bench-home";
	std::filesystem::create_directories(home);
	setenv("XDG_DATA_HOME", home.c_str(), 1);
	const std::string binary = GRIDIRON_BINARY_DIR "/app/gridiron";
	constexpr std::string_view kPresented = "SdlApp - 1 frames presented";
	double exitSum = 0.;
	for(auto _ : state)
	{
		int pipeEnds[2];
		if(pipe(pipeEnds) != 0)
		{
			state.SkipWithError("no pipe");
			return;
		}
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
		posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
		posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
		std::vector<char *> arguments{const_cast<char *>(binary.c_str()), const_cast<char *>("--frames"),
			const_cast<char *>("1"), nullptr};
		const auto start = std::chrono::steady_clock::now();
		pid_t child = 0;
		const int spawned = posix_spawn(&child, binary.c_str(), &actions, nullptr, arguments.data(), environ);
		posix_spawn_file_actions_destroy(&actions);
		close(pipeEnds[1]);
		std::optional<std::chrono::steady_clock::time_point> presented;
		std::string log;
		char buffer[4096];
		for(ssize_t got = 0; spawned == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
		{
			log.append(buffer, static_cast<std::size_t>(got));
			if(!presented && log.find(kPresented) != std::string::npos)
				presented = std::chrono::steady_clock::now();
		}
		close(pipeEnds[0]);
		int status = 0;
		if(spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)
			|| WEXITSTATUS(status) != 0 || !presented)
		{
			state.SkipWithError("gridiron --frames 1 failed or presented nothing");
			return;
		}
		const auto exited = std::chrono::steady_clock::now();
		state.SetIterationTime(std::chrono::duration<double>(*presented - start).count());
		exitSum += std::chrono::duration<double, std::milli>(exited - start).count();
	}
	state.counters["exit_ms"] = exitSum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
