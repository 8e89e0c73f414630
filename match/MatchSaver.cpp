// MatchSaver.cpp
#include "match/MatchSaver.h"

#include "core/GameControl.h"
#include "match/MatchTutorial.h"
#include "table/MatchPorts.h"

namespace gridiron {

namespace {

// A table without saved games: nothing is saved, erased or loaded.
class NoSaver final : public MatchSaver {
public:
	void Save() override {}
	engine::Task<bool> LoadGame() override { co_return false; }
	void EraseSave() override {}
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
