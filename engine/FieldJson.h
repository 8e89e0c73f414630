// FieldJson.h
// The readers behind every field kind: each takes one JSON value of a scene file, checks
// its kind and range, and either writes the result or reports why it cannot (returning
// false). They are plain functions so that the field templates stay small and need only
// the JSON forward declarations.
#pragma once

#include "engine/Color.h"
#include "engine/FieldContext.h"
#include "engine/Vec3.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class HandlerBinding;
class SceneObject;

namespace FieldJson {

// An enumeration's names and values, in declaration order.
using EnumTable = std::vector<std::pair<std::string, long long>>;

// Scalars.
bool ReadBool(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, bool &out);
bool ReadInteger(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
	long long min, long long max, long long &out);
bool ReadReal(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, double &out);
bool ReadString(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, std::string &out);
// [x, y, z].
bool ReadVec3(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Vec3 &out);
// [r, g, b, a] of 0 to 255, or "#rrggbbaa".
bool ReadColor(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Color &out);
// A name of the table or one of its values as a number.
bool ReadEnum(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
	const EnumTable &names, long long &out);

// References. A path resolves from the object whose fields are read; null reads as none.
bool ReadObject(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, SceneObject *&out);
// The report of a component reference whose object has no component of the type.
void ReportNoComponent(
	FieldContext &context, const FieldContext::Site &site, const SceneObject &object, std::type_index type);
// {"object": path, "component": type name, "handler": name}; null reads as unbound.
bool ReadHandler(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, HandlerBinding &out);

// Lists: IsList() reports a value that is not one.
bool IsList(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site);
std::size_t ListSize(const nlohmann::json &value);
const nlohmann::json &ListElement(const nlohmann::json &value, std::size_t index);
FieldContext::Site ElementSite(const FieldContext::Site &site, std::size_t index);
// A key as one token of a JSON pointer ("~" and "/" escaped).
std::string PointerToken(const std::string &key);

// Messages: a short rendering of a value ("\"three\"", "1.5", "a list") and an object's
// path from its scene's roots ("/Table/Deck").
std::string Describe(const nlohmann::json &value);
std::string PathOf(const SceneObject &object);

}  // namespace FieldJson
}  // namespace engine
