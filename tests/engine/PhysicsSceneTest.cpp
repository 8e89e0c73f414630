// PhysicsSceneTest.cpp
// The camera, collider, rigid body and audio source as scene content: their registered fields
// load from a scene file, and a card cloned from a template keeps its collider.
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/RigidBody.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Works in two stages: the loaded scene's fields are read directly first, then the scene is handed
// to the engine so that a ray can be cast at a card cloned into it.
TEST(PhysicsSceneTest, RegisteredFieldsLoadFromAScene)
{
	const char *text = R"({
		"objects": [
			{"name": "Camera", "position": [0, 0, -100],
			 "components": [{"type": "Camera", "fields": {"orthographicSize": 7.5, "nearClipPlane": 1,
			                                              "farClipPlane": 500}}]},
			{"name": "Row", "components": [{"type": "RigidBody", "fields": {"drag": 3, "isKinematic": true,
			                                                                 "velocity": [1, 0, 0]}}]},
			{"name": "Bumper", "layer": "Bumpers",
			 "components": [{"type": "BoxCollider", "fields": {"centre": [0.5, 0, 0], "size": [1, 10, 1],
			                                                   "isTrigger": false}}]},
			{"name": "Crowd", "components": [{"type": "AudioSource", "fields": {"clip": "crowdLoop1.wav",
			                                                                  "volume": 0.1, "loop": true}}]}
		],
		"templates": [
			{"name": "Card", "layer": "Cards",
			 "components": [{"type": "BoxCollider", "fields": {"size": [2, 3, 0], "isTrigger": true}}]}
		]
	})";
	Engine engine;
	std::unique_ptr<Scene> scene =
		SceneLoader(GRIDIRON_SOURCE_DIR).LoadText(engine, "Test", text, "Test.json");

	const Camera &camera = *scene->Find("Camera", true)->GetComponent<Camera>();
	// Values such as 7.5 are exact in binary, so plain equality is enough.
	EXPECT_EQ(camera.OrthographicSize(), 7.5f);
	EXPECT_EQ(camera.nearClipPlane, 1.f);
	EXPECT_EQ(camera.farClipPlane, 500.f);
	const RigidBody &body = *scene->Find("Row", true)->GetComponent<RigidBody>();
	EXPECT_EQ(body.drag, 3.f);
	EXPECT_TRUE(body.IsKinematic());
	EXPECT_EQ(body.Velocity(), (Vec3{1.f, 0.f, 0.f}));
	const BoxCollider &bumper = *scene->Find("Bumper", true)->GetComponent<BoxCollider>();
	EXPECT_EQ(bumper.centre, (Vec3{0.5f, 0.f, 0.f}));
	EXPECT_EQ(bumper.size, (Vec3{1.f, 10.f, 1.f}));
	EXPECT_TRUE(bumper.IsSolid());
	const AudioSource &crowd = *scene->Find("Crowd", true)->GetComponent<AudioSource>();
	EXPECT_EQ(crowd.clip.Key(), "crowdLoop1.wav");
	// 0.1 is not exact in binary, so the loaded number must round to the same float as the literal
	// 0.1f.
	EXPECT_EQ(crowd.volume, 0.1f);
	EXPECT_TRUE(crowd.loop);

	// A card cloned from the template under the row is hit by a ray through the camera.
	SceneObject *cardTemplate = SceneLoader::FindTemplate(*scene, "Card");
	ASSERT_NE(cardTemplate, nullptr);
	// The factory moves the scene out of the local pointer, so it can deliver it only once and
	// "scene" must not be used afterwards. The template pointer stays valid, since moving a
	// unique_ptr leaves the object where it is.
	engine.Scenes().SetSceneFactory([&scene](Engine &, const std::string &) { return std::move(scene); });
	engine.Scenes().LoadScene("Test");
	// A step of no time lets the engine run a frame without the row's velocity of 1 carrying it
	// anywhere.
	engine.Step(0.);
	SceneObject &row = *engine.Scenes().FindObject("Row");
	SceneObject &card = cardTemplate->Clone(&row);
	card.SetActive(true);
	// With the row at the origin the card lies 105 in front of the camera at z = -100, within its
	// clip planes of 1 and 500.
	card.SetLocalPosition({0.f, 0.f, 5.f});
	// On a 1920 x 1200 screen this pixel is the centre, so the ray runs along x = 0, y = 0. The
	// bumper's box spans x from 0 to 1 and lies nearer than the card, so the mask keeps it out of
	// the result. The card is found only if the clone kept its layer too.
	std::optional<RaycastHit> hit = Physics::Of(engine).Raycast(
		Camera::Main(engine)->ScreenPointToRay({960.f, 600.f, 0.f}), PhysicsLayerMask::Only({"Cards"}));
	ASSERT_TRUE(hit);
	EXPECT_EQ(hit->object, &card);
	// The ray hit a trigger with no depth, so neither property hides a collider from this cast.
	EXPECT_TRUE(card.GetComponent<BoxCollider>()->isTrigger);
}

}  // namespace
}  // namespace engine
