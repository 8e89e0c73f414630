// SceneLoaderTestComponents.cpp
#include "tests/engine/SceneLoaderTestComponents.h"

#include "engine/ComponentRegistry.h"

namespace engine::test {

namespace {

// One table serves both the single mode field and the modes list. Each name is tied to its
// enumerator, not to a position: "Busy" stands for 5, though it is the second entry.
const EnumNames<KindsProbe::Mode> kModeNames = {
	{"Idle", KindsProbe::Mode::Idle}, {"Busy", KindsProbe::Mode::Busy}};

// Registers the members that BaseRow and DraftRow share. The pointers are to BaseRow members, so T
// must be BaseRow or derive from it.
template <class T>
void DescribeRow(ComponentRegistryBuilder<T> &type)
{
	type.Field("capacity", &BaseRow::capacity).Handler("ResetButtonPressed", &BaseRow::ResetButtonPressed);
}

// These constants are built during static initialization, so the types register themselves without
// a call from any test.
const ComponentRegistry::Registration<HookCounter> kHookCounter("HookCounter", [](auto &type) {
	type.Field("weight", &HookCounter::weight)
		.Handler("PressButtonPressed", &HookCounter::PressButtonPressed);
});

const ComponentRegistry::Registration<KindsProbe> kKindsProbe("KindsProbe", [](auto &type) {
	// The two enum fields pass kModeNames as well; the others need just a name and a member
	// pointer.
	type.Field("flag", &KindsProbe::flag)
		.Field("count", &KindsProbe::count)
		.Field("small", &KindsProbe::small)
		.Field("speed", &KindsProbe::speed)
		.Field("ratio", &KindsProbe::ratio)
		.Field("label", &KindsProbe::label)
		.Field("offset", &KindsProbe::offset)
		.Field("tint", &KindsProbe::tint)
		.Field("mode", &KindsProbe::mode, kModeNames)
		.Field("target", &KindsProbe::target)
		.Field("counter", &KindsProbe::counter)
		.Field("onPress", &KindsProbe::onPress)
		.Field("numbers", &KindsProbe::numbers)
		.Field("slots", &KindsProbe::slots)
		.Field("counters", &KindsProbe::counters)
		.Field("modes", &KindsProbe::modes, kModeNames)
		.Field("palette", &KindsProbe::palette)
		.Field("actions", &KindsProbe::actions);
});

const ComponentRegistry::Registration<TemplateCard> kTemplateCard("TemplateCard", [](auto &type) {
	type.Field("face", &TemplateCard::face)
		.Field("table", &TemplateCard::table)
		.Field("counter", &TemplateCard::counter)
		.Field("onTap", &TemplateCard::onTap);
});

const ComponentRegistry::Registration<BaseRow> kBaseRow("BaseRow", [](auto &type) { DescribeRow(type); });

const ComponentRegistry::Registration<DraftRow> kDraftRow("DraftRow", [](auto &type) {
	// Adds capacity and the reset handler under DraftRow too, before its own field.
	DescribeRow(type);
	type.Field("drafted", &DraftRow::drafted);
});

}  // namespace

// Hands the remapping to the registry, which works from the fields registered above, so the card
// lists its references in one place.
void TemplateCard::RemapReferences(const CloneMap &map)
{
	ComponentRegistry::Global().RemapReferences(*this, map);
}

}  // namespace engine::test
