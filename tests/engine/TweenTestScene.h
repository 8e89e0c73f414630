// TweenTestScene.h
// The small scene the tween tests animate: a parent with an offset and a scale (so local and
// world positions differ), a panel under it with a fadable alpha, and a host component that
// runs the test routines. Time is stepped by hand.
#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Vec3.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {

inline void PrintTo(const Vec3 &v, std::ostream *out)
{
	*out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace test {

class TweenHost : public Component {};

// A float property behind a getter and a setter, as the UI's alphas and volumes are.
class Alpha : public Component {
public:
	float Get() const { return alpha; }
	void Set(float value) { alpha = value; }

private:
	float alpha = 1.f;
};

class TweenTestScene : public testing::Test {
protected:
	TweenTestScene()
		: root(engine.Scenes().ActiveScene().CreateObject("Root"))
		, panel(MakePanel("Panel"))
		, host(engine.Scenes().ActiveScene().CreateObject("Host").AddComponent<TweenHost>())
	{
		engine.SetThrowOnUnhandledFailure(true);
		root.SetLocalPosition({10.f, 20.f, 0.f});
		root.SetLocalScale(2.f);
	}

	// A child of the root at local (5, 5, 5) with an Alpha of 1.
	SceneObject &MakePanel(std::string name)
	{
		SceneObject &made = root.CreateChild(std::move(name));
		made.SetLocalPosition({5.f, 5.f, 5.f});
		made.AddComponent<Alpha>();
		return made;
	}

	void StepFrames(int frames, double dt)
	{
		for(int i = 0; i < frames; ++i)
			engine.Step(dt);
	}

	std::vector<std::string> trace;
	Engine engine;
	SceneObject &root;
	SceneObject &panel;
	TweenHost &host;
};

}  // namespace test
}  // namespace engine
