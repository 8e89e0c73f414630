// SavedGameTable.h
// The saved-game tests' table: the default match run to its first save point once, its
// stored keys kept as the fixture, and a fresh table launched to resume a store.
#pragma once

#include "tests/match/MatchTestTable.h"

#include "core/GameSettings.h"
#include "engine/MemoryStore.h"
#include "saves/SaveRestoreGame.h"
#include "table/CoinFlipHeadsTails.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace gridiron::savestest {

using Entries = engine::PreferenceStore::Entries;
using States = GameControl::GameStates;

inline int CountLines(const engine::LogCapture &log, const std::string &part)
{
	int count = 0;
	for(const std::string &line : log.Lines())
		count += line.find(part) != std::string::npos ? 1 : 0;
	return count;
}

inline SaveRestoreGame &Saver(MatchTestTable &table)
{
	SaveRestoreGame *saver = table.control->GetObject().GetComponent<SaveRestoreGame>();
	if(!saver)
		throw std::runtime_error("the table has no saved game");
	return *saver;
}

// The default match run to its first save point; the store then holds the saved game.
inline Entries FirstSave()
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	table.engine.Store().SetInt("showedPrivacyPolicy", 1);
	table.control->gameSettings = nullptr;
	engine::RoutineHandle setup = table.Start(table.control->Setup(), "GameControl.Setup");
	try
	{
		table.RunUntil([&] { return table.engine.Store().WriteCount() > 0; }, "the first save");
	}
	catch(const std::exception &)
	{
		for(const std::string &line : table.log.Lines())
			std::fprintf(stderr, "%s\n", line.c_str());
		throw;
	}
	return table.engine.Store().Snapshot();
}

inline const Entries &SavedGame()
{
	static const Entries saved = FirstSave();
	return saved;
}

inline void Fill(engine::PreferenceStore &store, const Entries &entries)
{
	store.DeleteAll();
	for(const auto &[key, value] : entries)
		if(const int *number = std::get_if<int>(&value))
			store.SetInt(key, *number);
		else
			store.SetFloat(key, std::get<float>(value));
}

// A fresh table launched to resume the saved game in its store.
inline void LaunchResume(MatchTestTable &table)
{
	table.control->gameSettings = nullptr;
	GameSettings &settings =
		table.engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
	settings.launchType = GameSettings::LaunchTypes::Resume;
}

// A fresh table with the store's saved game loaded, run until its phase goes on.
inline void Resume(MatchTestTable &table)
{
	LaunchResume(table);
	table.Start(table.control->Setup(), "GameControl.Setup");
	table.RunUntil(
		[&] { return CountLines(table.log, "GameControl.ContinueLoadedPhase()") > 0; }, "the loaded phase");
}

}  // namespace gridiron::savestest
