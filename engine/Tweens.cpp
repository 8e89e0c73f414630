// Tweens.cpp
#include "engine/Tweens.h"

#include "engine/SceneObject.h"
#include "engine/TweenRunner.h"
#include "engine/TweenValue.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

using Position = Vec3 (SceneObject::*)() const;
using SetPosition = void (SceneObject::*)(Vec3);

// Alive until it is destroyed, not only until it is freed at the end of that frame.
TweenValue<Vec3>::Alive ObjectAlive(const Ref<SceneObject> &ref)
{
	return [ref] { return ref.IsAlive() && !ref->IsDestroyed(); };
}

template <class T>
TweenHandle Run(Engine &engine, std::shared_ptr<TweenValue<T>> tween)
{
	TweenRunner::For(engine).Add(tween);
	return TweenHandle(std::move(tween));
}

TweenHandle VectorTween(SceneObject &object, Position get, SetPosition set, Vec3 value, double duration,
	const TweenSettings &settings, bool shortestAngles = false)
{
	Ref<SceneObject> ref(object);
	auto tween = std::make_shared<TweenValue<Vec3>>([ref, get] { return ((*ref).*get)(); },
		[ref, set](const Vec3 &current) { ((*ref).*set)(current); }, ObjectAlive(ref), value, duration,
		settings);
	if(shortestAngles)
		tween->UseShortestAngles();
	return Run(object.GetEngine(), std::move(tween));
}

// One component of a position; the others are read afresh each time it is written.
TweenHandle AxisTween(SceneObject &object, Position get, SetPosition set, float Vec3::*axis, float value,
	double duration, const TweenSettings &settings)
{
	Ref<SceneObject> ref(object);
	auto tween = std::make_shared<TweenValue<float>>([ref, get, axis] { return ((*ref).*get)().*axis; },
		[ref, get, set, axis](const float &current) {
			Vec3 position = ((*ref).*get)();
			position.*axis = current;
			((*ref).*set)(position);
		},
		ObjectAlive(ref), value, duration, settings);
	return Run(object.GetEngine(), std::move(tween));
}

}  // namespace

TweenHandle Tweens::MoveLocal(SceneObject &object, Vec3 value, double duration, const TweenSettings &settings)
{
	return VectorTween(
		object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, value, duration, settings);
}

TweenHandle Tweens::MoveLocalX(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return AxisTween(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec3::x, value,
		duration, settings);
}

TweenHandle Tweens::MoveLocalY(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return AxisTween(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec3::y, value,
		duration, settings);
}

TweenHandle Tweens::MoveLocalZ(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return AxisTween(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec3::z, value,
		duration, settings);
}

TweenHandle Tweens::MoveWorld(SceneObject &object, Vec3 value, double duration, const TweenSettings &settings)
{
	return VectorTween(
		object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, value, duration, settings);
}

TweenHandle Tweens::MoveWorldX(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return AxisTween(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, &Vec3::x, value,
		duration, settings);
}

TweenHandle Tweens::MoveWorldY(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return AxisTween(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, &Vec3::y, value,
		duration, settings);
}

TweenHandle Tweens::MoveWorldZ(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return AxisTween(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, &Vec3::z, value,
		duration, settings);
}

TweenHandle Tweens::Scale(SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return Scale(object, Vec3{value, value, value}, duration, settings);
}

TweenHandle Tweens::Scale(SceneObject &object, Vec3 value, double duration, const TweenSettings &settings)
{
	// SetLocalScale is overloaded; this picks the per-axis form.
	SetPosition set = &SceneObject::SetLocalScale;
	return VectorTween(object, &SceneObject::LocalScale, set, value, duration, settings);
}

TweenHandle Tweens::Rotate(SceneObject &object, Vec3 degrees, double duration, const TweenSettings &settings)
{
	return VectorTween(
		object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees, duration, settings, true);
}

TweenHandle Tweens::Float(Engine &engine, std::shared_ptr<const LifeToken> token, std::function<float()> get,
	std::function<void(float)> set, float value, double duration, const TweenSettings &settings)
{
	if(!token)
		throw std::invalid_argument("Tweens.Float() - the target has no life token");
	std::weak_ptr<const LifeToken> life = token;
	auto alive = [life] {
		std::shared_ptr<const LifeToken> held = life.lock();
		return held && held->alive;
	};
	auto tween = std::make_shared<TweenValue<float>>(
		std::move(get), [set = std::move(set)](const float &current) { set(current); }, std::move(alive),
		value, duration, settings);
	return Run(engine, std::move(tween));
}

std::shared_ptr<Sequence> Tweens::CreateSequence(Engine &engine)
{
	auto sequence = std::make_shared<Sequence>();
	TweenRunner::For(engine).Add(sequence);
	return sequence;
}

}  // namespace engine
