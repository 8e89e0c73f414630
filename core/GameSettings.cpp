// GameSettings.cpp
#include "core/GameSettings.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldCodec.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

using Settings = GameSettings;

// Describes the launch settings to the component registry and keeps one live instance of them.
// Each table pairs an enumeration's names with its values, and the registration joins each table
// to the member it serves. At run time Awake either claims the static pointer or destroys the
// newcomer's object, Instance hands the pointer out, and the destructor clears it.
const engine::EnumNames<Settings::LaunchTypes> kLaunchTypeNames = {
	{"StartNew", Settings::LaunchTypes::StartNew}, {"Resume", Settings::LaunchTypes::Resume},
	{"Tutorial", Settings::LaunchTypes::Tutorial}, {"ResumeSeason", Settings::LaunchTypes::ResumeSeason}};
const engine::EnumNames<Settings::IntroLaunchTypes> kIntroLaunchTypeNames = {
	{"StartNew", Settings::IntroLaunchTypes::StartNew}, {"Restart", Settings::IntroLaunchTypes::Restart}};
const engine::EnumNames<TeamInfo::Teams> kTeamNames = {{"FreeAgents", TeamInfo::Teams::FreeAgents},
	{"Dallas", TeamInfo::Teams::Dallas}, {"Philadelphia", TeamInfo::Teams::Philadelphia},
	{"NewEngland", TeamInfo::Teams::NewEngland}, {"SanFrancisco", TeamInfo::Teams::SanFrancisco},
	{"Solitaire", TeamInfo::Teams::Solitaire}, {"Chicago", TeamInfo::Teams::Chicago},
	{"GreenBay", TeamInfo::Teams::GreenBay}, {"Pittsburgh", TeamInfo::Teams::Pittsburgh},
	{"Atlanta", TeamInfo::Teams::Atlanta}, {"Denver", TeamInfo::Teams::Denver},
	{"Seattle", TeamInfo::Teams::Seattle}, {"None", TeamInfo::Teams::None}};
const engine::EnumNames<GameControl::StartType> kStartTypeNames = {
	{"PrebuiltTeams", GameControl::StartType::PrebuiltTeams},
	{"StarsOnly", GameControl::StartType::StarsOnly}};
const engine::EnumNames<GameControl::GameType> kGameTypeNames = {
	{"StandardSolo", GameControl::GameType::StandardSolo}, {"SoloVsAI", GameControl::GameType::SoloVsAI}};
const engine::EnumNames<GameControl::SoloMode> kSoloModeNames = {
	{"SingleGame", GameControl::SoloMode::SingleGame}, {"Season", GameControl::SoloMode::Season},
	{"None", GameControl::SoloMode::None}};

// Must stay below the tables: namespace-scope objects in one file are initialised in order of
// definition, so the names are filled in before the registration can use them.
const engine::ComponentRegistry::Registration<GameSettings> kGameSettingsType("GameSettings", [](auto &type) {
	type.Field("launchType", &Settings::launchType, kLaunchTypeNames)
		.Field("introLaunchType", &Settings::introLaunchType, kIntroLaunchTypeNames)
		.Field("team1", &Settings::team1, kTeamNames)
		.Field("team2", &Settings::team2, kTeamNames)
		.Field("gameStartType", &Settings::gameStartType, kStartTypeNames)
		.Field("gameType", &Settings::gameType, kGameTypeNames)
		.Field("soloMode", &Settings::soloMode, kSoloModeNames)
		.Field("seasonTeamCount", &Settings::seasonTeamCount);
});

}  // namespace

GameSettings *GameSettings::instance = nullptr;

// The comparison matters for a duplicate: its destructor runs too, and must leave the pointer to
// the first instance alone.
GameSettings::~GameSettings()
{
	// An engine torn down (a test, the end of the run) takes the instance with it.
	if(instance == this)
		instance = nullptr;
}

GameSettings *GameSettings::Instance()
{
	// Null again once the registered instance is destroyed, so a caller should not keep the
	// pointer beyond that.
	return instance;
}

void GameSettings::Awake()
{
	// The second test lets the registered instance pass if Awake runs on it again, instead of
	// destroying itself.
	if(instance && instance != this)
	{
		GetObject().Destroy();
		return;
	}
	instance = this;
	GetEngine().Scenes().KeepAcrossLoads(GetObject());
}

}  // namespace gridiron
