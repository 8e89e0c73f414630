// FieldCodec.h
// How a member type maps to a field kind. FieldCodec<V> reads a scene value into a V and,
// when V holds references, lists them for the walker and points them into cloned trees.
// The member types with a kind: bool, integer and floating types, std::string, Vec2, Vec3, Color,
// enumerations (with their EnumNames), Ref<SceneObject>, Ref<T> of a component type,
// plain SceneObject and component (or interface) pointers, HandlerBinding, and std::vector of
// any of these. Any other type has no codec and fails to
// compile where it is registered.
#pragma once

#include "engine/CloneMap.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/FieldContext.h"
#include "engine/FieldJson.h"
#include "engine/FieldKind.h"
#include "engine/FieldReference.h"
#include "engine/HandlerBinding.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

#include <nlohmann/json_fwd.hpp>

#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// The names of an enumeration's values as scene files give them, e.g.
// {{"Back", DisplayType::Back}, {"Face", DisplayType::Face}}.
template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

// Has no definition, so the specializations below are the whole set of member types. A codec
// supplies kKind, kElementKind and Read(); one that holds references adds Visit() and Remap().
// Read() returns nothing: a bad value is reported to the context and out keeps what it held, which
// is how a member's default survives a faulty scene value. Lists differ in that a bad element does
// not keep the rest from being stored.
template <class V>
class FieldCodec;

template <>
class FieldCodec<bool> {
public:
	static constexpr FieldKind kKind = FieldKind::Bool;
	static constexpr FieldKind kElementKind = kKind;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, bool &out) const
	{
		FieldJson::ReadBool(value, context, site, out);
	}
};

template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) class FieldCodec<V> {
public:
	static constexpr FieldKind kKind = FieldKind::Int;
	static constexpr FieldKind kElementKind = kKind;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, V &out) const
	{
		// The shared reader works in long long, so the limits of V are brought into that type. A
		// short gives [-32768, 32767]. For a 64-bit unsigned V the upper limit is cut to
		// 9223372036854775807, because casting its own maximum would give -1 and leave an empty
		// range.
		constexpr long long kMin = static_cast<long long>(std::numeric_limits<V>::min());
		constexpr long long kMax =
			std::cmp_greater(std::numeric_limits<V>::max(), std::numeric_limits<long long>::max())
				? std::numeric_limits<long long>::max()
				: static_cast<long long>(std::numeric_limits<V>::max());
		long long number = 0;
		// The range was checked against V's limits, so the narrowing cast keeps the value.
		if(FieldJson::ReadInteger(value, context, site, kMin, kMax, number))
			out = static_cast<V>(number);
	}
};

template <class V>
requires std::is_floating_point_v<V>
class FieldCodec<V> {
public:
	static constexpr FieldKind kKind = FieldKind::Float;
	static constexpr FieldKind kElementKind = kKind;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, V &out) const
	{
		// Reals pass through a double whatever V is, and whole numbers are accepted too: 3 in the
		// file becomes 3.0 in a float member.
		double number = 0.;
		if(FieldJson::ReadReal(value, context, site, number))
			out = static_cast<V>(number);
	}
};

template <>
class FieldCodec<std::string> {
public:
	static constexpr FieldKind kKind = FieldKind::String;
	static constexpr FieldKind kElementKind = kKind;

	void Read(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
		std::string &out) const
	{
		FieldJson::ReadString(value, context, site, out);
	}
};

template <>
class FieldCodec<Vec3> {
public:
	static constexpr FieldKind kKind = FieldKind::Vec3;
	static constexpr FieldKind kElementKind = kKind;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Vec3 &out) const
	{
		FieldJson::ReadVec3(value, context, site, out);
	}
};

// [x, y], read as a list of two reals: the anchors, pivots and sizes of UI rectangles.
template <>
class FieldCodec<Vec2> {
public:
	// Announced as a list of floats, the same kinds a std::vector<float> member has, so the kind
	// alone does not tell the fixed length of two.
	static constexpr FieldKind kKind = FieldKind::List;
	static constexpr FieldKind kElementKind = FieldKind::Float;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Vec2 &out) const
	{
		if(!FieldJson::IsList(value, context, site))
			return;
		// The length is settled before any element is fetched, because ListElement() does no
		// bounds check of its own.
		if(FieldJson::ListSize(value) != 2)
		{
			context.Report(site, "expected [x, y], got " + FieldJson::Describe(value));
			return;
		}
		// Both numbers go into locals first, so [1, "x"] reports element 1 and leaves out whole
		// instead of changing only its first half. When the first element is bad, the second is
		// not examined.
		double x = 0.;
		double y = 0.;
		if(FieldJson::ReadReal(FieldJson::ListElement(value, 0), context, FieldJson::ElementSite(site, 0), x)
			&& FieldJson::ReadReal(
				FieldJson::ListElement(value, 1), context, FieldJson::ElementSite(site, 1), y))
			out = {static_cast<float>(x), static_cast<float>(y)};
	}
};

template <>
class FieldCodec<Color> {
public:
	static constexpr FieldKind kKind = FieldKind::Color;
	static constexpr FieldKind kElementKind = kKind;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Color &out) const
	{
		FieldJson::ReadColor(value, context, site, out);
	}
};

template <class E>
requires std::is_enum_v<E>
class FieldCodec<E> {
public:
	static constexpr FieldKind kKind = FieldKind::Enum;
	static constexpr FieldKind kElementKind = kKind;

	// Flattens the names into a table of long long, which lets one non-template ReadEnum() serve
	// every enumeration. The codec has no default constructor, so a list of enumerations has to be
	// given a ready element codec.
	explicit FieldCodec(const EnumNames<E> &names)
	{
		for(const auto &[name, value] : names)
			table.emplace_back(name, static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
	}

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, E &out) const
	{
		long long number = 0;
		// The number comes from the table, not straight from the file, so out can only become a
		// value that has a name there.
		if(FieldJson::ReadEnum(value, context, site, table, number))
			out = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
	}

private:
	FieldJson::EnumTable table;
};

template <>
class FieldCodec<Ref<SceneObject>> {
public:
	static constexpr FieldKind kKind = FieldKind::ObjectRef;
	static constexpr FieldKind kElementKind = kKind;

	void Read(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
		Ref<SceneObject> &out) const
	{
		// ReadObject() sets its result to null on an unresolved path. The local takes that, and
		// the member changes only on success; a JSON null counts as success and empties the
		// reference.
		SceneObject *object = nullptr;
		if(FieldJson::ReadObject(value, context, site, object))
			out = Ref<SceneObject>(object);
	}
	// The reference is taken by value, so filling it in does not touch the caller's base. An empty
	// reference is passed to the sink as well, with a null object.
	void Visit(const Ref<SceneObject> &value, FieldReference reference, const FieldReferenceSink &sink) const
	{
		reference.object = value.Get();
		sink(reference);
	}
	void Remap(Ref<SceneObject> &value, const CloneMap &map) const { value = map.Remap(value); }
};

// A component reference names the object by path; the component is the first of type T on it.
template <class T>
requires std::is_base_of_v<Component, T>
class FieldCodec<Ref<T>> {
public:
	static constexpr FieldKind kKind = FieldKind::ComponentRef;
	static constexpr FieldKind kElementKind = kKind;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Ref<T> &out) const
	{
		SceneObject *object = nullptr;
		if(!FieldJson::ReadObject(value, context, site, object))
			return;
		// A null in the file is a valid "none", so the reference is cleared here, before a
		// component is looked for.
		if(!object)
		{
			out = nullptr;
			return;
		}
		T *found = object->GetComponent<T>();
		if(!found)
		{
			FieldJson::ReportNoComponent(context, site, *object, typeid(T));
			return;
		}
		out = Ref<T>(found);
	}
	void Visit(const Ref<T> &value, FieldReference reference, const FieldReferenceSink &sink) const
	{
		T *target = value.Get();
		reference.target = target;
		// GetObject() is asked only of an attached component. A detached one is still listed
		// through target, with a null object.
		reference.object = target && target->IsAttached() ? &target->GetObject() : nullptr;
		sink(reference);
	}
	void Remap(Ref<T> &value, const CloneMap &map) const { value = map.Remap(value); }
};

// An observer pointer for components that hold their scene references as plain pointers: to
// an object, or to the first component of the named object that is a T (T may be an interface
// that components implement).
template <class T>
requires(std::is_same_v<T, SceneObject> || std::is_polymorphic_v<T>) class FieldCodec<T *> {
public:
	// The pointer's type decides the kind: SceneObject * is an object reference, and any other
	// polymorphic T a component reference. T must be polymorphic for the dynamic_casts in Visit()
	// and Remap().
	static constexpr FieldKind kKind =
		std::is_same_v<T, SceneObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
	static constexpr FieldKind kElementKind = kKind;

	void Read(
		const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, T *&out) const
	{
		SceneObject *object = nullptr;
		if(!FieldJson::ReadObject(value, context, site, object))
			return;
		// The choice is made at compile time, so GetComponent<T>() is not instantiated for
		// SceneObject, which is the object itself and not something found on it.
		if constexpr(std::is_same_v<T, SceneObject>)
			out = object;
		else
		{
			if(!object)
			{
				out = nullptr;
				return;
			}
			T *found = object->GetComponent<T>();
			if(!found)
			{
				FieldJson::ReportNoComponent(context, site, *object, typeid(T));
				return;
			}
			out = found;
		}
	}
	void Visit(T *value, FieldReference reference, const FieldReferenceSink &sink) const
	{
		if constexpr(std::is_same_v<T, SceneObject>)
			reference.object = value;
		else
		{
			// T may be an interface unrelated to Component by inheritance, so only a dynamic_cast
			// can reach the component behind it. A null value gives a null target.
			const Component *target = dynamic_cast<const Component *>(value);
			reference.target = target;
			reference.object = target && target->IsAttached() ? &target->GetObject() : nullptr;
		}
		sink(reference);
	}
	void Remap(T *&value, const CloneMap &map) const
	{
		// A pointer changes only when the map finds a copy for it; otherwise it goes on leading to
		// where it did. Component pointers are looked up as Component and cast back to T, and if
		// that cast fails the old pointer stays.
		if constexpr(std::is_same_v<T, SceneObject>)
		{
			if(SceneObject *copy = map.Find(value))
				value = copy;
		}
		else if(Component *copy = map.Find(dynamic_cast<const Component *>(value)))
		{
			if(T *typed = dynamic_cast<T *>(copy))
				value = typed;
		}
	}
};

template <>
class FieldCodec<HandlerBinding> {
public:
	static constexpr FieldKind kKind = FieldKind::Handler;
	static constexpr FieldKind kElementKind = kKind;

	void Read(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
		HandlerBinding &out) const
	{
		FieldJson::ReadHandler(value, context, site, out);
	}
	void Visit(const HandlerBinding &value, FieldReference reference, const FieldReferenceSink &sink) const
	{
		Component *target = value.Target();
		reference.target = target;
		// IsBound() is tested first because target is dereferenced right after it; an unbound
		// handler is still passed on, with a null object.
		reference.object = value.IsBound() && target->IsAttached() ? &target->GetObject() : nullptr;
		reference.handler = value.HandlerName();
		sink(reference);
	}
	void Remap(HandlerBinding &value, const CloneMap &map) const { value.Remap(map); }
};

// A list replaces the member's whole content.
template <class V>
class FieldCodec<std::vector<V>> {
public:
	static constexpr FieldKind kKind = FieldKind::List;
	// Takes the element codec's element kind, not its kind, so nesting is seen through: a list of
	// lists of Ref<SceneObject> has the element kind ObjectRef, and HoldsReferences() is true for
	// it. A list of Vec2 gives Float.
	static constexpr FieldKind kElementKind = FieldCodec<V>::kElementKind;

	FieldCodec() = default;
	// Needed for elements whose codec carries data, such as an enumeration's name table. The
	// default constructor serves the codecs that need none.
	explicit FieldCodec(FieldCodec<V> element)
		: element(std::move(element))
	{}

	void Read(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
		std::vector<V> &out) const
	{
		if(!FieldJson::IsList(value, context, site))
			return;
		// Filled aside and moved in at the end. A value that is not a list returns above with the
		// member unchanged, while an empty list clears it.
		std::vector<V> list;
		std::size_t size = FieldJson::ListSize(value);
		list.reserve(size);
		for(std::size_t i = 0; i < size; ++i)
		{
			// A fresh item for each element, pushed even when its read failed, keeps positions
			// equal to those in the file: [1, "x", 3] read as integers gives 1, 0, 3 with one
			// report for element 1.
			V item{};
			element.Read(FieldJson::ListElement(value, i), context, FieldJson::ElementSite(site, i), item);
			list.push_back(std::move(item));
		}
		out = std::move(list);
	}
	void Visit(const std::vector<V> &value, FieldReference reference, const FieldReferenceSink &sink) const
	{
		for(std::size_t i = 0; i < value.size(); ++i)
		{
			// The index tells the sink which element a reference sits in; the component and field
			// were set by the caller.
			reference.index = static_cast<int>(i);
			element.Visit(value[i], reference, sink);
		}
	}
	void Remap(std::vector<V> &value, const CloneMap &map) const
	{
		// Items are taken by reference because the element codec rewrites them in place.
		for(V &item : value)
			element.Remap(item, map);
	}

private:
	FieldCodec<V> element;
};

}  // namespace engine
