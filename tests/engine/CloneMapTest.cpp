// CloneMapTest.cpp
// The map of a copy of a numbered tree answers as a map of entries would: the copy of each
// original added so far, nothing for an original not yet copied or outside the tree, and
// references to anything outside left as they are.
#include "engine/CloneMap.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Part final : public Component {};

TEST(CloneMapTest, ANumberedTreesMapFindsTheCopiesAddedInItsOrder)
{
	Engine engine;
	Scene &scene = engine.Scenes().ActiveScene();
	SceneObject &tree = scene.CreateObject("Tree");
	SceneObject &leaf = tree.CreateChild("Leaf");
	Part &treePart = tree.AddComponent<Part>();
	Part &leafPart = leaf.AddComponent<Part>();
	SceneObject &outside = scene.CreateObject("Outside");
	Part &outsidePart = outside.AddComponent<Part>();
	CloneMap::Numbering numbering;
	numbering.Add(tree);
	numbering.Add(treePart);
	numbering.Add(leaf);
	numbering.Add(leafPart);

	SceneObject &treeCopy = scene.CreateObject("Tree copy");
	SceneObject &leafCopy = treeCopy.CreateChild("Leaf copy");
	Part &treePartCopy = treeCopy.AddComponent<Part>();
	CloneMap map(numbering);
	map.Add(tree, treeCopy);
	map.Add(treePart, treePartCopy);

	EXPECT_EQ(map.Find(&tree), &treeCopy);
	EXPECT_EQ(map.Find(&treePart), &treePartCopy);
	EXPECT_EQ(map.Find(&leaf), nullptr);
	EXPECT_EQ(map.Find(&leafPart), nullptr);
	EXPECT_EQ(map.Find(&outside), nullptr);
	EXPECT_EQ(map.Find(&outsidePart), nullptr);

	map.Add(leaf, leafCopy);
	Part &leafPartCopy = leafCopy.AddComponent<Part>();
	map.Add(leafPart, leafPartCopy);
	EXPECT_EQ(map.Remap(Ref<SceneObject>(&leaf)).Get(), &leafCopy);
	EXPECT_EQ(map.Remap(Ref<Part>(&leafPart)).Get(), &leafPartCopy);
	EXPECT_EQ(map.Remap(Ref<Part>(&outsidePart)).Get(), &outsidePart);
	EXPECT_EQ(map.Remap(Ref<SceneObject>(&outside)).Get(), &outside);
	EXPECT_EQ(map.Copies().size(), 2u);
}

}  // namespace
}  // namespace engine
