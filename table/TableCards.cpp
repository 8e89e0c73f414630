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

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<TableCards> kTableCardsType("TableCards", [](auto &) {});

// Every component of type T in the scene, hidden ones and templates included.
template <class T, class Visit>
void ForEach(const engine::Scene &scene, Visit visit)
{
	for(int i = 0; i < scene.RootCount(); ++i)
		for(T *component : scene.GetRoot(i).GetComponentsInChildren<T>(true))
			visit(*component);
}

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
	if(GameControl *control = GetObject().GetComponent<GameControl>())
	{
		control->playerDictionary = &players;
		control->actionCardDictionary = &actions;
	}
	const engine::Scene *scene = GetObject().GetScene();
	if(!scene)
		return;
	ForEach<PlayerHand>(*scene, [&](PlayerHand &row) { row.playerDictionary = &players; });
	ForEach<Deck>(*scene, [&](Deck &deck) {
		bool actionCards = dynamic_cast<ActionDeck *>(&deck) || dynamic_cast<ActionDeckDiscards *>(&deck);
		deck.SetCardDictionary(actionCards ? static_cast<const CardDictionary *>(&actions) : &players);
	});
	ForEach<ActionDeck>(*scene, [&](ActionDeck &deck) { deck.actionCardDictionary = &actions; });
	ForEach<TeamDeck>(*scene, [&](TeamDeck &deck) { deck.playerCardDictionary = &players; });
	ForEach<PlayDeck>(*scene, [&](PlayDeck &deck) { deck.playerCardDictionary = &players; });
	ForEach<ZoomDialog>(*scene, [&](ZoomDialog &chooser) { chooser.playerCardDictionary = &players; });
	ForEach<ZoomDialogCardController>(
		*scene, [&](ZoomDialogCardController &slot) { slot.playerCardDictionary = &players; });
	ForEach<OpponentOffensiveThreat>(
		*scene, [&](OpponentOffensiveThreat &threat) { threat.playerDictionary = &players; });
	ForEach<OpponentDefensiveThreat>(
		*scene, [&](OpponentDefensiveThreat &threat) { threat.playerDictionary = &players; });
	ForEach<ResolvePlayNotify>(
		*scene, [&](ResolvePlayNotify &dialog) { dialog.playerDictionary = &players; });
	ForEach<NextPlayNotify>(*scene, [&](NextPlayNotify &notice) { notice.playerDictionary = &players; });
	ForEach<BonusYardageNotify>(*scene, [&](BonusYardageNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	ForEach<ClutchBonusYardageNotify>(*scene, [&](ClutchBonusYardageNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	ForEach<FieldGoalPrompt>(*scene, [&](FieldGoalPrompt &prompt) { prompt.playerDictionary = &players; });
	ForEach<FieldGoalResultNotify>(*scene, [&](FieldGoalResultNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	ForEach<PenaltyOffenseDialog>(
		*scene, [&](PenaltyOffenseDialog &dialog) { dialog.actionCardDictionary = &actions; });
	ForEach<PenaltyDefenseDialog>(*scene, [&](PenaltyDefenseDialog &dialog) {
		dialog.actionCardDictionary = &actions;
		dialog.playerDictionary = &players;
	});
	ForEach<NoPenaltyNotify>(
		*scene, [&](NoPenaltyNotify &notice) { notice.actionCardDictionary = &actions; });
	ForEach<InjuryNotify>(*scene, [&](InjuryNotify &notice) {
		notice.actionCardDictionary = &actions;
		notice.playerCardDictionary = &players;
	});
	ForEach<TwoPointConversionResultsNotify>(
		*scene, [&](TwoPointConversionResultsNotify &notice) { notice.actionCardDictionary = &actions; });
}

}  // namespace gridiron
