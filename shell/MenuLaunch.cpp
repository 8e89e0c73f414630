// MenuLaunch.cpp
#include "shell/MenuLaunch.h"

#include "core/CardContentNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchStart.h"
#include "shell/PleaseWaitNotify.h"
#include "table/MusicAudio.h"

#include <memory>
#include <string>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;
using LaunchTypes = GameSettings::LaunchTypes;
using SoloMode = GameControl::SoloMode;
using StartType = GameControl::StartType;

void LogSet(std::string_view field, std::string_view value)
{
	engine::Log::Write("GameSettings " + std::string(field) + " set to " + std::string(value));
}

}  // namespace

MenuLaunch::Row MenuLaunch::Tutorial()
{
	return {LaunchTypes::Tutorial, Teams::SanFrancisco, Teams::NewEngland, SoloMode::SingleGame,
		StartType::PrebuiltTeams};
}

MenuLaunch::Row MenuLaunch::Resume()
{
	return {LaunchTypes::Resume, std::nullopt, std::nullopt, SoloMode::Season, StartType::PrebuiltTeams};
}

MenuLaunch::Row MenuLaunch::ResumeSeason()
{
	return {
		LaunchTypes::ResumeSeason, std::nullopt, std::nullopt, SoloMode::Season, StartType::PrebuiltTeams};
}

GameSettings *MenuLaunch::FindSettings(engine::Engine &engine, GameSettings *sceneReference)
{
	// A later load of the start scene brings a copy that destroys itself at the end of its first
	// frame; until then it shares the kept instance's name and stands first in the search.
	const engine::SceneManager &scenes = engine.Scenes();
	for(const engine::Scene *scene : {&scenes.ActiveScene(), &scenes.KeptObjects()})
		if(engine::SceneObject *object = scene->Find(kSettingsObjectName, true);
			object && !object->IsDestroyed())
			if(auto *settings = object->GetComponent<GameSettings>())
				return settings;
	if(sceneReference && !sceneReference->GetObject().IsDestroyed())
		return sceneReference;
	return nullptr;
}

void MenuLaunch::Write(GameSettings &settings, const Row &row)
{
	settings.launchType = row.launchType;
	if(row.team1)
	{
		settings.team1 = *row.team1;
		LogSet("team1", CardContentNames::Name(*row.team1));
	}
	if(row.team2)
	{
		settings.team2 = *row.team2;
		LogSet("team2", CardContentNames::Name(*row.team2));
	}
	settings.gameType = GameControl::GameType::SoloVsAI;
	settings.soloMode = row.soloMode;
	LogSet("soloMode", Name(row.soloMode));
	settings.gameStartType = row.gameStartType;
	LogSet("gameStartType", Name(row.gameStartType));
}

engine::Task<> MenuLaunch::LeaveForMatch(
	engine::Engine &engine, engine::Ref<MusicAudio> musicAudio, engine::Ref<PleaseWaitNotify> pleaseWait)
{
	if(musicAudio)
		co_await musicAudio->FadeOut(kMusicFadeSeconds);
	if(pleaseWait)
	{
		pleaseWait->ShowDialog();
		co_await engine::Seconds(PleaseWaitNotify::kFadeInSeconds);
	}
	LoadMatchScene(engine);
	co_await engine::NextFrame();
}

void MenuLaunch::LoadMatchScene(engine::Engine &engine)
{
	engine.Scenes().LoadScene(MatchStart::kMatchSceneName);
	// The load takes effect at the end of this frame, after the menus are gone; the hook that
	// runs after it outlives them and removes itself once it has run.
	auto hook = std::make_shared<int>(0);
	*hook = engine.AddFrameHook(engine::FramePhase::Draw, [&engine, hook](double) {
		engine.RemoveFrameHook(*hook);
		if(engine.Scenes().ActiveSceneName() != MatchStart::kMatchSceneName)
			return;
		engine::SceneObject *control = engine.Scenes().FindObject("GameControl", true);
		if(!control)
		{
			engine::Log::Write("MenuLaunch.LoadMatchScene() - the match table has no GameControl object");
			return;
		}
		if(!control->GetComponent<MatchStart>())
			control->AddComponent<MatchStart>();
	});
}

engine::Task<> MenuLaunch::UntilHidden(engine::SceneObject &object)
{
	// Named before the wait: GCC 12 destroys a capturing lambda twice when it is a temporary of
	// a co_await.
	const engine::Ref<engine::SceneObject> watched(object);
	const auto hidden = [watched] { return !watched || !watched->IsActiveSelf(); };
	co_await engine::Until(hidden);
}

std::string_view MenuLaunch::Name(GameControl::SoloMode value)
{
	switch(value)
	{
	case SoloMode::SingleGame:
		return "SingleGame";
	case SoloMode::Season:
		return "Season";
	case SoloMode::None:
		return "None";
	}
	return "";
}

std::string_view MenuLaunch::Name(GameControl::StartType value)
{
	switch(value)
	{
	case StartType::PrebuiltTeams:
		return "PrebuiltTeams";
	case StartType::StarsOnly:
		return "StarsOnly";
	}
	return "";
}

}  // namespace gridiron
