// TableSceneTest.cpp
// The match table as one finished scene: loading "GamePlay" gives a wired table (every
// reference its components hold is set, the controller's included), no two rows or decks
// share the name their stored keys begin with, every button is bound, the dialogs stand
// under the UI root, and the engine's shipped cards reach the controller, the rows, the decks
// and the card pictures.
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldBinding.h"
#include "engine/FieldJson.h"
#include "engine/SceneObject.h"
#include "engine/TextureGenerators.h"
#include "table/CardLibrary.h"
#include "table/PlayerHand.h"
#include "table/QZUI.h"
#include "tests/match/LoadedMatchTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gridiron {
namespace {

// "Type.field" of a reference, for messages.
std::string Describe(const engine::FieldReference &reference)
{
	return engine::ComponentRegistry::Global().NameOf(typeid(*reference.component)) + "."
		   + reference.field->Name() + " on " + engine::FieldJson::PathOf(reference.component->GetObject());
}

TEST(TableSceneTest, EveryReferenceIsSetEveryButtonBoundAndEveryComponentKnown)
{
	LoadedMatchTable table;
	const engine::ComponentRegistry &registry = engine::ComponentRegistry::Global();

	// References the table leaves empty on purpose, each with its reason.
	auto leftEmpty = [](const engine::FieldReference &reference) {
		const std::string field = reference.field->Name();
		const std::string object = engine::FieldJson::PathOf(reference.component->GetObject());
		if(const auto *row = dynamic_cast<const PlayerHand *>(reference.component))
		{
			(void)row;
			// Flight targets only the developer buttons use; swipe bars only the two hands have;
			// the drop hint only the two draft pools show.
			if(field.starts_with("target") || field == "swipeBar" || field.ends_with("SwipeBumper"))
				return true;
			if(field == "dropDraftPicktooltip")
				return object != "/draftPool1" && object != "/draftPool2";
		}
		if(const auto *deck = dynamic_cast<const Deck *>(reference.component))
		{
			// A badge only where the deck shows one; a child deck only where it deals.
			if(field == "roundel")
				return !deck->useRoundel;
			if(field == "childDeck")
				return !dynamic_cast<const TeamDeck *>(deck) && !dynamic_cast<const ActionDeck *>(deck)
					   && !dynamic_cast<const PlayDeck *>(deck);
		}
		// A drag that any finger's selection may start; the template's row, set on each deal.
		if(field == "requiredSelectable")
			return true;
		return field == "playerHand" && object.starts_with("/Templates/");
	};
	std::vector<std::string> missing;
	registry.ForEachReference(table.Scene(), [&](const engine::FieldReference &reference) {
		if(!reference.IsSet() && reference.kind != engine::FieldKind::Handler && !leftEmpty(reference))
			missing.push_back(Describe(reference));
	});
	for(const std::string &reference : missing)
		ADD_FAILURE() << reference << " is not set";

	std::vector<std::string> unknown;
	registry.ForEachComponent(
		table.Scene(), [&](engine::Component &component, const engine::ComponentRegistryEntry *entry) {
			if(!entry)
				unknown.push_back(
					component.TypeName() + " on " + engine::FieldJson::PathOf(component.GetObject()));
		});
	EXPECT_TRUE(unknown.empty()) << unknown.front();

	int buttons = 0;
	for(engine::Button *button : table.All<engine::Button>())
	{
		++buttons;
		const std::string path = engine::FieldJson::PathOf(button->GetObject());
		EXPECT_FALSE(button->onClick.empty()) << path << " is bound to nothing";
		for(const engine::HandlerBinding &binding : button->onClick)
			EXPECT_TRUE(binding.IsBound()) << path;
	}
	EXPECT_GT(buttons, 20);
}

TEST(TableSceneTest, NoTwoRowsOrDecksShareTheNameTheirStoredKeysBeginWith)
{
	LoadedMatchTable table;
	std::map<std::string, int> names;
	for(PlayerHand *row : table.All<PlayerHand>())
		++names[row->GetObject().GetName()];
	for(Deck *deck : table.All<Deck>())
		++names[deck->GetObject().GetName()];
	EXPECT_EQ(names.size(), 8u + 12u);
	for(const auto &[name, count] : names)
		EXPECT_EQ(count, 1) << name;
}

TEST(TableSceneTest, TheDialogsStandHiddenUnderTheUIRootAndTheScoreboardOnTheTable)
{
	LoadedMatchTable table;
	const engine::SceneObject &uiRoot = *table.Scene().Find("QZUI", true);
	ASSERT_TRUE(uiRoot.GetComponent<QZUI>());
	// Each dialog the controller opens is a direct child of the UI root, hidden at the start,
	// so that it blocks the cards while it is up and not before.
	for(int i = 0; i < uiRoot.ChildCount(); ++i)
	{
		const engine::SceneObject &child = uiRoot.GetChild(i);
		EXPECT_FALSE(child.IsActiveSelf()) << child.GetName() << " shows before the match begins";
	}
	EXPECT_FALSE(uiRoot.GetComponent<QZUI>()->IsUIDialogActive());
	for(const char *name : {"ResolvePlayNotify", "BonusYardageNotify", "ClutchBonusYardageNotify",
			"NextPlayNotify", "TeamToPlayNotify", "DriveSummaryNotify", "ZoomDialog"})
	{
		const engine::SceneObject *child = uiRoot.Find(name);
		ASSERT_NE(child, nullptr) << name;
		EXPECT_EQ(child->GetParent(), &uiRoot) << name;
	}
	// The scoreboard and the threat's badges sit on the table's own canvas, so that they never
	// block a card; the scoreboard starts shown, to place itself before the set-up hides it.
	const engine::SceneObject &tableCanvas = *table.Scene().Find("TableCanvas", true);
	for(const char *name : {"Scoreboard", "ClutchWarning", "PassTooLongWarning"})
		EXPECT_EQ(tableCanvas.Find(name) ? tableCanvas.Find(name)->GetParent() : nullptr, &tableCanvas)
			<< name;
	EXPECT_TRUE(tableCanvas.Find("Scoreboard")->IsActiveSelf());
}

TEST(TableSceneTest, TheShippedCardsReachTheControllerRowsDecksAndPictures)
{
	LoadedMatchTable table;
	CardLibrary &library = CardLibrary::Of(table.engine);
	ASSERT_TRUE(library.IsLoaded());
	GameControl &control = *table.Scene().Find("GameControl", true)->GetComponent<GameControl>();
	EXPECT_EQ(control.playerDictionary, &library.Players());
	EXPECT_EQ(control.actionCardDictionary, &library.Actions());
	for(PlayerHand *row : table.All<PlayerHand>())
	{
		EXPECT_EQ(row->playerDictionary, &library.Players()) << row->GetObject().GetName();
		EXPECT_EQ(row->gameControl.Get(), &control) << row->GetObject().GetName();
	}
	for(Deck *deck : table.All<Deck>())
	{
		const std::string name = deck->GetObject().GetName();
		const CardDictionary *expected = name.starts_with("actionDeck")
											 ? static_cast<const CardDictionary *>(&library.Actions())
											 : &library.Players();
		EXPECT_EQ(deck->gameControl.Get(), &control) << name;
		for(const auto &slot : deck->cards)
			ASSERT_EQ(slot->GetComponent<DeckCard>()->cardDictionary, expected) << name;
	}
	// The pictures of both kinds of card, painted on demand by the window.
	engine::TextureGenerators &pictures = engine::TextureGenerators::Of(table.engine);
	EXPECT_NE(pictures.Find("Card1"), nullptr);
	EXPECT_NE(pictures.Find("ActionCard1"), nullptr);

	// A second table in the same engine reads nothing again.
	const PlayerCardDictionary *first = &library.Players();
	table.engine.Scenes().LoadScene("GamePlay");
	table.runner.RunFrames(2);
	GameControl &again = *table.Scene().Find("GameControl", true)->GetComponent<GameControl>();
	EXPECT_EQ(again.playerDictionary, first);
}

}  // namespace
}  // namespace gridiron
