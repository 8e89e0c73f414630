// Slider.cpp
#include "engine/Slider.h"

#include "engine/CanvasGroup.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

// Turns presses and drags into a value and shows it through the anchors of two rectangles. The
// pointer events all go to FollowPointer(), which maps the point with ValueAtScreenPoint() and
// calls SetValue(). That stores through SetValueWithoutNotify(), which clamps and redraws, and
// then notifies only if the stored value differs.
const ComponentRegistry::Registration<Slider> kSliderType("Slider", [](auto &type) {
	type.Field("interactable", &Slider::interactable)
		.Field("fillRect", &Slider::fillRect)
		.Field("handleRect", &Slider::handleRect)
		.Field("onValueChanged", &Slider::onValueChanged);
});

}  // namespace

void Slider::SetValue(float newValue)
{
	// Compared with the value after clamping: at 1, setting 1.5 stays at 1 and notifies nobody,
	// and neither does NaN.
	float previous = value;
	SetValueWithoutNotify(newValue);
	if(value == previous)
		return;
	std::vector<HandlerBinding> bound = onValueChanged;
	for(const HandlerBinding &binding : bound)
		binding.Invoke();
	// Runs a copy, so handlers may add or remove entries meanwhile; one removed by an earlier
	// handler still runs this time.
	std::vector<std::pair<int, Handler>> running = handlers;
	// Passes the member, not a saved copy: if one handler sets the slider again, those after it
	// receive the newest value.
	for(const auto &[id, handler] : running)
		if(handler)
			handler(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
	// NaN keeps the value rather than spreading into volumes and stores.
	if(newValue != newValue)
		return;
	value = std::clamp(newValue, 0.f, 1.f);
	UpdateVisuals();
}

bool Slider::IsInteractable() const
{
	return interactable && IsEnabled() && IsAttached() && GetObject().IsActiveInHierarchy()
		   && CanvasGroup::AllowsInteraction(GetObject());
}

int Slider::AddChangeHandler(Handler handler)
{
	// Ids count up and are not handed out again after a removal, so an old id cannot remove a
	// newer handler.
	int id = nextHandlerId++;
	handlers.emplace_back(id, std::move(handler));
	return id;
}

void Slider::RemoveChangeHandler(int id)
{
	std::erase_if(handlers, [id](const auto &entry) { return entry.first == id; });
}

std::optional<float> Slider::ValueAtScreenPoint(Vec2 screenPoint) const
{
	std::optional<UIRectArea> area = UIRect::ScreenAreaOf(GetObject());
	if(!area || area->Width() <= 0.f)
		return std::nullopt;
	// An area starting at x 100 and 200 wide gives 0.25 for a point at 150; a drag past either end
	// gives 0 or 1.
	return std::clamp((screenPoint.x - area->min.x) / area->Width(), 0.f, 1.f);
}

bool Slider::Handles(Kind kind) const
{
	return kind == Kind::Down || kind == Kind::BeginDrag || kind == Kind::Drag;
}

void Slider::OnPointerDown(const EventSystemPointer &pointer)
{
	FollowPointer(pointer);
}

void Slider::OnBeginDrag(const EventSystemPointer &pointer)
{
	FollowPointer(pointer);
}

void Slider::OnDrag(const EventSystemPointer &pointer)
{
	FollowPointer(pointer);
}

std::unique_ptr<Component> Slider::Clone() const
{
	auto copy = std::make_unique<Slider>(*this);
	copy->handlers.clear();
	return copy;
}

void Slider::RemapReferences(const CloneMap &map)
{
	fillRect = map.Remap(fillRect);
	handleRect = map.Remap(handleRect);
	for(HandlerBinding &binding : onValueChanged)
		binding.Remap(map);
}

void Slider::Awake()
{
	UpdateVisuals();
}

void Slider::FollowPointer(const EventSystemPointer &pointer)
{
	if(!IsInteractable())
		return;
	if(std::optional<float> under = ValueAtScreenPoint(pointer.position))
		SetValue(*under);
}

void Slider::UpdateVisuals()
{
	if(UIRect *fill = fillRect.Get())
	{
		// At 0.3 the fill's anchors span 0 to 0.3 and both of the handle's sit at 0.3; the y
		// anchors are left as the scene set them.
		fill->anchorMin.x = 0.f;
		fill->anchorMax.x = value;
	}
	if(UIRect *handle = handleRect.Get())
	{
		handle->anchorMin.x = value;
		handle->anchorMax.x = value;
	}
}

}  // namespace engine
