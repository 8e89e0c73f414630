// Tweens.h
// The builders of the value-animation library. Each builds a tween, registers it with its
// engine's TweenRunner and returns its handle; it first moves in the engine's next tween
// phase. The duration is in seconds; the settings give the curve (out-quad unless told),
// loops, delay, and the relative and from forms (TweenSettings.h).
//
// Scene-object tweens hold a weak reference and are killed once the object is destroyed.
// Per-axis moves animate one component and leave the other two as they are each frame.
// Rotations animate the local Euler angles the shortest way. Other float properties (an
// alpha, a volume) go through Fade with a getter and a setter, which may be member
// functions:
//     Tweens::Fade(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, 0.5);
#pragma once

#include "engine/LifeToken.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/TweenHandle.h"
#include "engine/TweenSettings.h"
#include "engine/TweenValue.h"
#include "engine/Vec3.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Engine;
class SceneObject;

class Tweens {
public:
	// Moves of the local position (relative to the parent) and of the world position, to a
	// point or along one axis.
	static TweenHandle MoveLocal(
		SceneObject &object, Vec3 value, double duration, const TweenSettings &settings = {});
	static TweenHandle MoveLocalX(
		SceneObject &object, float value, double duration, const TweenSettings &settings = {});
	static TweenHandle MoveLocalY(
		SceneObject &object, float value, double duration, const TweenSettings &settings = {});
	static TweenHandle MoveLocalZ(
		SceneObject &object, float value, double duration, const TweenSettings &settings = {});
	static TweenHandle MoveWorld(
		SceneObject &object, Vec3 value, double duration, const TweenSettings &settings = {});
	static TweenHandle MoveWorldX(
		SceneObject &object, float value, double duration, const TweenSettings &settings = {});
	static TweenHandle MoveWorldY(
		SceneObject &object, float value, double duration, const TweenSettings &settings = {});
	static TweenHandle MoveWorldZ(
		SceneObject &object, float value, double duration, const TweenSettings &settings = {});

	// The local scale: uniform (all three axes to one value) or per axis.
	static TweenHandle Scale(
		SceneObject &object, float value, double duration, const TweenSettings &settings = {});
	static TweenHandle Scale(
		SceneObject &object, Vec3 value, double duration, const TweenSettings &settings = {});

	// The local Euler angles in degrees, each turning the shortest way.
	static TweenHandle Rotate(
		SceneObject &object, Vec3 degrees, double duration, const TweenSettings &settings = {});

	// Any float property of a target that lives while its life token says so (a null token
	// throws std::invalid_argument).
	static TweenHandle Float(Engine &engine, std::shared_ptr<const LifeToken> token,
		std::function<float()> get, std::function<void(float)> set, float value, double duration,
		const TweenSettings &settings = {});

	// A float property of a component (or object) read and written through callables taking it
	// by reference, e.g. a getter and a setter member function.
	template <class T, class Get, class Set>
	static TweenHandle Fade(
		T &target, Get get, Set set, float value, double duration, const TweenSettings &settings = {})
	{
		return Start(target.GetEngine(),
			std::make_shared<PropertyTween<T, Get, Set>>(target, get, set, value, duration, settings));
	}

	// An empty sequence of this engine, registered and running; fill it before the next frame.
	static std::shared_ptr<Sequence> CreateSequence(Engine &engine);

private:
	// What Fade builds: the target and its two callables in the tween itself.
	template <class T, class Get, class Set>
	class PropertyTween final : public TweenValue<float> {
	public:
		PropertyTween(
			T &target, Get get, Set set, float value, double duration, const TweenSettings &settings)
			: TweenValue(duration, settings)
			, target(target)
			, get(std::move(get))
			, set(std::move(set))
		{
			SetEnds(value);
		}

	protected:
		bool TargetAlive() const override { return target.IsAlive(); }
		float Read() const override { return std::invoke(get, *target); }
		void Write(const float &value) override { std::invoke(set, *target, value); }

	private:
		Ref<T> target;
		Get get;
		Set set;
	};

	// Registers a built tween with the engine's runner.
	static TweenHandle Start(Engine &engine, std::shared_ptr<Tween> tween);
};

}  // namespace engine
