// OwnComponentTest.cpp
// A component's kept lookup of another on its own object: found once one is there, and found
// anew by the copy in a cloned object.
#include "engine/OwnComponent.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

class Target : public Component {
public:
	std::unique_ptr<Component> Clone() const override { return std::make_unique<Target>(*this); }
};

class Holder : public Component {
public:
	std::unique_ptr<Component> Clone() const override { return std::make_unique<Holder>(*this); }
	Target *Found() const { return target.Get(*this); }

private:
	OwnComponent<Target> target;
};

TEST(OwnComponentTest, FindsTheFirstOnceThereAndACloneFindsItsOwn)
{
	Engine engine;
	SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Card");
	Holder &holder = object.AddComponent<Holder>();
	EXPECT_EQ(holder.Found(), nullptr) << "none yet";

	Target &first = object.AddComponent<Target>();
	EXPECT_EQ(holder.Found(), &first) << "a missing one is looked for again";
	object.AddComponent<Target>();
	EXPECT_EQ(holder.Found(), &first) << "a later one does not come first";

	SceneObject &copy = object.Clone();
	Holder *copied = copy.GetComponent<Holder>();
	ASSERT_NE(copied, nullptr);
	EXPECT_EQ(copied->Found(), copy.GetComponent<Target>());
	EXPECT_NE(copied->Found(), &first);
}

}  // namespace
}  // namespace engine
