// ComponentRegistryBuilder.h
// Handed to a component type's registration to describe it: each field binds a name to a
// member of T (or of a base of T) and takes its kind from the member's type (FieldCodec.h);
// enumerations also take their names. Handlers bind a name to a void member function.
// Registration runs during static initialisation and copies the names at once, so a names
// table must be defined above the registration in the same file, or as an inline variable
// of a header that file includes.
//
//   type.Field("cardCount", &Deck::cardCount).Field("cards", &Deck::cards)
//       .Field("display", &DeckCard::display, kDisplayNames).Handler("PlayButtonPressed",
//       &Menu::PlayButtonPressed);
#pragma once

#include "engine/ComponentRegistryEntry.h"
#include "engine/FieldBinding.h"
#include "engine/FieldCodec.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistryBuilder {
public:
	explicit ComponentRegistryBuilder(ComponentRegistryEntry &entry)
		: entry(entry)
	{}

	// Fields.
	template <class B, class V>
	ComponentRegistryBuilder &Field(std::string name, V B::*member)
	{
		static_assert(!std::is_enum_v<V>, "an enumeration field needs its EnumNames");
		return Add(std::move(name), member, FieldCodec<V>());
	}
	template <class B, class E>
	requires std::is_enum_v<E> ComponentRegistryBuilder &Field(
		std::string name, E B::*member, const EnumNames<E> &names)
	{
		return Add(std::move(name), member, FieldCodec<E>(names));
	}
	template <class B, class E>
	requires std::is_enum_v<E> ComponentRegistryBuilder &Field(
		std::string name, std::vector<E> B::*member, const EnumNames<E> &names)
	{
		return Add(std::move(name), member, FieldCodec<std::vector<E>>(FieldCodec<E>(names)));
	}

	// Handlers.
	template <class B>
	ComponentRegistryBuilder &Handler(std::string name, void (B::*method)())
	{
		static_assert(std::is_base_of_v<B, T>, "the handler is not a member of the component type");
		entry.AddHandler(
			std::move(name), [method](Component &component) { (static_cast<T &>(component).*method)(); });
		return *this;
	}

private:
	template <class B, class V, class Codec>
	ComponentRegistryBuilder &Add(std::string name, V B::*member, Codec codec)
	{
		static_assert(std::is_base_of_v<B, T>, "the field is not a member of the component type");
		FieldBinding::Reader reader = [member, codec](Component &component, const nlohmann::json &value,
										  FieldContext &context, const FieldContext::Site &site) {
			codec.Read(value, context, site, static_cast<T &>(component).*member);
		};
		FieldBinding::Copier copier = [member](Component &component, const Component &from) {
			static_cast<T &>(component).*member = static_cast<const T &>(from).*member;
		};
		FieldBinding::Visitor visitor;
		FieldBinding::Remapper remapper;
		if constexpr(IsReferenceKind(Codec::kElementKind))
		{
			visitor = [member, codec](const Component &component, const FieldReference &reference,
						  const FieldReferenceSink &sink) {
				codec.Visit(static_cast<const T &>(component).*member, reference, sink);
			};
			remapper = [member, codec](Component &component, const CloneMap &map) {
				codec.Remap(static_cast<T &>(component).*member, map);
			};
		}
		entry.AddField(FieldBinding(std::move(name), Codec::kKind, Codec::kElementKind, std::move(reader),
			std::move(visitor), std::move(remapper), std::move(copier)));
		return *this;
	}

	ComponentRegistryEntry &entry;
};

}  // namespace engine
