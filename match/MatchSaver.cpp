// MatchSaver.cpp
#include "match/MatchSaver.h"

#include "core/GameControl.h"
#include "engine/Log.h"
#include "match/MatchTutorial.h"
#include "table/MatchPorts.h"

namespace gridiron {

namespace {

// Each routine the saved games would carry out says in one line that it is not built yet.
class NoSaver final : public MatchSaver {
public:
	void Save() override { engine::Log::Write("GameControl.SaveGame() - not built yet; nothing happens"); }
	engine::Task<bool> LoadGame() override
	{
		engine::Log::Write(
			"GameControl.Setup() - SaveRestoreGame.LoadGame is not built yet; the default match");
		co_return false;
	}
	void EraseSave() override
	{
		engine::Log::Write(
			"SaveRestoreGame.EraseSave() - the saved games are not built yet; nothing to erase");
	}
	bool SaveExists() const override { return false; }
};

}  // namespace

void MatchSaver::SaveGame(const GameControl &control)
{
	if(!MatchTutorial::Of(&control).KeepsNoSave())
		Of(&control).Save();
}

MatchSaver &MatchSaver::Of(const GameControl *control)
{
	return PortOn<MatchSaver>(control);
}

MatchSaver &MatchSaver::None()
{
	static NoSaver none;
	return none;
}

}  // namespace gridiron
