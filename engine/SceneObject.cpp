// SceneObject.cpp
#include "engine/SceneObject.h"

#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

// Builds a tree in which a unique_ptr in the parent's children, or in the scene's roots, owns an
// object; the raw parent and scene pointers lead back up, and scene is set on roots alone. Two
// values are derived from the tree: shown, which UpdateShown() pushes downward, and the cached
// update list, which is gathered upward from the children and dropped along the ancestors by
// StampStructure() and ForgetKeptUpdates(). Code that gives an object a new owner links it first
// and ends with UpdateShown(), because that runs component hooks, which should find the tree
// complete.
SceneObject::SceneObject(Engine &engine, std::string name)
	: engine(engine)
	, name(std::move(name))
	, structureStamp(engine.StructureVersion())
{}

SceneObject::~SceneObject()
{
	if(token)
	{
		token->alive = false;
		// Only a Ref still holding the token can ask what it was.
		if(token.use_count() > 1)
			token->NoteObject(name);
	}
	ComponentsChanged();
	// Children go first, from the last to the first, so this object's components still exist while
	// its children are destroyed.
	while(!children.empty())
		children.pop_back();
	while(!components.empty())
		components.pop_back();
}

void SceneObject::SetName(std::string newName)
{
	name = std::move(newName);
}

void SceneObject::SetLayer(std::string newLayer)
{
	layer = std::move(newLayer);
}

Scene *SceneObject::GetScene() const
{
	const SceneObject *root = this;
	while(root->parent)
		root = root->parent;
	return root->scene;
}

void SceneObject::ThrowNoChild(int index) const
{
	throw std::out_of_range(
		"SceneObject.GetChild() - \"" + name + "\" has no child " + std::to_string(index));
}

int SceneObject::GetSiblingIndex() const
{
	if(!parent && !scene)
		return 0;
	const auto &siblings = Siblings();
	for(std::size_t i = 0; i < siblings.size(); ++i)
		if(siblings[i].get() == this)
			return static_cast<int>(i);
	return 0;
}

void SceneObject::SetSiblingIndex(int index)
{
	if(!parent && !scene)
		return;
	auto &siblings = Siblings();
	int from = GetSiblingIndex();
	// The index is the place after the move. In A B C D, moving A to 2 leaves B C D after the
	// erase and gives B C A D; an index of 9 is clamped to 3 and puts A last.
	int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
	if(from == to)
		return;
	std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
	siblings.erase(siblings.begin() + from);
	siblings.insert(siblings.begin() + to, std::move(self));
	if(parent)
		parent->StampStructure();
	else
		engine.InvalidateStructure();
}

void SceneObject::SetParent(SceneObject *newParent, bool keepWorldTransform)
{
	if(newParent == this || (newParent && newParent->IsDescendantOf(*this)))
		throw std::logic_error(
			"SceneObject.SetParent() - \"" + name + "\" cannot be moved under its own subtree");
	Scene *rootScene = GetScene();
	if(!newParent && !rootScene)
		rootScene = &engine.Scenes().ActiveScene();
	if(newParent == parent && (newParent || scene == rootScene))
		return;
	// Read before the detach, while the old parents still contribute to the world values.
	Vec3 worldPosition = WorldPosition();
	Vec3 worldScale = WorldScale();
	// Stamped here for the old ancestors and again after the move for the new ones, since the walk
	// follows parent.
	StampStructure();
	std::unique_ptr<SceneObject> self = DetachFromSiblings();
	if(newParent)
	{
		parent = newParent;
		scene = nullptr;
		newParent->children.push_back(std::move(self));
	}
	else
	{
		parent = nullptr;
		scene = rootScene;
		rootScene->roots.push_back(std::move(self));
	}
	StampStructure();
	if(keepWorldTransform)
	{
		// World scale 6 under a parent of world scale 2 becomes local scale 3. An axis the parent
		// flattens to 0 gets local scale 0, so its former size is lost.
		Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1.f, 1.f, 1.f};
		auto divide = [](float value, float by) { return by != 0.f ? value / by : 0.f; };
		localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
			divide(worldScale.z, parentScale.z)};
		SetWorldPosition(worldPosition);
	}
	UpdateShown();
}

bool SceneObject::IsDescendantOf(const SceneObject &ancestor) const
{
	for(const SceneObject *object = parent; object; object = object->parent)
		if(object == &ancestor)
			return true;
	return false;
}

// Each step takes the first child of that name and does not go back: with two children "a", "a/b"
// looks for b under the first one alone. A trailing slash is ignored, while a leading or doubled
// one asks for a child with an empty name.
SceneObject *SceneObject::Find(std::string_view path) const
{
	if(path.empty())
		return nullptr;
	const SceneObject *object = this;
	while(!path.empty())
	{
		std::size_t slash = path.find('/');
		std::string_view part = path.substr(0, slash);
		path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
		const SceneObject *next = nullptr;
		for(const auto &child : object->children)
			if(child->name == part)
			{
				next = child.get();
				break;
			}
		if(!next)
			return nullptr;
		object = next;
	}
	return const_cast<SceneObject *>(object);
}

SceneObject &SceneObject::CreateChild(std::string childName)
{
	auto child = std::make_unique<SceneObject>(engine, std::move(childName));
	SceneObject &created = *child;
	child->parent = this;
	children.push_back(std::move(child));
	StampStructure();
	created.UpdateShown();
	return created;
}

void SceneObject::Reserve(int childCount, int componentCount)
{
	// A negative count would turn into a huge size in the cast, so it is raised to 0.
	children.reserve(static_cast<std::size_t>(std::max(childCount, 0)));
	components.reserve(static_cast<std::size_t>(std::max(componentCount, 0)));
}

void SceneObject::SetActive(bool active)
{
	if(activeSelf == active)
		return;
	activeSelf = active;
	engine.NoteActivity();
	flagStamp = engine.Activity();
	// The parent takes the same stamp, so a change of a child's flag can be noticed from the
	// parent too.
	if(parent)
		parent->flagStamp = flagStamp;
	UpdateShown();
}

Vec3 SceneObject::WorldPosition() const
{
	if(!parent)
		return localPosition;
	return parent->WorldPosition() + Scale(parent->WorldScale(), localPosition);
}

void SceneObject::SetWorldPosition(Vec3 position)
{
	if(!parent)
	{
		localPosition = position;
		return;
	}
	// Inverse of WorldPosition(): with the parent at 4 and its scale 2, world 10 gives an offset
	// of 6 and a local 3, and 4 + 2 * 3 is 10 again.
	Vec3 offset = position - parent->WorldPosition();
	Vec3 scale = parent->WorldScale();
	// On a flattened axis every local value gives the same world value.
	auto divide = [](float value, float by) { return by != 0.f ? value / by : 0.f; };
	localPosition = {divide(offset.x, scale.x), divide(offset.y, scale.y), divide(offset.z, scale.z)};
}

Vec3 SceneObject::WorldScale() const
{
	if(!parent)
		return localScale;
	return Scale(parent->WorldScale(), localScale);
}

void SceneObject::ThrowNoComponent(int index) const
{
	throw std::out_of_range(
		"SceneObject.GetComponentAt() - \"" + name + "\" has no component " + std::to_string(index));
}

SceneObject &SceneObject::Clone(SceneObject *newParent) const
{
	CloneMap map;
	std::unique_ptr<SceneObject> copy = CloneTree(map);
	// References are remapped once the whole tree is copied, because a component may refer to an
	// object or component that is cloned after it. No shown hook has run on the copies yet.
	for(Component *component : map.Copies())
		component->RemapReferences(map);
	SceneObject &result = *copy;
	engine.InvalidateStructure();
	if(newParent)
	{
		copy->parent = newParent;
		newParent->children.push_back(std::move(copy));
		newParent->StampStructure();
	}
	else
	{
		Scene &target = engine.Scenes().ActiveScene();
		copy->scene = &target;
		target.roots.push_back(std::move(copy));
	}
	result.UpdateShown();
	return result;
}

void SceneObject::Destroy()
{
	if(destroyed)
		return;
	// Set before queueing, so a second call returns early and the object is queued once. It stays
	// linked in the tree until it is actually torn down.
	destroyed = true;
	engine.NoteActivity();
	engine.QueueDestroy(*this);
}

bool SceneObject::IsDestroyed() const
{
	for(const SceneObject *object = this; object; object = object->parent)
		if(object->destroyed)
			return true;
	return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
	Component &attached = *component;
	attached.PlaceOn(*this);
	components.push_back(std::move(component));
	ComponentsChanged();
	StampStructure();
	// Comes last, so the hook finds the component placed and listed. On a hidden object the call
	// is left to UpdateShown().
	if(shown)
		attached.HandleShown();
}

std::vector<std::unique_ptr<SceneObject>> &SceneObject::Siblings() const
{
	if(parent)
		return parent->children;
	if(!scene)
		throw std::logic_error("SceneObject.Siblings() - \"" + name + "\" is detached");
	return scene->roots;
}

// Hands the owning pointer to the caller; dropping it deletes the object. The object must be in
// the list its parent or scene names, as the search result is used unchecked. Both fields keep
// their old values, so the caller has to set them.
std::unique_ptr<SceneObject> SceneObject::DetachFromSiblings()
{
	auto &siblings = Siblings();
	auto found = std::find_if(siblings.begin(), siblings.end(),
		[this](const std::unique_ptr<SceneObject> &entry) { return entry.get() == this; });
	std::unique_ptr<SceneObject> self = std::move(*found);
	siblings.erase(found);
	return self;
}

// Copies components before children and records each pair in the map for the later remapping. The
// destroyed and shown states are not carried over; Clone() works out shown once the copy is
// linked. If a component cannot be cloned, the exception frees the part built so far, which was
// never linked into a scene.
std::unique_ptr<SceneObject> SceneObject::CloneTree(CloneMap &map) const
{
	auto copy = std::make_unique<SceneObject>(engine, name);
	copy->layer = layer;
	copy->activeSelf = activeSelf;
	copy->localPosition = localPosition;
	copy->localScale = localScale;
	copy->localEuler = localEuler;
	map.Add(*this, *copy);
	copy->children.reserve(children.size());
	copy->components.reserve(components.size());
	for(const auto &component : components)
	{
		std::unique_ptr<Component> clone = component->Clone();
		if(!clone)
			throw std::logic_error("SceneObject.Clone() - " + component->TypeName() + " of object \"" + name
								   + "\" cannot be cloned");
		clone->PlaceOn(*copy);
		map.Add(*component, *clone);
		copy->components.push_back(std::move(clone));
	}
	for(const auto &child : children)
	{
		std::unique_ptr<SceneObject> childCopy = child->CloneTree(map);
		childCopy->parent = copy.get();
		copy->children.push_back(std::move(childCopy));
	}
	return copy;
}

bool SceneObject::ComputeShown() const
{
	if(!activeSelf || tearingDown)
		return false;
	// Trusts the parent's stored value instead of walking up, so a parent's shown must be settled
	// before its children are updated.
	if(parent)
		return parent->shown;
	return scene && scene->IsActive();
}

void SceneObject::UpdateShown()
{
	bool want = ComputeShown();
	if(want == shown)
		return;
	shown = want;
	// Needs the new value of shown, which it tests, and runs before the hooks so that they do not
	// meet an outdated update list.
	UpdatesChanged();
	// A hook may flip the state again; the loops stop as soon as it no longer matches, and the
	// nested UpdateShown() has brought everything in line with the new state.
	for(std::size_t i = 0; i < components.size() && shown == want; ++i)
	{
		if(want)
			components[i]->HandleShown();
		else
			components[i]->HandleHidden();
	}
	// Runs even when a hook has flipped the state, since each child computes its own from the
	// current shown. The size is read anew on each pass because hooks may add or remove children.
	for(std::size_t i = 0; i < children.size(); ++i)
		children[i]->UpdateShown();
}

// The order matters: the mark makes ComputeShown() false and stops a hook from starting the
// teardown again, the stamp needs the parent link, and hidden hooks run before destroyed ones. The
// pointer returned by the final detach is dropped at once, which deletes this object, so no member
// may be touched after it.
void SceneObject::DestroyNow()
{
	if(tearingDown)
		return;
	MarkTearingDown();
	StampStructure();
	UpdateShown();
	NotifyDestroyed();
	if(parent || scene)
		DetachFromSiblings();
}

void SceneObject::MarkTearingDown()
{
	tearingDown = true;
	destroyed = true;
}

void SceneObject::NotifyDestroyed()
{
	for(std::size_t i = 0; i < components.size(); ++i)
		components[i]->HandleDestroyed();
	for(std::size_t i = 0; i < children.size(); ++i)
		children[i]->NotifyDestroyed();
}

void SceneObject::AbandonRoutines()
{
	for(auto &component : components)
		component->AbandonRoutines();
	for(auto &child : children)
		child->AbandonRoutines();
}

void SceneObject::FindUpdates() const
{
	keptUpdates.clear();
	// A hidden subtree updates nothing now; showing it changes this object's updates.
	if(shown)
	{
		// The list is depth first: this object's own components, then each child's list in sibling
		// order. One component here and children with two and none give three entries.
		for(const auto &component : components)
			if(component->updates && !component->asleep && component->started && component->enabled)
				keptUpdates.push_back(component.get());
		// Most children update nothing (cards, hidden dialogs): no insert for them.
		for(const auto &child : children)
			if(const std::vector<Component *> &below = child->KeptUpdates(); !below.empty())
				keptUpdates.insert(keptUpdates.end(), below.begin(), below.end());
	}
	keptUpdatesValid = true;
}

void SceneObject::StampStructure()
{
	engine.InvalidateStructure();
	for(SceneObject *object = this; object; object = object->parent)
	{
		// Read after the invalidation, so the whole chain up to the root carries the version that
		// holds after the change.
		object->structureStamp = engine.StructureVersion();
		object->keptUpdatesValid = false;
	}
}

void SceneObject::UpdatesChanged()
{
	// A hidden subtree updates nothing: when it updated nothing before either, every list stays.
	if(!shown && keptUpdatesValid && keptUpdates.empty())
	{
		engine.NoteUpdatesKept();
		return;
	}
	engine.InvalidateUpdates();
	UpdatesRegrouped();
}

void SceneObject::UpdatesDropped()
{
	engine.DropFromUpdates();
	ForgetKeptUpdates();
}

void SceneObject::UpdatesRegrouped()
{
	engine.RegroupUpdates();
	ForgetKeptUpdates();
}

// Works upward because FindUpdates() copies a child's list into its parent's, so an entry outdated
// here is outdated there too. Lists of siblings and descendants stay usable.
void SceneObject::ForgetKeptUpdates()
{
	// The ancestors of an object without a valid list have none either.
	for(SceneObject *object = this; object && object->keptUpdatesValid; object = object->parent)
		object->keptUpdatesValid = false;
}

}  // namespace engine
