// gridiron.cpp
// The game's executable. The match table and the start screen are not assembled yet, so
// for now it only starts the engine's log and says so.
#include "engine/Log.h"

int main()
{
	engine::Log::Write("gridiron - the match table is not built yet; nothing to play.");
	return 0;
}
