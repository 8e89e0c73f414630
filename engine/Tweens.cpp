// Tweens.cpp
#include "engine/Tweens.h"

#include "engine/SceneObject.h"
#include "engine/TweenRunner.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

using Position = Vec3 (SceneObject::*)() const;
using SetPosition = void (SceneObject::*)(Vec3);

// Alive until it is destroyed, not only until it is freed at the end of that frame.
bool ObjectAlive(const Ref<SceneObject> &ref)
{
	// The order matters: the reference is followed only once it is known to be alive.
	return ref.IsAlive() && !ref->IsDestroyed();
}

// A Vec3 property of a scene object: a position, the scale or the angles.
class ObjectTween final : public TweenValue<Vec3> {
public:
	ObjectTween(SceneObject &object, Position get, SetPosition set, Vec3 value, double duration,
		const TweenSettings &settings)
		: TweenValue(duration, settings)
		, object(object)
		, get(get)
		, set(set)
	{
		// Called here and not in the base constructor, because it may call the virtual Read() and
		// Write(), which need this class's members in place. A from tween therefore already moves
		// the object while it is being built.
		SetEnds(value);
	}

protected:
	// Goto() and Complete() ask this before they show anything, which is why Read() and Write()
	// follow the reference without a test of their own.
	bool TargetAlive() const override { return ObjectAlive(object); }
	Vec3 Read() const override { return ((*object).*get)(); }
	void Write(const Vec3 &value) override { ((*object).*set)(value); }

private:
	// A tween can outlive its object, since handles share it, so it holds a reference that can
	// tell when the object is gone.
	Ref<SceneObject> object;
	// The getter and setter must name the same property in the same space, or the value read at
	// the start would not match what is written.
	Position get;
	SetPosition set;
};

// One component of a position; the others are read afresh each time it is written.
class AxisTween final : public TweenValue<float> {
public:
	AxisTween(SceneObject &object, Position get, SetPosition set, float Vec3::*axis, float value,
		double duration, const TweenSettings &settings)
		: TweenValue(duration, settings)
		, object(object)
		, get(get)
		, set(set)
		, axis(axis)
	{
		// Needs axis set as well, since Read() picks the component through it.
		SetEnds(value);
	}

protected:
	bool TargetAlive() const override { return ObjectAlive(object); }
	float Read() const override { return ((*object).*get)().*axis; }
	void Write(const float &value) override
	{
		// Reads the whole vector again just before writing it, so an x tween and a y tween can run
		// on one object at once without undoing each other's component.
		Vec3 position = ((*object).*get)();
		position.*axis = value;
		((*object).*set)(position);
	}

private:
	Ref<SceneObject> object;
	Position get;
	SetPosition set;
	float Vec3::*axis;
};

// A float property reached through callables, alive while its life token says so.
class FunctionTween final : public TweenValue<float> {
public:
	FunctionTween(std::weak_ptr<const LifeToken> life, std::function<float()> get,
		std::function<void(float)> set, float value, double duration, const TweenSettings &settings)
		: TweenValue(duration, settings)
		, life(std::move(life))
		, get(std::move(get))
		, set(std::move(set))
	{
		// A relative or from tween calls get right here, and a from tween calls set too, before
		// the life token has been looked at.
		SetEnds(value);
	}

protected:
	bool TargetAlive() const override
	{
		// Holds the token while its flag is read. Either an expired token or a cleared flag ends
		// the tween.
		std::shared_ptr<const LifeToken> held = life.lock();
		return held && held->alive;
	}
	float Read() const override { return get(); }
	void Write(const float &value) override { set(value); }

private:
	// Weak, so that a running tween does not keep the token in existence after its owners let go.
	std::weak_ptr<const LifeToken> life;
	std::function<float()> get;
	std::function<void(float)> set;
};

template <class T>
TweenHandle Run(Engine &engine, std::shared_ptr<T> tween)
{
	// The runner gets its own share and the handle takes the other, so the tween runs on if the
	// caller drops the handle. Its clock starts here, after construction.
	TweenRunner::For(engine).Add(tween);
	return TweenHandle(std::move(tween));
}

TweenHandle VectorTween(SceneObject &object, Position get, SetPosition set, Vec3 value, double duration,
	const TweenSettings &settings, bool shortestAngles = false)
{
	auto tween = std::make_shared<ObjectTween>(object, get, set, value, duration, settings);
	// Must be set before the first pass begins, because Begin() lays out the path once and does
	// not look at the flag again.
	if(shortestAngles)
		tween->UseShortestAngles();
	return Run(object.GetEngine(), std::move(tween));
}

TweenHandle MoveAxis(SceneObject &object, Position get, SetPosition set, float Vec3::*axis, float value,
	double duration, const TweenSettings &settings)
{
	// The settings act on the chosen component alone: a relative 5 on an x of 2 runs to 7 and
	// leaves y and z as they are.
	return Run(
		object.GetEngine(), std::make_shared<AxisTween>(object, get, set, axis, value, duration, settings));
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
	return MoveAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec3::x, value,
		duration, settings);
}

TweenHandle Tweens::MoveLocalY(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return MoveAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec3::y, value,
		duration, settings);
}

TweenHandle Tweens::MoveLocalZ(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return MoveAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, &Vec3::z, value,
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
	// The other two world coordinates are read again at each write, so movement they get from
	// elsewhere in the meantime is kept.
	return MoveAxis(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, &Vec3::x, value,
		duration, settings);
}

TweenHandle Tweens::MoveWorldY(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return MoveAxis(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, &Vec3::y, value,
		duration, settings);
}

TweenHandle Tweens::MoveWorldZ(
	SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	return MoveAxis(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, &Vec3::z, value,
		duration, settings);
}

TweenHandle Tweens::Scale(SceneObject &object, float value, double duration, const TweenSettings &settings)
{
	// With relative settings the value is added to each component: 0.5 on a scale of (1, 2, 1)
	// ends at (1.5, 2.5, 1.5).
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
	// The final true asks for the shortest turn on each component. A relative 270 thus turns by
	// -90 on the way, and a relative 360 shows no turn at all, though the exact end angles are
	// still written last.
	return VectorTween(
		object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees, duration, settings, true);
}

TweenHandle Tweens::Float(Engine &engine, std::shared_ptr<const LifeToken> token, std::function<float()> get,
	std::function<void(float)> set, float value, double duration, const TweenSettings &settings)
{
	// Refused at once, because a null token would look like a dead target and the tween would be
	// killed silently on its first step.
	if(!token)
		throw std::invalid_argument("Tweens.Float() - the target has no life token");
	return Run(engine, std::make_shared<FunctionTween>(
						   std::move(token), std::move(get), std::move(set), value, duration, settings));
}

TweenHandle Tweens::Start(Engine &engine, std::shared_ptr<Tween> tween)
{
	// The tween must not be null: the runner sets its start time straight away.
	return Run(engine, std::move(tween));
}

std::shared_ptr<Sequence> Tweens::CreateSequence(Engine &engine)
{
	auto sequence = std::make_shared<Sequence>();
	// Added while still empty, so the sequence counts its time from this call and not from when
	// its parts are put in.
	TweenRunner::For(engine).Add(sequence);
	return sequence;
}

}  // namespace engine
