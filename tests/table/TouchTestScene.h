// TouchTestScene.h
// The row tests' table with what playing by touch needs: draggable hand cards (a finger
// selectable and a card drag on the template), hand views of both players for the match
// controller, a UI root, the nine drop targets of player 1's hand as top-level objects with
// colliders, scripted fingers, and a spy in place of the match controller's entry routines
// that records each routine started as one line ("PlayCardFromHand 3").
#pragma once

#include "core/HandRows.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/FingerScript.h"
#include "engine/FingerSelectable.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Vec2.h"
#include "table/CardDrag.h"
#include "table/DraftDiscards.h"
#include "table/DraftPool.h"
#include "table/MatchActions.h"
#include "table/QZUI.h"
#include "table/TutorialHooks.h"
#include "table/UIPromptAnimations.h"
#include "table/ZoomDialog.h"
#include "table/ZoomDialogCardController.h"
#include "tests/table/HandTestScene.h"

#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {

// A hand view that only names its rows.
class TouchHandRows : public HandRows {
public:
	PlayerHand *GetHandRow() const override { return hand; }
	PlayerHand *GetSavedAudibleRow() const override { return saved; }
	int GetHandCardCount() const override { return hand ? hand->GetCardCount() : 0; }

	PlayerHand *hand = nullptr;
	PlayerHand *saved = nullptr;
};

// The match controller's entry routines and the tutorial's side of a pick-up, recorded.
class SpyMatchActions : public engine::Component, public MatchActions, public TutorialHooks {
public:
	engine::Task<> PlayCardFromHand(DeckCard &playedCard) override
	{
		return Record("PlayCardFromHand " + Id(playedCard));
	}
	engine::Task<> DiscardForDefensiveAudible(DeckCard &playedCard) override
	{
		return Record("DiscardForDefensiveAudible " + Id(playedCard));
	}
	engine::Task<> SaveAudibleCard(DeckCard &audibleCard, GameControl::Players player) override
	{
		return Record("SaveAudibleCard " + Id(audibleCard) + " " + Name(player));
	}
	engine::Task<> PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *parent) override
	{
		return Record(
			"PlayDefensiveAudible " + Id(playedCard) + " from " + (parent ? parent->GetName() : "none"));
	}
	engine::Task<> PlayOffensiveAudible(DeckCard &playedCard, engine::SceneObject *parent) override
	{
		return Record(
			"PlayOffensiveAudible " + Id(playedCard) + " from " + (parent ? parent->GetName() : "none"));
	}
	bool IsDefensiveAudiblePossible() const override { return audiblePossible; }
	engine::Task<> ResolveInjuryReplacement(DeckCard &injuryReplacement) override
	{
		return Record("ResolveInjuryReplacement " + Id(injuryReplacement));
	}
	engine::Task<> ResolveTakeKneeDiscard(DeckCard &discardCard, GameControl::Players player) override
	{
		return Record("ResolveTakeKneeDiscard " + Id(discardCard) + " " + Name(player));
	}
	engine::Task<> ResolveDraftPick(DeckCard &draftPickCard, DeckCard *desiredPositionInHand) override
	{
		return Record("ResolveDraftPick " + Id(draftPickCard) + " at " + At(desiredPositionInHand));
	}
	engine::Task<> AddCardToDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand, bool showFaceUp) override
	{
		return Record("AddCardToDraftDiscards " + Id(discardCard) + " at " + At(desiredPositionInHand)
					  + (showFaceUp ? " face up" : " face down"));
	}
	engine::Task<> RemoveCardFromDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand) override
	{
		return Record("RemoveCardFromDraftDiscards " + Id(discardCard) + " at " + At(desiredPositionInHand));
	}
	void CloseCardPlayAdvice() override { ++adviceClosed; }
	void CardPutBack() override { ++putBack; }
	bool IsTutorialScriptedDialogShown() const override { return lessonShown; }

	std::vector<std::string> calls;
	bool audiblePossible = false;
	bool lessonShown = false;
	int adviceClosed = 0;
	int putBack = 0;

private:
	engine::Task<> Record(std::string call)
	{
		calls.push_back(std::move(call));
		co_return;
	}
	static std::string Id(const DeckCard &card) { return std::to_string(card.cardId); }
	static std::string At(const DeckCard *card) { return card ? std::to_string(card->cardId) : "none"; }
	static std::string Name(GameControl::Players player)
	{
		return player == GameControl::Players::Player1 ? "Player1" : "Player2";
	}
};

class TouchTestScene : public HandTestScene {
protected:
	// The targets lie in a row above the hand's cards (at y 0.3) and one below them; a second
	// row of cards lies below that.
	static constexpr float kTargetSize = 4.f;
	static constexpr float kUpperTargets = 8.5f;
	static constexpr float kLowerTargets = -6.5f;
	static constexpr float kLowerRowY = -23.3f;

	TouchTestScene()
		: uiRoot(Scene().CreateObject("QZUI"))
		, qzUI(uiRoot.AddComponent<QZUI>())
		, spy(table.AddComponent<SpyMatchActions>())
		, fingers(std::make_unique<engine::FingerScript>(engine))
	{
		templateObject.AddComponent<engine::FingerSelectable>();
		templateObject.AddComponent<CardDrag>();
		cardTemplate.movementEnabled = true;
		control.player1HandManager = &player1Rows;
		control.player2HandManager = &player2Rows;
		control.activeTeam = GameControl::Players::Player1;
		control.gameState = GameControl::GameStates::NormalPlay;
		hand = &MakeRow(rowNames::kPlayer1Hand);
		Wire(*hand);
		player1Rows.hand = hand;
		Deal(*hand, Range(5));
	}

	// Gives a row of player 1 the UI root and the targets.
	void Wire(PlayerHand &row)
	{
		row.qzUI = uiRoot;
		row.normalPlayTarget = Target("normalPlayTarget", {-18.f, kUpperTargets});
		row.audiblePlayTarget = Target("audiblePlayTarget", {-9.f, kUpperTargets});
		row.saveAudibleTarget = Target("saveAudibleTarget", {0.f, kUpperTargets});
		row.selectDefensiveAudibleTarget = Target("selectDefensiveAudibleTarget", {9.f, kUpperTargets});
		row.selectOffensiveAudibleTarget = Target("selectOffensiveAudibleTarget", {18.f, kUpperTargets});
		row.injuryReplacementTarget = Target("injuryReplacementTarget", {-18.f, kLowerTargets});
		row.chooseDraftPickTarget = Target("chooseDraftPickTarget", {-9.f, kLowerTargets});
		row.discardDraftPickTarget = Target("discardDraftPickTarget", {9.f, kLowerTargets});
		row.takeKneeDiscardTarget = Target("takeKneeDiscardTarget", {18.f, kLowerTargets});
		row.dropDraftPicktooltip = Target("DropDraftPickTooltip", {0.f, kLowerTargets});
	}

	// A second row of the kind, its cards below the lower targets.
	template <class Kind>
	Kind &MakeLowerRow(const std::string &name, PlayerHand::HandTypes type,
		GameControl::Players owner = GameControl::Players::Player1)
	{
		Kind &row = MakeRow<Kind>(name, type, owner);
		row.GetObject().SetLocalPosition({0.f, kLowerRowY, 0.f});
		Wire(row);
		return row;
	}

	// A top-level target, hidden, with a collider over its quad.
	engine::SceneObject &Target(const std::string &name, engine::Vec2 at)
	{
		if(engine::SceneObject *existing = Find(name))
			return *existing;
		engine::SceneObject &target = Scene().CreateObject(name);
		target.SetLocalPosition({at.x, at.y, 1.f});
		target.AddComponent<engine::BoxCollider>(
			engine::Vec3{}, engine::Vec3{kTargetSize, kTargetSize, 0.1f});
		target.SetActive(false);
		return target;
	}
	engine::SceneObject *Find(const std::string &name)
	{
		for(int i = 0; i < Scene().RootCount(); ++i)
			if(Scene().GetRoot(i).GetName() == name)
				return &Scene().GetRoot(i);
		return nullptr;
	}

	engine::Vec2 ScreenOf(engine::Vec3 world) const
	{
		engine::Vec3 screen = camera.WorldToScreen(world);
		return {screen.x, screen.y};
	}
	engine::Vec2 ScreenOf(const engine::SceneObject &object) const
	{
		return ScreenOf(object.WorldPosition());
	}
	// Presses on the card and lets two frames run (the press, then a frame held still).
	void PickUp(const DeckCard &card, int finger = 0)
	{
		fingers->Down(finger, ScreenOf(card.GetObject())).Frame();
		Step(2);
	}
	// Moves the held finger to the point and lifts it there.
	void ReleaseAt(engine::Vec2 point, int finger = 0)
	{
		fingers->Move(finger, point).Frame().Up(finger, point).Frame();
		Step(3);
	}
	void DragTo(const DeckCard &card, engine::Vec2 point)
	{
		PickUp(card);
		ReleaseAt(point);
	}
	static CardDrag &DragOf(const DeckCard &card) { return *card.GetObject().GetComponent<CardDrag>(); }

	// A card chooser of `slots` slots under the UI root, hidden, each slot with its two icons,
	// and every button and the counter it names; the match controller knows it.
	ZoomDialog &MakeChooser(int slots)
	{
		engine::SceneObject &object = uiRoot.CreateChild("ZoomDialog");
		object.AddComponent<UIPromptAnimations>();
		auto &chooser = object.AddComponent<ZoomDialog>();
		chooser.gameControl = control;
		chooser.playerCardDictionary = &dictionary;
		for(int i = 0; i < slots; ++i)
		{
			engine::SceneObject &slot = object.CreateChild("Slot" + std::to_string(i));
			slot.AddComponent<engine::Image>();
			auto &card = slot.AddComponent<ZoomDialogCardController>();
			card.playerCardDictionary = &dictionary;
			card.zoomInIcon = slot.CreateChild("ZoomInIcon");
			card.zoomOutIcon = slot.CreateChild("ZoomOutIcon");
			card.zoomOutIcon->SetActive(false);
			slot.SetActive(false);
			chooser.cards.emplace_back(card);
		}
		engine::SceneObject &counter = object.CreateChild("CardCount");
		chooser.cardCountTxt = counter.AddComponent<engine::Text>();
		for(auto *button : {&chooser.leftButton, &chooser.rightButton, &chooser.playNormalButton,
				&chooser.playDefAudibleButton, &chooser.playOffAudibleButton, &chooser.saveAudibleButton,
				&chooser.draftButton, &chooser.discardButton, &chooser.undoDiscardButton,
				&chooser.injuryReplacementButton, &chooser.closeButton})
			*button = object.CreateChild("Button" + std::to_string(object.ChildCount()))
						  .AddComponent<engine::Button>();
		object.SetActive(false);
		control.zoomDialog = &chooser;
		return chooser;
	}

	TouchHandRows player1Rows;
	TouchHandRows player2Rows;
	engine::SceneObject &uiRoot;
	QZUI &qzUI;
	SpyMatchActions &spy;
	std::unique_ptr<engine::FingerScript> fingers;
	PlayerHand *hand = nullptr;
};

}  // namespace gridiron::test
