// TableCards.cpp
#include "table/TableCards.h"

#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/BonusYardageNotify.h"
#include "table/CardLibrary.h"
#include "table/ClutchBonusYardageNotify.h"
#include "table/FieldGoalPrompt.h"
#include "table/FieldGoalResultNotify.h"
#include "table/InjuryNotify.h"
#include "table/NextPlayNotify.h"
#include "table/NoPenaltyNotify.h"
#include "table/OpponentDefensiveThreat.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/TwoPointConversionResultsNotify.h"
#include "table/ZoomDialog.h"
#include "table/ZoomDialogCardController.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace gridiron {

namespace {

// Gives the scene's components the player and action card dictionaries they look cards up in.
// Awake takes both from the engine's CardLibrary and passes them to HandOut, which serves the
// GameControl on its own object, then indexes the scene by component type and visits one receiving
// type after another. Receivers get plain addresses, so the dictionaries must outlive them. The
// index is a snapshot: a component added to the scene afterwards is not reached by that pass.
const engine::ComponentRegistry::Registration<TableCards> kTableCardsType("TableCards", [](auto &) {});

// The scene's components, hidden ones and templates included, by their concrete type: the
// table holds thousands of components of a few dozen types, and whether one is a T depends on
// its type alone, so that each type is tested once instead of each component once per T. The
// groups are keyed by the address of the type's record, which is cheap to hash where its name
// is not; should one type have two records, it is merely two groups.
class ComponentsByType {
public:
	// Walks the whole scene once; the ForEach calls that follow read only the finished index.
	explicit ComponentsByType(const engine::Scene &scene)
	{
		for(int i = 0; i < scene.RootCount(); ++i)
			Collect(scene.GetRoot(i));
	}

	template <class T, class Visit>
	void ForEach(Visit visit) const
	{
		// The first component of a group answers for the rest, since they share one concrete type;
		// a group is created by its first push, so front() always exists. Types derived from T
		// match too. Groups come in no fixed order, so a visit must not rely on one.
		for(const auto &[type, components] : byType)
			if(engine::ComponentAs<T>(components.front()))
				for(engine::Component *component : components)
					visit(static_cast<T &>(*component));
	}

private:
	void Collect(const engine::SceneObject &object)
	{
		for(int c = 0; c < object.ComponentCount(); ++c)
		{
			engine::Component &component = object.GetComponentAt(c);
			// typeid on a reference to a polymorphic object gives its concrete type, not
			// Component, which is what keeps the groups apart.
			byType[&typeid(component)].push_back(&component);
		}
		for(int i = 0; i < object.ChildCount(); ++i)
			Collect(object.GetChild(i));
	}

	// Plain pointers without ownership, good only while the scene keeps these components; HandOut
	// drops the index when it returns.
	std::unordered_map<const std::type_info *, std::vector<engine::Component *>> byType;
};

}  // namespace

std::unique_ptr<engine::Component> TableCards::Clone() const
{
	return std::make_unique<TableCards>(*this);
}

void TableCards::Awake()
{
	CardLibrary &library = CardLibrary::Of(GetEngine());
	HandOut(library.Players(), library.Actions());
}

void TableCards::HandOut(const PlayerCardDictionary &players, const ActionCardDictionary &actions)
{
	// Optional: without a GameControl on this object the rest of the scene is still served.
	if(GameControl *control = GetObject().GetComponent<GameControl>())
	{
		control->playerDictionary = &players;
		control->actionCardDictionary = &actions;
	}
	const engine::Scene *scene = GetObject().GetScene();
	// Outside a scene there is nothing to index, but the GameControl above already has its
	// pointers.
	if(!scene)
		return;
	const ComponentsByType components(*scene);
	// Here and below, &players is the address of the caller's dictionary, not of the local
	// reference, so it stays good after HandOut returns.
	components.ForEach<PlayerHand>([&](PlayerHand &row) { row.playerDictionary = &players; });
	components.ForEach<Deck>([&](Deck &deck) {
		// Action decks and their discards hold action cards; any other Deck falls to the player
		// cards.
		bool actionCards =
			engine::ComponentAs<ActionDeck>(&deck) || engine::ComponentAs<ActionDeckDiscards>(&deck);
		// The two addresses have different types, so one is cast to the common base to give the
		// conditional a single type.
		deck.SetCardDictionary(actionCards ? static_cast<const CardDictionary *>(&actions) : &players);
	});
	// An ActionDeck is visited twice: as a Deck it got the general dictionary above, here it gets
	// its own typed pointer to the same cards.
	components.ForEach<ActionDeck>([&](ActionDeck &deck) { deck.actionCardDictionary = &actions; });
	components.ForEach<TeamDeck>([&](TeamDeck &deck) { deck.playerCardDictionary = &players; });
	components.ForEach<PlayDeck>([&](PlayDeck &deck) { deck.playerCardDictionary = &players; });
	components.ForEach<ZoomDialog>([&](ZoomDialog &chooser) { chooser.playerCardDictionary = &players; });
	components.ForEach<ZoomDialogCardController>(
		[&](ZoomDialogCardController &slot) { slot.playerCardDictionary = &players; });
	components.ForEach<OpponentOffensiveThreat>(
		[&](OpponentOffensiveThreat &threat) { threat.playerDictionary = &players; });
	components.ForEach<OpponentDefensiveThreat>(
		[&](OpponentDefensiveThreat &threat) { threat.playerDictionary = &players; });
	components.ForEach<ResolvePlayNotify>(
		[&](ResolvePlayNotify &dialog) { dialog.playerDictionary = &players; });
	components.ForEach<NextPlayNotify>([&](NextPlayNotify &notice) { notice.playerDictionary = &players; });
	// Notices that deal with both kinds of card get both addresses. The player pointer is called
	// playerCardDictionary in some types and playerDictionary in others, but it leads to the same
	// dictionary.
	components.ForEach<BonusYardageNotify>([&](BonusYardageNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	components.ForEach<ClutchBonusYardageNotify>([&](ClutchBonusYardageNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	components.ForEach<FieldGoalPrompt>([&](FieldGoalPrompt &prompt) { prompt.playerDictionary = &players; });
	components.ForEach<FieldGoalResultNotify>([&](FieldGoalResultNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	components.ForEach<PenaltyOffenseDialog>(
		[&](PenaltyOffenseDialog &dialog) { dialog.actionCardDictionary = &actions; });
	// Unlike the offense dialog, this one takes the player cards as well.
	components.ForEach<PenaltyDefenseDialog>([&](PenaltyDefenseDialog &dialog) {
		dialog.actionCardDictionary = &actions;
		dialog.playerDictionary = &players;
	});
	components.ForEach<NoPenaltyNotify>(
		[&](NoPenaltyNotify &notice) { notice.actionCardDictionary = &actions; });
	components.ForEach<InjuryNotify>([&](InjuryNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	// Matching goes by the types listed here, so a new type that needs a dictionary must get a
	// visit of its own.
	components.ForEach<TwoPointConversionResultsNotify>(
		[&](TwoPointConversionResultsNotify &notice) { notice.actionCardDictionary = &actions; });
}

}  // namespace gridiron
