// FieldJson.cpp
#include "engine/FieldJson.h"

#include "engine/ComponentRegistry.h"
#include "engine/HandlerBinding.h"
#include "engine/SceneObject.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace FieldJson {

namespace {

// Turns parsed JSON values into member values. The readers test a value's kind before calling
// get(), which throws on a mismatch, so a bad scene value ends as a report to the context and a
// false result. On failure they leave out as it was, except ReadObject(), which can set it to
// null. ReadHandler() is built on ReadObject() and the component registry. Nothing is kept between
// calls.
constexpr std::size_t kDescribeLength = 40;

// Gives -1 for a character that is no hex digit, which cannot be confused with the digit 0.
int HexDigit(char c)
{
	if(c >= '0' && c <= '9')
		return c - '0';
	if(c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if(c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

// Reads two digits per channel after the '#': "#ff8000ff" gives 15 * 16 + 15 = 255, then 128, 0
// and 255. The length test keeps the indexes in range, and out is written only once all eight
// digits have passed.
bool ParseHexColor(const std::string &text, Color &out)
{
	if(text.size() != 9 || text[0] != '#')
		return false;
	std::uint8_t channels[4];
	for(int i = 0; i < 4; ++i)
	{
		int high = HexDigit(text[1 + 2 * i]);
		int low = HexDigit(text[2 + 2 * i]);
		if(high < 0 || low < 0)
			return false;
		channels[i] = static_cast<std::uint8_t>(high * 16 + low);
	}
	out = {channels[0], channels[1], channels[2], channels[3]};
	return true;
}

std::string EnumChoices(const EnumTable &names)
{
	std::string list;
	for(const auto &[name, number] : names)
		list += (list.empty() ? "" : ", ") + name;
	return list;
}

}  // namespace

bool ReadBool(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, bool &out)
{
	if(!value.is_boolean())
	{
		context.Report(site, "expected true or false, got " + Describe(value));
		return false;
	}
	out = value.get<bool>();
	return true;
}

bool ReadInteger(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
	long long min, long long max, long long &out)
{
	// Goes by how the number is written: 3 passes, while 3.0 is stored as a floating value and
	// refused.
	if(!value.is_number_integer())
	{
		context.Report(site, "expected a whole number, got " + Describe(value));
		return false;
	}
	// The parser stores non-negative whole numbers as unsigned, and one above the long long range
	// would turn negative if read as signed, so each form is compared in its own type. The
	// unsigned branch does not look at min and so relies on min being zero or less, as the integer
	// codecs pass it.
	bool fits = value.is_number_unsigned()
					? value.get<unsigned long long>() <= static_cast<unsigned long long>(max)
					: value.get<long long>() >= min && value.get<long long>() <= max;
	if(!fits)
	{
		context.Report(site, "value " + value.dump() + " is out of range [" + std::to_string(min) + ", "
								 + std::to_string(max) + "]");
		return false;
	}
	out = value.get<long long>();
	return true;
}

bool ReadReal(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, double &out)
{
	if(!value.is_number())
	{
		context.Report(site, "expected a number, got " + Describe(value));
		return false;
	}
	out = value.get<double>();
	return true;
}

bool ReadString(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, std::string &out)
{
	if(!value.is_string())
	{
		context.Report(site, "expected a text, got " + Describe(value));
		return false;
	}
	out = value.get<std::string>();
	return true;
}

bool ReadVec3(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Vec3 &out)
{
	// The array test comes first and ok stops the loop, so an element is fetched only from an
	// array of the right length.
	bool ok = value.is_array() && value.size() == 3;
	for(std::size_t i = 0; ok && i < 3; ++i)
		ok = value[i].is_number();
	if(!ok)
	{
		context.Report(site, "expected [x, y, z], got " + Describe(value));
		return false;
	}
	out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
	return true;
}

bool ReadColor(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, Color &out)
{
	// A text that is no valid hex color falls through to the array test, fails there and gets the
	// report that names both accepted forms.
	if(value.is_string() && ParseHexColor(value.get<std::string>(), out))
		return true;
	bool ok = value.is_array() && value.size() == 4;
	// Channels must be whole numbers: 255 passes, 256, -1 and 1.0 do not. The check makes the
	// narrowing to std::uint8_t below exact.
	for(std::size_t i = 0; ok && i < 4; ++i)
		ok = value[i].is_number_integer() && value[i].get<long long>() >= 0
			 && value[i].get<long long>() <= 255;
	if(!ok)
	{
		context.Report(site, "expected [r, g, b, a] of 0 to 255 or \"#rrggbbaa\", got " + Describe(value));
		return false;
	}
	auto channel = [&](std::size_t i) { return static_cast<std::uint8_t>(value[i].get<int>()); };
	out = {channel(0), channel(1), channel(2), channel(3)};
	return true;
}

bool ReadEnum(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site,
	const EnumTable &names, long long &out)
{
	// Names match exactly, including case. Numbers are compared by their stored form: 2 is held as
	// unsigned and is tried only against entries of zero or more, -1 is held as signed, and 1.0
	// matches nothing.
	for(const auto &[name, number] : names)
		if((value.is_string() && value.get<std::string>() == name)
			|| (value.is_number_integer() && !value.is_number_unsigned() && value.get<long long>() == number)
			|| (value.is_number_unsigned() && number >= 0
				&& value.get<unsigned long long>() == static_cast<unsigned long long>(number)))
		{
			out = number;
			return true;
		}
	context.Report(
		site, "expected one of " + EnumChoices(names) + " (or its number), got " + Describe(value));
	return false;
}

bool ReadObject(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, SceneObject *&out)
{
	if(value.is_null())
	{
		out = nullptr;
		return true;
	}
	if(!value.is_string())
	{
		context.Report(site, "expected a path to an object, got " + Describe(value));
		return false;
	}
	std::string why;
	// Writes null into out when the path names nothing, so a caller that must keep an old value
	// passes a local.
	out = context.Resolve(value.get<std::string>(), why);
	if(!out)
	{
		context.Report(site, "unresolved path " + Describe(value) + ": " + why);
		return false;
	}
	return true;
}

void ReportNoComponent(
	FieldContext &context, const FieldContext::Site &site, const SceneObject &object, std::type_index type)
{
	context.Report(site, "object \"" + PathOf(object) + "\" has no " + context.Registry().NameOf(type));
}

bool ReadHandler(
	const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site, HandlerBinding &out)
{
	if(value.is_null())
	{
		out = HandlerBinding();
		return true;
	}
	const char *shape = "expected {\"object\": path, \"component\": type, \"handler\": name}, got ";
	if(!value.is_object())
	{
		context.Report(site, shape + Describe(value));
		return false;
	}
	// Problems are noted in ok instead of returning at once, so one pass can report an unknown
	// key, a bad path and a missing handler together.
	bool ok = true;
	for(const auto &[key, entry] : value.items())
		if(key != "object" && key != "component" && key != "handler")
		{
			// The pointer leads to the offending key itself, which may hold '/' or '~' and so has
			// to be escaped.
			context.Report({site.pointer + "/" + PointerToken(key), site.label},
				"unknown key \"" + key + "\" in a handler binding");
			ok = false;
		}
	// Returns a pointer to the text inside value, not a copy, so it is good only as long as value
	// is. Null means the entry is absent or not a text, which has then been reported.
	auto text = [&](const char *key) -> const std::string * {
		auto found = value.find(key);
		if(found == value.end() || !found->is_string())
		{
			context.Report(site, shape + Describe(value));
			ok = false;
			return nullptr;
		}
		return found->get_ptr<const std::string *>();
	};
	const std::string *path = text("object");
	// Each lookup waits for the one before it, so a binding that lacks several entries gets the
	// shape message once.
	const std::string *typeName = path ? text("component") : nullptr;
	const std::string *handlerName = typeName ? text("handler") : nullptr;
	if(!handlerName)
		return false;

	FieldContext::Site objectSite{site.pointer + "/object", site.label};
	SceneObject *object = nullptr;
	// ReadObject() stands left of ok so that it runs, and reports, even after an unknown key. The
	// entry is known to exist and to be a text by now, so a null object can only mean an
	// unresolved path.
	ok = ReadObject(value["object"], context, objectSite, object) && ok;
	const ComponentRegistryEntry *type = context.Registry().Find(*typeName);
	const HandlerBinding::Call *call = nullptr;
	// Without a type neither the handler nor the component can be looked up, so this problem ends
	// the read.
	if(!type)
	{
		context.Report(
			{site.pointer + "/component", site.label}, "unknown component type \"" + *typeName + "\"");
		return false;
	}
	call = type->FindHandler(*handlerName);
	if(!call)
	{
		context.Report({site.pointer + "/handler", site.label},
			type->Name() + " has no handler \"" + *handlerName + "\"");
		ok = false;
	}
	// The unresolved path has already been reported by ReadObject().
	if(!object)
		return false;
	Component *target = nullptr;
	// Takes the first component in the object's order that the registry entry accepts.
	for(int i = 0; i < object->ComponentCount() && !target; ++i)
		if(type->IsInstance(object->GetComponentAt(i)))
			target = &object->GetComponentAt(i);
	if(!target)
	{
		context.Report(objectSite, "object \"" + PathOf(*object) + "\" has no " + type->Name());
		return false;
	}
	// Tested only after the component search, so a wrong handler name does not hide a missing
	// component. Past this point call is not null.
	if(!ok)
		return false;
	out = HandlerBinding(*target, *handlerName, *call);
	return true;
}

bool IsList(const nlohmann::json &value, FieldContext &context, const FieldContext::Site &site)
{
	if(value.is_array())
		return true;
	context.Report(site, "expected a list, got " + Describe(value));
	return false;
}

std::size_t ListSize(const nlohmann::json &value)
{
	return value.size();
}

const nlohmann::json &ListElement(const nlohmann::json &value, std::size_t index)
{
	// The constant operator[] does not check the index, so it must be below ListSize().
	return value[index];
}

FieldContext::Site ElementSite(const FieldContext::Site &site, std::size_t index)
{
	return {site.pointer + "/" + std::to_string(index), site.label + "[" + std::to_string(index) + "]"};
}

std::string PointerToken(const std::string &key)
{
	std::string token;
	for(char c : key)
	{
		// Each source character is replaced once, so the '~' of an escape is not escaped again:
		// "a/b~c" becomes "a~1b~0c".
		if(c == '~')
			token += "~0";
		else if(c == '/')
			token += "~1";
		else
			token += c;
	}
	return token;
}

std::string Describe(const nlohmann::json &value)
{
	if(value.is_object())
		return "an object";
	if(value.is_array())
		return "a list";
	// dump() keeps the quotes of a text, so a message can tell "3" from 3. Texts longer than 40
	// bytes are cut there and get "...", which makes 43 at most.
	std::string text = value.dump();
	if(text.size() > kDescribeLength)
		text = text.substr(0, kDescribeLength) + "...";
	return text;
}

std::string PathOf(const SceneObject &object)
{
	std::vector<const std::string *> names;
	// The walk goes from the object up to its root, so the names are gathered first and joined in
	// reverse.
	for(const SceneObject *step = &object; step; step = step->GetParent())
		names.push_back(&step->GetName());
	std::string path;
	for(auto name = names.rbegin(); name != names.rend(); ++name)
		path.append("/").append(**name);
	return path;
}

}  // namespace FieldJson
}  // namespace engine
