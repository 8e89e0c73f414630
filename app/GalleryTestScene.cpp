// GalleryTestScene.cpp
// The gallery's first piece: the small test scene of the content (a card quad, a text label
// and a button), loaded through the scene loader as every scene of the game is.
#include "app/Gallery.h"

#include "engine/Engine.h"

namespace gridiron {

namespace {

void BuildTestScene(engine::Engine &engine, const std::filesystem::path &)
{
	engine.Scenes().LoadScene("GalleryTest");
}

const Gallery::Registration kTestScene("test-scene",
	"a card quad, a text label and a button from content/scenes/GalleryTest.json", BuildTestScene);

}  // namespace

}  // namespace gridiron
