// SceneLoaderTestComponents.h
// Component types registered for the loader and registry tests: one with a field of every
// kind, a counter of lifecycle hooks with a bindable handler, a cloneable card for
// templates, and a base and derived pair that share fields and handlers.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/HandlerBinding.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vec3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// Counts the hooks of every instance, so that a test can tell whether anything woke.
class HookCounter : public Component {
public:
	static inline int awakes = 0;
	static inline int starts = 0;
	static inline int destroys = 0;
	static void Reset() { awakes = starts = destroys = 0; }

	std::unique_ptr<Component> Clone() const override { return std::make_unique<HookCounter>(*this); }
	void PressButtonPressed() { ++presses; }

	int presses = 0;
	int weight = 1;

protected:
	void Awake() override { ++awakes; }
	void Start() override { ++starts; }
	void OnDestroyed() override { ++destroys; }
};

// A field of every kind, with defaults that differ from what the fixtures set.
class KindsProbe : public Component {
public:
	enum class Mode { Idle, Busy = 5 };

	bool flag = false;
	int count = -1;
	std::uint8_t small = 0;
	float speed = 0.f;
	double ratio = 0.;
	std::string label = "unset";
	Vec3 offset;
	Color tint;
	Mode mode = Mode::Idle;
	Ref<SceneObject> target;
	Ref<HookCounter> counter;
	HandlerBinding onPress;
	std::vector<int> numbers;
	std::vector<Ref<SceneObject>> slots;
	std::vector<Ref<HookCounter>> counters;
	std::vector<Mode> modes;
	std::vector<Color> palette;
	std::vector<HandlerBinding> actions;
};

// A card that lives on a template: it refers into its own tree, to the scene outside it, and
// binds a handler of its own tree.
class TemplateCard : public Component {
public:
	std::unique_ptr<Component> Clone() const override { return std::make_unique<TemplateCard>(*this); }
	void RemapReferences(const CloneMap &map) override;

	Ref<SceneObject> face;
	Ref<SceneObject> table;
	Ref<HookCounter> counter;
	HandlerBinding onTap;
};

// A base with fields and a handler, and a type derived from it that registers them too.
class BaseRow : public Component {
public:
	void ResetButtonPressed() { ++resets; }

	int capacity = 0;
	int resets = 0;
};

class DraftRow : public BaseRow {
public:
	bool drafted = false;
};

}  // namespace engine::test
