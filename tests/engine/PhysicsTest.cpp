// PhysicsTest.cpp
// Ray casts against box colliders: the nearest box wins, hidden objects, disabled colliders
// and masked layers are passed through, and the box maths behind it (ray entry, overlap).
#include "engine/Physics.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/PhysicsBounds.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

class PhysicsTest : public testing::Test {
protected:
	PhysicsTest()
	{
		Screen::Of(engine).SetSize(1600, 1000);
		SceneObject &eye = Root("Camera");
		eye.SetLocalPosition({0.f, 0.f, -100.f});
		camera = &eye.AddComponent<Camera>();
		camera->SetOrthographicSize(5.f);
	}

	SceneObject &Root(std::string name)
	{
		return engine.Scenes().ActiveScene().CreateObject(std::move(name));
	}

	// A 2 x 3 card at (x, y, z) on a layer.
	SceneObject &Card(std::string name, float x, float y, float z, std::string layer = "Cards")
	{
		SceneObject &card = Root(std::move(name));
		card.SetLocalPosition({x, y, z});
		card.SetLayer(std::move(layer));
		card.AddComponent<BoxCollider>(Vec3{}, Vec3{2.f, 3.f, 0.f}, true);
		return card;
	}

	std::string HitName(Vec3 screenPoint, const PhysicsLayerMask &mask = {})
	{
		std::optional<RaycastHit> hit = Physics::Of(engine).RaycastFromScreen(screenPoint, mask);
		return hit ? hit->object->GetName() : "nothing";
	}

	Engine engine;
	Camera *camera = nullptr;
	// The middle of the screen, and a point one world unit right of it (the view is 16 x 10).
	const Vec3 centre{800.f, 500.f, 0.f};
	const Vec3 oneRight{900.f, 500.f, 0.f};
};

TEST_F(PhysicsTest, TheRayHitsTheTopmostCardOnTheCardsLayer)
{
	Card("Under", 0.f, 0.f, 5.f);
	Card("Top", 0.5f, 0.f, 2.f);
	Card("Middle", 0.f, 0.f, 3.f);
	Card("Target", 0.f, 0.f, 1.f, "DropTargets");
	SceneObject &hidden = Card("Hidden", 0.f, 0.f, 0.f);
	hidden.SetActive(false);

	PhysicsLayerMask cards = PhysicsLayerMask::Only({"Cards"});
	EXPECT_EQ(HitName(centre, cards), "Top");
	// One unit right the topmost card's right edge is exactly under the point: edges count.
	EXPECT_EQ(HitName({900.f, 500.f, 0.f}, cards), "Top");
	EXPECT_EQ(HitName({910.f, 500.f, 0.f}, cards), "Top");
	EXPECT_EQ(HitName({710.f, 500.f, 0.f}, cards), "Middle");
	// Without a filter the drop target in front wins; with it left out, the cards again.
	EXPECT_EQ(HitName(centre), "Target");
	EXPECT_EQ(HitName(centre, PhysicsLayerMask::AllExcept({"DropTargets"})), "Top");
	EXPECT_EQ(HitName({100.f, 100.f, 0.f}), "nothing");

	// Shown again, the hidden card is the nearest.
	hidden.SetActive(true);
	EXPECT_EQ(HitName(centre, cards), "Hidden");
}

TEST_F(PhysicsTest, HiddenParentsAndDisabledCollidersTakeNoHits)
{
	SceneObject &row = Root("Row");
	row.CreateChild("Card").AddComponent<BoxCollider>(Vec3{}, Vec3{2.f, 3.f, 0.f});
	BoxCollider &front = *Card("Front", 0.f, 0.f, -1.f).GetComponent<BoxCollider>();
	EXPECT_EQ(HitName(centre), "Front");

	front.SetEnabled(false);
	EXPECT_EQ(HitName(centre), "Card");

	// A hidden parent hides its children's colliders too.
	row.SetActive(false);
	EXPECT_EQ(HitName(centre), "nothing");
}

TEST_F(PhysicsTest, HitReportsPointAndDistanceAndTiesGoToSceneOrder)
{
	SceneObject &first = Card("First", 1.f, 0.f, 4.f);
	Card("Second", 1.f, 0.f, 4.f);
	std::optional<RaycastHit> hit = Physics::Of(engine).RaycastFromScreen(oneRight);
	ASSERT_TRUE(hit);
	EXPECT_EQ(hit->object, &first);
	EXPECT_EQ(hit->collider, first.GetComponent<BoxCollider>());
	// The ray starts on the near plane, 0.3 in front of the camera at z -100.
	EXPECT_FLOAT_EQ(hit->distance, 104.f - 0.3f);
	EXPECT_FLOAT_EQ(hit->point.x, 1.f);
	EXPECT_FLOAT_EQ(hit->point.z, 4.f);
}

TEST_F(PhysicsTest, CollidersFollowWorldPositionAndScaleAndTheirCentre)
{
	SceneObject &row = Root("Row");
	row.SetLocalPosition({2.f, 0.f, 0.f});
	row.SetLocalScale(2.f);
	SceneObject &card = row.CreateChild("Card");
	card.SetLocalPosition({1.f, 0.f, 0.f});
	// World centre 2 + 2 * (1 + 0.5) = 5, world width 2 * 1 = 2: x from 4 to 6.
	card.AddComponent<BoxCollider>(Vec3{0.5f, 0.f, 0.f}, Vec3{1.f, 1.f, 0.f});
	PhysicsBounds bounds = card.GetComponent<BoxCollider>()->WorldBounds();
	EXPECT_FLOAT_EQ(bounds.min.x, 4.f);
	EXPECT_FLOAT_EQ(bounds.max.x, 6.f);
	EXPECT_EQ(HitName({800.f + 350.f, 500.f, 0.f}), "nothing");
	EXPECT_EQ(HitName({800.f + 450.f, 500.f, 0.f}), "Card");
	EXPECT_EQ(HitName({800.f + 650.f, 500.f, 0.f}), "nothing");
}

TEST_F(PhysicsTest, WithoutAMainCameraAScreenRayHitsNothing)
{
	Card("Card", 0.f, 0.f, 0.f);
	camera->GetObject().SetActive(false);
	EXPECT_EQ(Camera::Main(engine), nullptr);
	EXPECT_EQ(HitName(centre), "nothing");
}

TEST(PhysicsBoundsTest, RayEntry)
{
	const PhysicsBounds box{{-1.f, -1.f, 0.f}, {1.f, 1.f, 2.f}};
	const float none = -1.f;
	struct Case {
		const char *what;
		Ray ray;
		float entry;
	};
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const Case cases[] = {
		{"straight on", {{0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}}, 5.f},
		{"unnormalised direction", {{0.f, 0.f, -5.f}, {0.f, 0.f, 10.f}}, 5.f},
		{"on the edge", {{1.f, -1.f, -5.f}, {0.f, 0.f, 1.f}}, 5.f},
		{"beside", {{1.01f, 0.f, -5.f}, {0.f, 0.f, 1.f}}, none},
		{"behind the origin", {{0.f, 0.f, 5.f}, {0.f, 0.f, 1.f}}, none},
		{"origin inside", {{0.f, 0.f, 1.f}, {0.f, 0.f, 1.f}}, none},
		{"origin on the face", {{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 0.f},
		{"slanted", {{-4.f, 0.f, -3.f}, {3.f, 0.f, 4.f}}, 5.f},
		{"no direction", {{0.f, 0.f, -5.f}, {0.f, 0.f, 0.f}}, none},
		{"not a number", {{0.f, 0.f, -5.f}, {0.f, nan, 1.f}}, none},
	};
	for(const Case &c : cases)
	{
		std::optional<float> entry = box.RayEntry(c.ray);
		if(c.entry == none)
			EXPECT_FALSE(entry) << c.what;
		else
		{
			ASSERT_TRUE(entry) << c.what;
			EXPECT_NEAR(*entry, c.entry, 1e-5f) << c.what;
		}
	}
	// A flat box (a card) is hit face on.
	const PhysicsBounds flat{{-1.f, -1.f, 3.f}, {1.f, 1.f, 3.f}};
	EXPECT_EQ(flat.RayEntry({{0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}}), 8.f);
}

TEST(PhysicsBoundsTest, IntervalsOverlap)
{
	struct Case {
		float aMin, aMax, bMin, bMax;
		bool overlap;
	};
	const Case cases[] = {
		{0.f, 2.f, 1.f, 3.f, true}, {0.f, 2.f, 2.f, 3.f, false},  // touching only
		{0.f, 2.f, 3.f, 4.f, false}, {0.f, 4.f, 1.f, 2.f, true},  // one inside the other
		{1.f, 1.f, 0.f, 2.f, true},                               // flat inside
		{2.f, 2.f, 0.f, 2.f, true},                               // flat on the end
		{3.f, 3.f, 0.f, 2.f, false}, {1.f, 1.f, 1.f, 1.f, true},  // two flat boxes in one plane
	};
	for(const Case &c : cases)
	{
		EXPECT_EQ(PhysicsBounds::IntervalsOverlap(c.aMin, c.aMax, c.bMin, c.bMax), c.overlap)
			<< c.aMin << ".." << c.aMax << " against " << c.bMin << ".." << c.bMax;
		EXPECT_EQ(PhysicsBounds::IntervalsOverlap(c.bMin, c.bMax, c.aMin, c.aMax), c.overlap);
	}
}

TEST(PhysicsLayerMaskTest, Membership)
{
	EXPECT_TRUE(PhysicsLayerMask().Contains("Cards"));
	EXPECT_TRUE(PhysicsLayerMask::Only({"Cards"}).Contains("Cards"));
	EXPECT_FALSE(PhysicsLayerMask::Only({"Cards"}).Contains("Default"));
	EXPECT_FALSE(PhysicsLayerMask::AllExcept({std::string(PhysicsLayerMask::kIgnoreRaycast)})
					 .Contains(PhysicsLayerMask::kIgnoreRaycast));
	EXPECT_TRUE(PhysicsLayerMask::AllExcept({"Cards"}).Contains("DropTargets"));
	EXPECT_FALSE(PhysicsLayerMask::Only({}).Contains("Default"));
}

}  // namespace
}  // namespace engine
