// CardLibrary.cpp
#include "table/CardLibrary.h"

#include "core/CardContentLoader.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/TextureGenerators.h"
#include "table/CardFaceTextures.h"
#include "table/DropTargetTextures.h"

#include <stdexcept>

namespace gridiron {

// Fills both dictionaries once and hands them out by reference. Players and Actions go through
// EnsureLoaded, which finds the content root and passes it to Load; a direct call of Load with
// another root beforehand wins, and later roots are ignored.
CardLibrary &CardLibrary::Of(engine::Engine &engine)
{
	return engine.Service<CardLibrary>();
}

CardLibrary::CardLibrary(engine::Engine &engine)
	: engine(engine)
{}

const PlayerCardDictionary &CardLibrary::Players()
{
	EnsureLoaded();
	return *players;
}

const ActionCardDictionary &CardLibrary::Actions()
{
	EnsureLoaded();
	return *actions;
}

void CardLibrary::Load(const std::filesystem::path &contentRoot)
{
	if(IsLoaded())
		return;
	// The members are set only after the read succeeds, so a throw leaves IsLoaded false and the
	// next call tries again. Registration follows, because the painters refer to the dictionaries
	// held here.
	CardContentLoader::Dictionaries read = CardContentLoader::LoadDictionaries(contentRoot);
	players = std::move(read.players);
	actions = std::move(read.actions);
	CardFaceTextures::Register(engine::TextureGenerators::Of(engine), *players, *actions);
	DropTargetTextures::Register(engine::TextureGenerators::Of(engine));
}

void CardLibrary::EnsureLoaded()
{
	if(IsLoaded())
		return;
	std::filesystem::path root = engine::SceneLoader::InstalledContentRoot(engine);
	if(root.empty())
		throw std::runtime_error("CardLibrary - no scene loader is installed to name the content root");
	Load(root);
}

}  // namespace gridiron
