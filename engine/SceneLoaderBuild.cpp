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
#include <exception>
#include <initializer_list>
#include <new>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// A key outside these lists is reported as a problem and not ignored, so a misspelt "postion"
// stops the scene. A new key has to be added here as well as read where its description is read.
const std::initializer_list<std::string_view> kObjectKeys = {
	"name", "shown", "position", "scale", "euler", "layer", "components", "children"};
const std::initializer_list<std::string_view> kComponentKeys = {"type", "enabled", "fields"};
const std::initializer_list<std::string_view> kSceneKeys = {"objects", "templates"};
const std::initializer_list<std::string_view> kIncludeKeys = {"include", "objects", "shown", "fields"};

bool IsOneOf(const std::string &key, const std::initializer_list<std::string_view> &keys)
{
	return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The key goes through PointerToken so that a slash within it does not count as another level;
// LastKey undoes that escape.
std::string Join(const std::string &pointer, const std::string &key)
{
	return pointer + "/" + FieldJson::PointerToken(key);
}

// A vector as [x, y, z]; false, for the reader to report it, when the value is none. Read
// here first because most values are right, and the site of a report costs its strings.
bool IsVec3(const nlohmann::json &value, Vec3 &out)
{
	// The size is tested before the elements, since indexing a const JSON array past its end is
	// undefined. The output stays untouched unless all three values are numbers.
	if(!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number()
		|| !value[2].is_number())
		return false;
	out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
	return true;
}

// The key that a JSON pointer ends with.
std::string LastKey(const std::string &pointer)
{
	// Decoding runs once from left to right, so a decoded "~" is not read again as an escape:
	// "/objects/0/a~1b" gives "a/b", and a last token "~01" gives "~1". Without any slash, rfind's
	// npos plus one wraps to 0 and the whole string is the token.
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

// Engine, registry and document are held by reference, and the queued fields point into the
// document's JSON, so all three must outlive the build.
SceneLoaderBuild::SceneLoaderBuild(Engine &engine, const ComponentRegistry &registry,
	const SceneLoaderDocument &document, std::string sceneName, DocumentSource source)
	: engine(engine)
	, registry(registry)
	, document(document)
	, sceneName(std::move(sceneName))
	, source(std::move(source))
{}

SceneLoaderBuild::~SceneLoaderBuild() = default;

// Turns every standard exception from Build into a SceneError, so that a caller meets one kind of
// failure. One build object serves one run: the lists it fills are not cleared for a second.
std::unique_ptr<Scene> SceneLoaderBuild::Run()
{
	try
	{
		return Build();
	}
	catch(const SceneError &)
	{
		throw;
	}
	catch(const std::exception &failure)
	{
		// What was built goes first, so that the message finds room when memory ran out.
		const bool memory = dynamic_cast<const std::bad_alloc *>(&failure) != nullptr;
		std::string why = memory ? "the scene does not fit in memory" : failure.what();
		scene.reset();
		pending = {};
		created = {};
		Site site{failedAt, ""};
		// Report asks for the path of the current object, which was freed with the scene above, so
		// the pointer must be cleared before the report. The file in within is left as it stood at
		// the failure, and that is the file the problem names.
		current = nullptr;
		Report(site, "loading stopped: " + why);
		// Problems collected before the failure are dropped and the reason for stopping stands
		// alone. Both lists are cut to their last entry together, because FindLines pairs them by
		// index.
		std::vector<SceneError::Problem> last = {problems.back()};
		problems = std::move(last);
		problemDocuments = {problemDocuments.back()};
		FindLines();
		throw SceneError(sceneName, std::move(problems));
	}
}

std::unique_ptr<Scene> SceneLoaderBuild::Build()
{
	// A parsed JSON object holds one value per key, so a repeated key would lose a value silently.
	// No inclusion exists yet, so Report falls back to the scene's own document here.
	for(const std::string &pointer : document.DuplicateKeys())
		Report({pointer, ""}, "the key \"" + LastKey(pointer) + "\" is given twice in one object");

	// The scene's own file is an inclusion with no outer file, which ends the walks through outer,
	// and its name lets an included file that names it be caught as a cycle. Each inclusion is
	// allocated on its own because within, outer and the map keep pointers that must survive the
	// vector's growth.
	inclusions.push_back(std::make_unique<Inclusion>(Inclusion{&document, sceneName, nullptr, {}}));
	within = inclusions.back().get();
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
			CreateObjects(*templates, "/templates", &TemplatesHolder());
		// The included files' templates after the scene's own, in the order of inclusion.
		for(const Inclusion *inclusion : templatesToBring)
		{
			within = inclusion;
			CreateObjects(inclusion->document->Root()["templates"], "/templates", &TemplatesHolder());
		}
		within = inclusions.front().get();
	}

	for(const PendingFields &entry : pending)
		ReadFields(entry);
	current = nullptr;
	within = inclusions.front().get();

	if(!problems.empty())
	{
		// Lines are looked up before sorting, since the sort moves the problems but not the
		// parallel list of their documents.
		FindLines();
		// The scene's own file first, then each included file; in file order within a file,
		// problems without a line last.
		const std::string &file = document.File();
		std::stable_sort(problems.begin(), problems.end(), [&file](const auto &a, const auto &b) {
			if(a.file != b.file)
				return a.file == file || (b.file != file && a.file < b.file);
			return (a.line > 0 ? a.line : INT_MAX) < (b.line > 0 ? b.line : INT_MAX);
		});
		throw SceneError(sceneName, std::move(problems));
	}
	// The scene is a member, which a return does not move by itself, so the move is spelled out to
	// hand over ownership.
	return std::move(scene);
}

std::vector<std::pair<std::string, std::shared_ptr<const SceneLoaderDocument>>>
SceneLoaderBuild::IncludedDocuments() const
{
	std::vector<std::pair<std::string, std::shared_ptr<const SceneLoaderDocument>>> documents;
	// The outer loop gives the order of reading, which the map, sorted by name, has lost; the map
	// supplies the name through the document's address. Names whose file could not be read map to
	// nullptr and are passed over.
	for(const std::shared_ptr<const SceneLoaderDocument> &read : includedDocuments)
		for(const auto &[name, inclusion] : includedFiles)
			if(inclusion && inclusion->document == read.get())
				documents.emplace_back(name, read);
	return documents;
}

// Files a problem under whatever within and current stand for at the moment of the call, so code
// that moves to another file or object must set them before it reports and put them back
// afterwards. Reporting does not stop the build, which goes on to find further problems.
void SceneLoaderBuild::Report(const Site &site, const std::string &message)
{
	const SceneLoaderDocument &from = within ? *within->document : document;
	SceneError::Problem problem;
	problem.file = from.File();
	problem.pointer = site.pointer;
	if(current)
		problem.objectPath = FieldJson::PathOf(*current);
	// With the label "Deck.childDeck" the message reads "Deck.childDeck: ..."; an empty label adds
	// no prefix.
	problem.message = site.label.empty() ? message : site.label + ": " + message;
	problems.push_back(std::move(problem));
	problemDocuments.push_back(&from);
}

void SceneLoaderBuild::FindLines()
{
	// Problems that came with their lines (an included file's own SceneError) have no file here.
	problemDocuments.resize(problems.size(), nullptr);
	for(std::size_t first = 0; first < problems.size(); ++first)
	{
		const SceneLoaderDocument *file = problemDocuments[first];
		if(!file)
			continue;
		std::vector<std::size_t> indices;
		std::vector<std::string> pointers;
		// Gathers all the problems of one file for a single LinesOf call and clears their
		// documents, so that the outer loop skips them later. For files A, B, A the first round
		// settles problems 0 and 2, the second problem 1. The lines must come back in the order of
		// the pointers.
		for(std::size_t i = first; i < problems.size(); ++i)
			if(problemDocuments[i] == file)
			{
				indices.push_back(i);
				pointers.push_back(problems[i].pointer);
				problemDocuments[i] = nullptr;
			}
		const std::vector<int> lines = file->LinesOf(pointers);
		for(std::size_t k = 0; k < indices.size(); ++k)
			problems[indices[k]].line = lines[k];
	}
}

// Returns nullptr with the reason in why, and leaves the reporting to the caller. Relative paths
// start at the current object, so current must be set before a field is read.
SceneObject *SceneLoaderBuild::Resolve(const std::string &path, std::string &why)
{
	if(path.empty())
	{
		why = "the path is empty";
		return nullptr;
	}
	std::string_view rest = path;
	// The dots must stand alone or before a slash: "../Deck" is relative, while "..Deck" is an
	// ordinary name looked up from the roots.
	bool relative = rest == "." || rest == ".." || rest.starts_with("./") || rest.starts_with("../");
	if(relative)
		return Walk(current, rest, why);
	if(rest.starts_with('/'))
		rest.remove_prefix(1);
	// A path into an included object follows it to where it stands; the nearest file's
	// includes count first.
	for(const Inclusion *file = within; file; file = file->outer)
		for(const auto &[original, object] : file->placed)
		{
			if(rest == original)
				return object;
			if(rest.starts_with(original) && rest.size() > original.size() + 1
				&& rest[original.size()] == '/')
				return Walk(object, rest.substr(original.size() + 1), why);
		}
	return Walk(nullptr, rest, why);
}

SceneObject *SceneLoaderBuild::Walk(SceneObject *at, std::string_view rest, std::string &why) const
{
	// Every name between slashes counts, so that "a//b" and "a/" are caught.
	for(bool more = !rest.empty(); more;)
	{
		// The loop runs on after a slash even when nothing follows it: "a/" yields "a" and then an
		// empty name, which is refused.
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
			// A null object stands for the level above the roots. From the root "Table", "../Hand"
			// first climbs to that level and then finds the root "Hand"; one more ".." has nowhere
			// to go and fails.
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
			// The search stops at the first child of that name, so of two siblings with one name
			// the second cannot be reached by path.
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
	// A path such as ".." from a root ends at the scene level without an error on the way, so the
	// reason has to be set here.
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
	{
		std::string at = pointer + "/" + std::to_string(i);
		if(list[i].is_object() && list[i].contains("include"))
			Include(list[i], at, parent);
		else
			CreateObject(list[i], at, parent);
	}
}

SceneObject *SceneLoaderBuild::CreateObject(
	const nlohmann::json &description, const std::string &pointer, SceneObject *parent)
{
	// A failure notes the innermost object it passes on its way out, for the message.
	try
	{
		return CreateObjectWithin(description, pointer, parent);
	}
	catch(const SceneError &)
	{
		throw;
	}
	catch(const std::exception &)
	{
		// The innermost handler runs first as the exception passes outwards, and a pointer once
		// noted is kept: "/objects/0/children/2" is not replaced by "/objects/0".
		if(failedAt.empty())
			failedAt = pointer;
		throw;
	}
}

SceneObject *SceneLoaderBuild::CreateObjectWithin(
	const nlohmann::json &description, const std::string &pointer, SceneObject *parent)
{
	SceneObject *outer = current;
	// Until the object exists, problems with its description are filed under its parent. Each
	// normal return puts the previous object back; after an exception nothing is restored, because
	// Run gives up the whole build.
	current = parent;
	if(!description.is_object())
	{
		Report({pointer, ""}, "expected an object, got " + FieldJson::Describe(description));
		current = outer;
		return nullptr;
	}
	// Depth counts the objects already open around this one, so a root sees 0 and the 128th level
	// sees 127 and passes; a 129th sees 128 and is refused. Included objects are created through
	// the same counter.
	if(depth >= kMaxObjectDepth)
	{
		Report({pointer, ""},
			"the objects stand deeper than " + std::to_string(kMaxObjectDepth) + " levels, includes counted");
		current = outer;
		return nullptr;
	}
	++depth;
	std::string name;
	auto nameValue = description.find("name");
	if(nameValue == description.end())
		Report({pointer, ""}, "an object needs a \"name\"");
	else if(nameValue->is_string())
		name = nameValue->get_ref<const std::string &>();
	else
		FieldJson::ReadString(*nameValue, *this, {Join(pointer, "name"), "name"}, name);

	// Two templates of one name would leave the second out of reach.
	if(parent && parent->GetParent() == nullptr && parent->GetName() == SceneLoader::kTemplatesName
		&& !parent->IsActiveSelf())
		for(int i = 0; i < parent->ChildCount(); ++i)
			if(parent->GetChild(i).GetName() == name)
				Report({Join(pointer, "name"), ""}, "the scene has a template \"" + name + "\" already");
	// The object is created after the check for a template of the same name, which would otherwise
	// find the object itself. It is made even when its name is missing or wrong, so that problems
	// further down its tree are found in the same run.
	SceneObject &object = parent ? parent->CreateChild(name) : scene->CreateObject(name);
	current = &object;
	if(!parent && name == SceneLoader::kTemplatesName)
		Report({Join(pointer, "name"), ""},
			"the root name \"" + name + "\" is kept for the templates; the templates go under \"templates\"");
	ReadObjectKeys(object, description, pointer);
	--depth;
	current = outer;
	return &object;
}

void SceneLoaderBuild::Include(const nlohmann::json &entry, const std::string &pointer, SceneObject *parent)
{
	SceneObject *outer = current;
	current = parent;
	for(const auto &[key, value] : entry.items())
		if(!IsOneOf(key, kIncludeKeys))
			Report({Join(pointer, key), ""}, "unknown key \"" + key + "\" in an include");
	std::string name;
	// Reading "include" from a const object requires the key to be there, which CreateObjects has
	// tested before calling.
	bool named = FieldJson::ReadString(entry["include"], *this, {Join(pointer, "include"), "include"}, name);
	// Each path as the included file names its object, and the path's pointer here.
	std::vector<std::pair<std::string, std::string>> paths;
	auto objects = entry.find("objects");
	if(objects == entry.end() || !objects->is_array() || objects->empty())
		Report({objects == entry.end() ? pointer : Join(pointer, "objects"), ""},
			"an include needs \"objects\", a list of the included file's object paths");
	else
		for(std::size_t i = 0; i < objects->size(); ++i)
		{
			std::string at = Join(pointer, "objects") + "/" + std::to_string(i);
			std::string path;
			// A leading slash is dropped so that "/Canvas/Scoreboard" and "Canvas/Scoreboard" are
			// the same path, both for finding the description and for the comparison in Resolve,
			// which drops it too.
			if(FieldJson::ReadString((*objects)[i], *this, {at, "objects"}, path))
				paths.emplace_back(path.starts_with('/') ? path.substr(1) : path, at);
		}
	// Climbs from the current file through those that included it: when A includes B and B names
	// A, the climb from B reaches A and the entry is refused. Clearing named then keeps the file
	// from being looked up.
	for(const Inclusion *file = within; named && file; file = file->outer)
		if(file->sceneName == name)
		{
			Report({Join(pointer, "include"), ""}, "the scene \"" + name + "\" includes itself");
			named = false;
		}
	Inclusion *inclusion = named && !paths.empty() ? Included(name, Join(pointer, "include")) : nullptr;
	if(!inclusion)
	{
		current = outer;
		return;
	}

	// The descriptions first, so that a missing path is reported in the including file.
	struct Found {
		std::string path;
		const nlohmann::json *description;
		std::string pointer;
	};
	std::vector<Found> found;
	for(const auto &[path, at] : paths)
	{
		Found next{path, nullptr, ""};
		if(!FindDescription(inclusion->document->Root(), path, next.description, next.pointer))
		{
			std::string message = "the scene \"" + name + "\" has no object \"";
			message += path;
			message += '"';
			Report({at, ""}, message);
		}
		else
			found.push_back(std::move(next));
	}
	const Inclusion *outerFile = within;
	// Objects and queued fields made from here on belong to the included file, for its pointers,
	// its messages and its paths. The old file is put back before the entry's own "shown" and
	// "fields" are read, as those are written in the including file.
	within = inclusion;
	// Since created grows at its end, everything from this index on came from this entry,
	// including components brought by includes nested inside it.
	std::size_t firstCreated = created.size();
	std::vector<SceneObject *> placed;
	for(const Found &next : found)
		if(SceneObject *object = CreateObject(*next.description, next.pointer, parent))
		{
			inclusion->placed.emplace_back(next.path, object);
			placed.push_back(object);
		}
	within = outerFile;

	// Applied after creation, so it overrides the setting in the included description. It touches
	// the objects named by the entry and leaves the flags of their children alone.
	if(auto shown = entry.find("shown"); shown != entry.end())
	{
		bool flag = true;
		if(FieldJson::ReadBool(*shown, *this, {Join(pointer, "shown"), "shown"}, flag))
			for(SceneObject *object : placed)
				object->SetActive(flag);
	}

	if(auto fields = entry.find("fields"); fields != entry.end())
	{
		std::string fieldsPointer = Join(pointer, "fields");
		if(!fields->is_object())
			Report({fieldsPointer, ""},
				"expected an object of field values, got " + FieldJson::Describe(*fields));
		else
		{
			for(const auto &[key, value] : fields->items())
			{
				// One included component with such a field is enough; a key that none of them has
				// is reported here, because ReadFields passes over shared keys a type lacks.
				bool used = false;
				for(std::size_t i = firstCreated; i < created.size() && !used; ++i)
					used = created[i].type->FindField(key) != nullptr;
				if(!used)
					Report(
						{Join(fieldsPointer, key), ""}, "no included component has a field \"" + key + "\"");
			}
			// Every component is queued, and ReadFields sorts out which keys apply. A relative
			// path in these values starts at each component's own object. With nested includes the
			// inner entry's values are queued first and so read before the outer ones.
			for(std::size_t i = firstCreated; i < created.size(); ++i)
				pending.push_back({created[i].component, created[i].type, created[i].object, &*fields,
					fieldsPointer, within, true, created[i].ownFields});
		}
	}
	current = outer;
}

// Follows the names through "children" lists and builds the pointer alongside: with Canvas third
// in the file and Scoreboard its first child, "Canvas/Scoreboard" gives "/objects/2/children/0".
// The first object of a name wins. On failure the outputs may be half filled and must not be used.
bool SceneLoaderBuild::FindDescription(const nlohmann::json &root, const std::string &path,
	const nlohmann::json *&description, std::string &pointer)
{
	auto objects = root.is_object() ? root.find("objects") : root.end();
	if(!root.is_object() || objects == root.end())
		return false;
	const nlohmann::json *list = &*objects;
	pointer = "/objects";
	std::string_view rest = path;
	for(;;)
	{
		if(!list->is_array())
			return false;
		std::size_t slash = rest.find('/');
		std::string_view part = rest.substr(0, slash);
		description = nullptr;
		for(std::size_t i = 0; i < list->size() && !description; ++i)
		{
			const nlohmann::json &candidate = (*list)[i];
			if(!candidate.is_object())
				continue;
			auto candidateName = candidate.find("name");
			if(candidateName != candidate.end() && candidateName->is_string()
				&& candidateName->get<std::string>() == part)
			{
				description = &candidate;
				pointer += "/" + std::to_string(i);
			}
		}
		if(!description)
			return false;
		if(slash == std::string_view::npos)
			return true;
		rest = rest.substr(slash + 1);
		auto children = description->find("children");
		if(children == description->end())
			return false;
		list = &*children;
		pointer += "/children";
	}
}

SceneLoaderBuild::Inclusion *SceneLoaderBuild::Included(const std::string &name, const std::string &pointer)
{
	if(auto known = includedFiles.find(name); known != includedFiles.end())
		return known->second;
	// The name is entered as unreadable before the attempt, so a second include of a file that
	// failed gets nullptr at once and the problem is not reported again.
	includedFiles[name] = nullptr;
	std::shared_ptr<const SceneLoaderDocument> read;
	try
	{
		if(source)
			read = source(name);
	}
	catch(const SceneError &error)
	{
		// These problems already carry their own file and line, so they are taken over as they
		// are; the null documents beside them tell FindLines to leave them alone.
		problems.insert(problems.end(), error.Problems().begin(), error.Problems().end());
		problemDocuments.resize(problems.size(), nullptr);
		return nullptr;
	}
	if(!read)
	{
		Report({pointer, ""}, "the included scene \"" + name + "\" cannot be read");
		return nullptr;
	}
	inclusions.push_back(std::make_unique<Inclusion>(Inclusion{read.get(), name, within, {}}));
	Inclusion *inclusion = inclusions.back().get();
	// The shared pointer is kept for the life of the build, because the inclusion, the queued
	// fields and the problem list hold plain pointers into the document.
	includedDocuments.push_back(std::move(read));
	includedFiles[name] = inclusion;

	// The file's own problems of form, and its templates, once.
	const Inclusion *outerFile = within;
	SceneObject *outer = current;
	within = inclusion;
	// Problems of the file's form belong to no object of the scene, so no object path goes with
	// them.
	current = nullptr;
	const SceneLoaderDocument &included = *inclusion->document;
	for(const std::string &duplicate : included.DuplicateKeys())
		Report({duplicate, ""}, "the key \"" + LastKey(duplicate) + "\" is given twice in one object");
	const nlohmann::json &root = included.Root();
	if(!root.is_object())
		Report({"", ""},
			"expected an object with \"objects\" and \"templates\", got " + FieldJson::Describe(root));
	else
	{
		for(const auto &[key, value] : root.items())
			if(!IsOneOf(key, kSceneKeys))
				Report({Join("", key), ""}, "unknown key \"" + key + "\"");
		if(root.contains("templates"))
			templatesToBring.push_back(inclusion);
	}
	within = outerFile;
	current = outer;
	return inclusion;
}

// The holder is made on first need, so a scene without templates gets no such root. It is
// recognised by being hidden as well as by its name, which tells it from a shown root of the same
// name written in the file.
SceneObject &SceneLoaderBuild::TemplatesHolder()
{
	for(int i = 0; i < scene->RootCount(); ++i)
	{
		SceneObject &root = scene->GetRoot(i);
		if(root.GetName() == SceneLoader::kTemplatesName && !root.IsActiveSelf())
			return root;
	}
	SceneObject &holder = scene->CreateObject(std::string(SceneLoader::kTemplatesName));
	holder.SetActive(false);
	return holder;
}

void SceneLoaderBuild::ReadObjectKeys(
	SceneObject &object, const nlohmann::json &description, const std::string &pointer)
{
	for(const auto &[key, value] : description.items())
		if(!IsOneOf(key, kObjectKeys))
			Report({Join(pointer, key), ""}, "unknown key \"" + key + "\"");

	// A lambda, so that the strings of a site are built just for a value that failed the quick
	// check; the right-hand side of each "or" below is skipped for a well-formed vector.
	auto site = [&](const char *key) { return Site{Join(pointer, key), key}; };
	if(auto shown = description.find("shown"); shown != description.end())
	{
		bool flag = true;
		if(shown->is_boolean())
			object.SetActive(shown->get<bool>());
		else
			FieldJson::ReadBool(*shown, *this, site("shown"), flag);
	}
	Vec3 vector;
	if(auto position = description.find("position"); position != description.end())
		if(IsVec3(*position, vector) || FieldJson::ReadVec3(*position, *this, site("position"), vector))
			object.SetLocalPosition(vector);
	if(auto scale = description.find("scale"); scale != description.end())
	{
		// A single number and a list are both accepted: 2 is passed on as one number, [1, 2, 1] as
		// a vector.
		if(scale->is_number())
			object.SetLocalScale(scale->get<float>());
		else if(IsVec3(*scale, vector) || FieldJson::ReadVec3(*scale, *this, site("scale"), vector))
			object.SetLocalScale(vector);
	}
	if(auto euler = description.find("euler"); euler != description.end())
		if(IsVec3(*euler, vector) || FieldJson::ReadVec3(*euler, *this, site("euler"), vector))
			object.SetLocalEuler(vector);
	if(auto layer = description.find("layer"); layer != description.end())
	{
		std::string text;
		if(layer->is_string())
			object.SetLayer(layer->get<std::string>());
		else
			FieldJson::ReadString(*layer, *this, site("layer"), text);
	}
	// Components come before children, so a parent's fields are queued, and later read, ahead of
	// those of the objects below it.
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
	if(typeValue->is_string())
		typeName = typeValue->get_ref<const std::string &>();
	else if(!FieldJson::ReadString(*typeValue, *this, {Join(pointer, "type"), "type"}, typeName))
		return;
	// An unknown type ends the component here: nothing is attached, and its "enabled" and "fields"
	// go unread. A found entry is kept by pointer until the second pass, so the registry must not
	// drop it meanwhile.
	const ComponentRegistryEntry *type = registry.Find(typeName);
	if(!type)
	{
		Report({Join(pointer, "type"), ""}, "unknown component type \"" + typeName + "\"");
		return;
	}

	Component &component = type->AddTo(object);
	auto ownFields = description.find("fields");
	// Recorded even without any fields, because an enclosing include may still supply some. Its
	// own fields are noted when they form an object, for the test of which keys the component sets
	// itself.
	created.push_back({&component, type, &object,
		ownFields != description.end() && ownFields->is_object() ? &*ownFields : nullptr});
	if(auto enabled = description.find("enabled"); enabled != description.end())
	{
		bool flag = true;
		if(enabled->is_boolean())
			component.SetEnabled(enabled->get<bool>());
		else if(FieldJson::ReadBool(
					*enabled, *this, {Join(pointer, "enabled"), type->Name() + ".enabled"}, flag))
			component.SetEnabled(flag);
	}
	// The values wait for the second pass, and the entry stores the current file with them because
	// within will have moved on by then.
	if(ownFields != description.end())
	{
		std::string fieldsPointer = Join(pointer, "fields");
		if(!ownFields->is_object())
			Report({fieldsPointer, type->Name()},
				"expected an object of field values, got " + FieldJson::Describe(*ownFields));
		else
			pending.push_back({&component, type, &object, &*ownFields, fieldsPointer, within});
	}
}

// Restores the object and file that the entry was queued under, as relative paths, included paths
// and messages all depend on them.
void SceneLoaderBuild::ReadFields(const PendingFields &entry)
{
	current = entry.object;
	within = entry.within;
	try
	{
		for(const auto &[key, value] : entry.fields->items())
		{
			const FieldBinding *field = entry.type->FindField(key);
			// A shared value gives way to the component's own: if its description sets
			// "gameControl", even to null, the include's "gameControl" is skipped. An unknown key
			// is passed over here for shared values but reported for the component's own fields.
			if(entry.shared && (!field || (entry.ownFields && entry.ownFields->contains(key))))
				continue;
			// One site for all the fields of a build, its strings' room kept from field to field.
			fieldSite.pointer.assign(entry.pointer).append("/").append(FieldJson::PointerToken(key));
			fieldSite.label.assign(entry.type->Name()).append(".").append(key);
			if(!field)
				Report({fieldSite.pointer, entry.type->Name()}, "unknown field \"" + key + "\"");
			else
				field->Read(*entry.component, value, *this, fieldSite);
		}
	}
	catch(const SceneError &)
	{
		throw;
	}
	catch(const std::exception &)
	{
		if(failedAt.empty())
			failedAt = entry.pointer;
		throw;
	}
}

}  // namespace engine
