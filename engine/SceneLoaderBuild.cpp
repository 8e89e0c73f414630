// SceneLoaderBuild.cpp
#include "engine/SceneLoaderBuild.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldJson.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneLoaderDocument.h"
#include "engine/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {

namespace {

const std::initializer_list<std::string_view> kObjectKeys = {
	"name", "shown", "position", "scale", "euler", "layer", "components", "children"};
const std::initializer_list<std::string_view> kComponentKeys = {"type", "enabled", "fields"};
const std::initializer_list<std::string_view> kSceneKeys = {"objects", "templates"};

bool IsOneOf(const std::string &key, const std::initializer_list<std::string_view> &keys)
{
	return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Join(const std::string &pointer, const std::string &key)
{
	return pointer + "/" + FieldJson::PointerToken(key);
}

// The key that a JSON pointer ends with.
std::string LastKey(const std::string &pointer)
{
	std::string token = pointer.substr(pointer.rfind('/') + 1);
	std::string key;
	for(std::size_t i = 0; i < token.size(); ++i)
	{
		if(token[i] == '~' && i + 1 < token.size())
			key += token[++i] == '0' ? '~' : '/';
		else
			key += token[i];
	}
	return key;
}

}  // namespace

SceneLoaderBuild::SceneLoaderBuild(Engine &engine, const ComponentRegistry &registry,
	const SceneLoaderDocument &document, std::string sceneName)
	: engine(engine)
	, registry(registry)
	, document(document)
	, sceneName(std::move(sceneName))
{}

SceneLoaderBuild::~SceneLoaderBuild() = default;

std::unique_ptr<Scene> SceneLoaderBuild::Run()
{
	for(const std::string &pointer : document.DuplicateKeys())
		Report({pointer, ""}, "the key \"" + LastKey(pointer) + "\" is given twice in one object");

	const nlohmann::json &root = document.Root();
	scene = std::make_unique<Scene>(engine, sceneName);
	if(!root.is_object())
		Report({"", ""},
			"expected an object with \"objects\" and \"templates\", got " + FieldJson::Describe(root));
	else
	{
		for(const auto &[key, value] : root.items())
			if(!IsOneOf(key, kSceneKeys))
				Report({Join("", key), ""}, "unknown key \"" + key + "\"");
		if(auto objects = root.find("objects"); objects != root.end())
			CreateObjects(*objects, "/objects", nullptr);
		if(auto templates = root.find("templates"); templates != root.end())
		{
			SceneObject &holder = scene->CreateObject(std::string(SceneLoader::kTemplatesName));
			holder.SetActive(false);
			CreateObjects(*templates, "/templates", &holder);
		}
	}

	for(const PendingFields &entry : pending)
		ReadFields(entry);
	current = nullptr;

	if(!problems.empty())
	{
		// In file order; problems without a line go last.
		std::stable_sort(problems.begin(), problems.end(), [](const auto &a, const auto &b) {
			return (a.line > 0 ? a.line : INT_MAX) < (b.line > 0 ? b.line : INT_MAX);
		});
		throw SceneError(sceneName, std::move(problems));
	}
	return std::move(scene);
}

void SceneLoaderBuild::Report(const Site &site, const std::string &message)
{
	SceneError::Problem problem;
	problem.file = document.File();
	problem.line = document.LineOf(site.pointer);
	problem.pointer = site.pointer;
	if(current)
		problem.objectPath = FieldJson::PathOf(*current);
	problem.message = site.label.empty() ? message : site.label + ": " + message;
	problems.push_back(std::move(problem));
}

SceneObject *SceneLoaderBuild::Resolve(const std::string &path, std::string &why)
{
	if(path.empty())
	{
		why = "the path is empty";
		return nullptr;
	}
	std::string_view rest = path;
	bool relative = rest == "." || rest == ".." || rest.starts_with("./") || rest.starts_with("../");
	// nullptr stands for the scene itself, above its roots.
	SceneObject *at = relative ? current : nullptr;
	if(!relative && rest.starts_with('/'))
		rest.remove_prefix(1);
	// Every name between slashes counts, so that "a//b" and "a/" are caught.
	for(bool more = !rest.empty(); more;)
	{
		std::size_t slash = rest.find('/');
		std::string_view part = rest.substr(0, slash);
		more = slash != std::string_view::npos;
		rest = more ? rest.substr(slash + 1) : std::string_view();
		if(part.empty())
		{
			why = "the path has an empty name";
			return nullptr;
		}
		if(part == ".")
			continue;
		if(part == "..")
		{
			if(!at)
			{
				why = "the path leads above the scene's roots";
				return nullptr;
			}
			at = at->GetParent();
			continue;
		}
		SceneObject *next = nullptr;
		if(at)
		{
			for(int i = 0; i < at->ChildCount() && !next; ++i)
				if(at->GetChild(i).GetName() == part)
					next = &at->GetChild(i);
		}
		else
		{
			for(int i = 0; i < scene->RootCount() && !next; ++i)
				if(scene->GetRoot(i).GetName() == part)
					next = &scene->GetRoot(i);
		}
		if(!next)
		{
			why = at ? "\"" + FieldJson::PathOf(*at) + "\" has no child \"" + std::string(part) + "\""
					 : "the scene has no root \"" + std::string(part) + "\"";
			return nullptr;
		}
		at = next;
	}
	if(!at)
		why = "the path names the scene, not an object";
	return at;
}

void SceneLoaderBuild::CreateObjects(
	const nlohmann::json &list, const std::string &pointer, SceneObject *parent)
{
	if(!list.is_array())
	{
		Report({pointer, ""}, "expected a list of objects, got " + FieldJson::Describe(list));
		return;
	}
	for(std::size_t i = 0; i < list.size(); ++i)
		CreateObject(list[i], pointer + "/" + std::to_string(i), parent);
}

void SceneLoaderBuild::CreateObject(
	const nlohmann::json &description, const std::string &pointer, SceneObject *parent)
{
	SceneObject *outer = current;
	current = parent;
	if(!description.is_object())
	{
		Report({pointer, ""}, "expected an object, got " + FieldJson::Describe(description));
		current = outer;
		return;
	}
	std::string name;
	auto nameValue = description.find("name");
	if(nameValue == description.end())
		Report({pointer, ""}, "an object needs a \"name\"");
	else
		FieldJson::ReadString(*nameValue, *this, {Join(pointer, "name"), "name"}, name);

	SceneObject &object = parent ? parent->CreateChild(name) : scene->CreateObject(name);
	current = &object;
	if(!parent && name == SceneLoader::kTemplatesName)
		Report({Join(pointer, "name"), ""},
			"the root name \"" + name + "\" is kept for the templates; the templates go under \"templates\"");
	ReadObjectKeys(object, description, pointer);
	current = outer;
}

void SceneLoaderBuild::ReadObjectKeys(
	SceneObject &object, const nlohmann::json &description, const std::string &pointer)
{
	for(const auto &[key, value] : description.items())
		if(!IsOneOf(key, kObjectKeys))
			Report({Join(pointer, key), ""}, "unknown key \"" + key + "\"");

	auto site = [&](const char *key) { return Site{Join(pointer, key), key}; };
	if(auto shown = description.find("shown"); shown != description.end())
	{
		bool flag = true;
		if(FieldJson::ReadBool(*shown, *this, site("shown"), flag))
			object.SetActive(flag);
	}
	Vec3 vector;
	if(auto position = description.find("position"); position != description.end())
		if(FieldJson::ReadVec3(*position, *this, site("position"), vector))
			object.SetLocalPosition(vector);
	if(auto scale = description.find("scale"); scale != description.end())
	{
		if(scale->is_number())
			object.SetLocalScale(scale->get<float>());
		else if(FieldJson::ReadVec3(*scale, *this, site("scale"), vector))
			object.SetLocalScale(vector);
	}
	if(auto euler = description.find("euler"); euler != description.end())
		if(FieldJson::ReadVec3(*euler, *this, site("euler"), vector))
			object.SetLocalEuler(vector);
	if(auto layer = description.find("layer"); layer != description.end())
	{
		std::string text;
		if(FieldJson::ReadString(*layer, *this, site("layer"), text))
			object.SetLayer(std::move(text));
	}
	if(auto components = description.find("components"); components != description.end())
	{
		std::string listPointer = Join(pointer, "components");
		if(!components->is_array())
			Report(
				{listPointer, ""}, "expected a list of components, got " + FieldJson::Describe(*components));
		else
			for(std::size_t i = 0; i < components->size(); ++i)
				CreateComponent(object, (*components)[i], listPointer + "/" + std::to_string(i));
	}
	if(auto children = description.find("children"); children != description.end())
		CreateObjects(*children, Join(pointer, "children"), &object);
}

void SceneLoaderBuild::CreateComponent(
	SceneObject &object, const nlohmann::json &description, const std::string &pointer)
{
	if(!description.is_object())
	{
		Report({pointer, ""}, "expected a component, got " + FieldJson::Describe(description));
		return;
	}
	for(const auto &[key, value] : description.items())
		if(!IsOneOf(key, kComponentKeys))
			Report({Join(pointer, key), ""}, "unknown key \"" + key + "\" in a component");

	std::string typeName;
	auto typeValue = description.find("type");
	if(typeValue == description.end())
	{
		Report({pointer, ""}, "a component needs a \"type\"");
		return;
	}
	if(!FieldJson::ReadString(*typeValue, *this, {Join(pointer, "type"), "type"}, typeName))
		return;
	const ComponentRegistryEntry *type = registry.Find(typeName);
	if(!type)
	{
		Report({Join(pointer, "type"), ""}, "unknown component type \"" + typeName + "\"");
		return;
	}

	Component &component = type->AddTo(object);
	if(auto enabled = description.find("enabled"); enabled != description.end())
	{
		bool flag = true;
		if(FieldJson::ReadBool(*enabled, *this, {Join(pointer, "enabled"), type->Name() + ".enabled"}, flag))
			component.SetEnabled(flag);
	}
	if(auto fields = description.find("fields"); fields != description.end())
	{
		std::string fieldsPointer = Join(pointer, "fields");
		if(!fields->is_object())
			Report({fieldsPointer, type->Name()},
				"expected an object of field values, got " + FieldJson::Describe(*fields));
		else
			pending.push_back({&component, type, &object, &*fields, fieldsPointer});
	}
}

void SceneLoaderBuild::ReadFields(const PendingFields &entry)
{
	current = entry.object;
	for(const auto &[key, value] : entry.fields->items())
	{
		Site site{Join(entry.pointer, key), entry.type->Name() + "." + key};
		const FieldBinding *field = entry.type->FindField(key);
		if(!field)
			Report({site.pointer, entry.type->Name()}, "unknown field \"" + key + "\"");
		else
			field->Read(*entry.component, value, *this, site);
	}
}

}  // namespace engine
