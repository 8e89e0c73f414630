// CardDrag.cpp
#include "table/CardDrag.h"

#include "core/DeckCard.h"
#include "core/DeckUIRoot.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Finger.h"
#include "engine/FingerSelectable.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneObject.h"
#include "table/DraftDiscards.h"
#include "table/MatchActions.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandSwipe.h"
#include "table/TeamToPlayNotify.h"
#include "table/TutorialHooks.h"

#include <vector>

namespace gridiron {

namespace {

// Lets the player lift a card, carry it and drop it, and turns the drop into a match routine.
// OnSelect asks MayPickUp, stores the finger and the card's place, lifts the card and shows
// targets. OnDeselect undoes the lift, looks for what lies under the finger and passes it to
// DropOnCard or DropOnTarget. The two work as a pair through draggingFinger: it is set when a card
// is lifted and cleared on release, so a release without a lift changes nothing.
const engine::ComponentRegistry::Registration<CardDrag> kCardDragType("CardDrag", [](auto &type) {
	type.Field("requiredSelectable", &CardDrag::requiredSelectable)
		.Field("ignoreStartedOverGui", &CardDrag::ignoreStartedOverGui)
		.Field("requiredFingerCount", &CardDrag::requiredFingerCount)
		.Field("origPosition", &CardDrag::origPosition)
		.Field("playerHand", &CardDrag::playerHand)
		.Field("moveZoom", &CardDrag::moveZoom);
});

// The hand row of a team, or null while the team has no hand view.
const PlayerHand *HandOf(const GameControl &control, GameControl::Players team)
{
	// The hand manager is asked first, and GetHand is called only when there is one.
	return control.GetHandManager(team) ? control.GetHand(team) : nullptr;
}

void Hide(const engine::Ref<engine::SceneObject> &object)
{
	if(engine::SceneObject *shown = object.Get())
		shown->SetActive(false);
}

void Show(const engine::Ref<engine::SceneObject> &object)
{
	if(engine::SceneObject *hidden = object.Get())
		hidden->SetActive(true);
}

engine::Vec3 Scaled(engine::Vec3 v, float factor)
{
	return {v.x * factor, v.y * factor, v.z * factor};
}

}  // namespace

void CardDrag::OnSelect(engine::Finger &finger)
{
	engine::SceneObject &object = GetObject();
	engine::Log::Write("Executing CardDrag.OnSelect() on object " + object.GetName());
	auto *card = object.GetComponent<DeckCard>();
	PlayerHand *row = playerHand.Get();
	// On refusal the card is deselected before draggingFinger is set, so OnDeselect has no lift to
	// undo and leaves scale, alpha and place alone.
	if(!MayPickUp(card, row))
	{
		if(engine::FingerSelectable *selectable = RequiredSelectable())
			selectable->Deselect();
		return;
	}
	// Shared ownership keeps the finger alive until the drop, where its last screen point is
	// needed.
	draggingFinger = finger.shared_from_this();
	// The place must be stored before the lift below changes it; OnDeselect puts the card back
	// here.
	origPosition = object.LocalPosition();

	GameControl *control = row->gameControl.Get();
	TutorialHooks &tutorial = TutorialHooks::Of(control);
	tutorial.CloseCardPlayAdvice();
	if(control && control->teamToPlayNotify)
		control->teamToPlayNotify->HideDialog();

	// Scale and alpha are multiplied here and divided by the same factors in OnDeselect. With a
	// moveZoom of 1.5 a scale of 1 goes to 1.5 and back to 1, so moveZoom must not be 0 or change
	// while the card is held.
	object.SetLocalScale(Scaled(object.LocalScale(), moveZoom));
	if(auto *picture = object.GetComponent<engine::QuadRenderer>())
		picture->alpha *= kHeldAlpha;
	// Only the depth changes; the card stays under the finger in x and y.
	engine::Vec3 world = object.WorldPosition();
	object.SetWorldPosition({world.x, world.y, kLiftedZ});
	SetSwipeEnabled(*row, false);

	// While a scripted tutorial dialog is shown the card can still be carried, but no target is
	// brought up for it.
	if(tutorial.IsTutorialScriptedDialogShown() || !control)
		return;
	ShowTargets(*row, *control, MatchActions::Of(control));
}

// The order matters: the lift is undone first, then the drop is looked up and resolved, and only
// then are the targets hidden. The match routines therefore start with the card back in its row at
// its usual size.
void CardDrag::OnDeselect()
{
	engine::SceneObject &object = GetObject();
	engine::Log::Write("Executing CardDrag.OnDeselect() on object " + object.GetName());
	if(!draggingFinger)
		return;
	object.SetLocalScale(Scaled(object.LocalScale(), 1.f / moveZoom));
	if(auto *picture = object.GetComponent<engine::QuadRenderer>())
		picture->alpha /= kHeldAlpha;
	object.SetLocalPosition(origPosition);
	PlayerHand *row = playerHand.Get();
	if(row)
		SetSwipeEnabled(*row, true);

	// Moving the finger into a local clears the drag state before any routine starts, yet keeps
	// the finger alive for the ray below.
	std::shared_ptr<engine::Finger> finger = std::move(draggingFinger);
	draggingFinger = nullptr;
	// The card is back at its old place by now, so it doesn't cover what it was dropped on. An
	// empty result means nothing was hit and the card simply stays in its row.
	std::optional<engine::RaycastHit> hit =
		engine::Physics::Of(GetEngine()).RaycastFromScreen(finger->ScreenPoint());
	auto *card = object.GetComponent<DeckCard>();
	GameControl *control = row ? row->gameControl.Get() : nullptr;
	bool moved = false;
	if(hit && hit->object && card && control)
	{
		// The parent tells the two kinds of hit apart: an object inside another is tried as a card
		// in a row, one at the root as a target. A drop target placed under a parent would never
		// reach DropOnTarget.
		if(hit->object->GetParent())
			moved = DropOnCard(*card, *row, *control, *hit->object);
		else
			moved = DropOnTarget(*card, *row, *control, *hit->object);
	}
	if(row)
	{
		Hide(row->normalPlayTarget);
		Hide(row->audiblePlayTarget);
		Hide(row->dropDraftPicktooltip);
	}
	// Swapping two cards of the hand ends here too, since DropOnCard returns false for it although
	// it starts a routine.
	if(!moved)
		TutorialHooks::Of(control).CardPutBack();
}

// A new setting has to be added here as well, or copies fall back to its default. The held finger
// is left out, so a copy doesn't begin in the middle of a drag.
std::unique_ptr<engine::Component> CardDrag::Clone() const
{
	auto copy = std::make_unique<CardDrag>();
	copy->requiredSelectable = requiredSelectable;
	copy->ignoreStartedOverGui = ignoreStartedOverGui;
	copy->requiredFingerCount = requiredFingerCount;
	copy->origPosition = origPosition;
	copy->playerHand = playerHand;
	copy->moveZoom = moveZoom;
	copy->SetEnabled(IsEnabled());
	return copy;
}

// Clone leaves playerHand pointing at the source's row; this step swaps it for the matching row of
// the copied objects.
void CardDrag::RemapReferences(const engine::CloneMap &map)
{
	DragToMove::RemapReferences(map);
	playerHand = map.Remap(playerHand);
}

// The checks run in an order that lets later ones use earlier results: the row is known to exist
// before its UI root and player are read. Each refusal logs its own reason.
bool CardDrag::MayPickUp(const DeckCard *card, const PlayerHand *row) const
{
	const std::string &name = GetObject().GetName();
	if(!card || !card->movementAllowed || !card->movementEnabled)
	{
		engine::Log::Write("CardDrag.OnSelect() - " + name + " may not move now");
		return false;
	}
	if(!row)
	{
		engine::Log::Write("CardDrag.OnSelect() - " + name + " belongs to no row");
		return false;
	}
	const engine::SceneObject *root = row->qzUI.Get();
	// A row without a UI root, or a root without DeckUIRoot, counts as having no open dialog.
	const DeckUIRoot *uiRoot = root ? root->GetComponent<DeckUIRoot>() : nullptr;
	if(uiRoot && uiRoot->IsUIDialogActive())
	{
		engine::Log::Write("CardDrag.OnSelect() - a dialog is open; " + name + " stays");
		return false;
	}
	// Only cards in Player1's rows can be dragged, whichever side is to move.
	if(row->player != GameControl::Players::Player1)
	{
		engine::Log::Write("CardDrag.OnSelect() - " + name + " is not Player1's card");
		return false;
	}
	return true;
}

void CardDrag::ShowTargets(PlayerHand &row, GameControl &control, MatchActions &actions)
{
	using States = GameControl::GameStates;
	switch(control.gameState)
	{
	case States::NormalPlay:
	case States::Overtime:
		Show(row.normalPlayTarget);
		// The audible target joins the normal one only while the match actions allow a defensive
		// audible.
		if(actions.IsDefensiveAudiblePossible())
			Show(row.audiblePlayTarget);
		break;
	case States::LastPlayOfHalf:
		Show(row.selectDefensiveAudibleTarget);
		break;
	case States::PregameDraftStage1:
	case States::PregameDraftStage2:
	case States::PregameDraftStage3:
	case States::PregameSoloDraft:
	case States::HalftimeDraft:
		// During a draft only cards of the pool get the hint; a hand card can be lifted then, but
		// brings up nothing.
		if(row.handType == PlayerHand::HandTypes::DraftPool)
			Show(row.dropDraftPicktooltip);
		break;
	default:
		break;
	}
}

// The meaning of the drop comes from the pair of rows: where the carried card comes from and where
// the card under it lies. Pairs not listed return false and leave the card where it was.
bool CardDrag::DropOnCard(DeckCard &card, PlayerHand &row, GameControl &control, engine::SceneObject &hit)
{
	engine::Log::Write("PlayerHand Collider hit");
	auto *hitCard = hit.GetComponent<DeckCard>();
	if(!hitCard)
		return false;
	engine::Log::Write("CardDrag.OnDeselect() - DeckCard collider hit");
	// This is the hand of the active team, which need not be the owner of the carried card.
	const PlayerHand *moversHand = HandOf(control, control.activeTeam);
	const engine::SceneObject *hitRow = hit.GetParent();
	// The card hit must be a direct child of the hand's object; one nested deeper is not
	// recognised.
	const bool onHand = moversHand && hitRow == &moversHand->GetObject();
	const bool onDiscards = !onHand && control.draftDiscards && hitRow == &control.draftDiscards->GetObject();
	MatchActions &actions = MatchActions::Of(&control);
	using Types = PlayerHand::HandTypes;
	if(row.handType == Types::PlayerHand && onHand)
	{
		engine::Log::Write("CardDrag.OnDeselect() - detected swap card gesture");
		// The swap runs on this component, while the other gestures run on the game control. It
		// returns false because no card has left the hand.
		StartRoutine(row.SwapCards(card, *hitCard), "PlayerHand.SwapCards");
		return false;
	}
	else if(row.handType == Types::DraftPool && onHand)
	{
		engine::Log::Write("CardDrag.OnDeselect() - detected draft card gesture");
		Hide(row.dropDraftPicktooltip);
		// DisableMovement goes to both the pool and the active hand before the pick's routine
		// starts. The hand needs no null check, as onHand is true only when it was found.
		row.DisableMovement(false);
		control.GetHand(control.activeTeam)->DisableMovement(false);
		control.StartRoutine(actions.ResolveDraftPick(card, hitCard), "GameControl.ResolveDraftPick");
		return true;
	}
	else if(row.handType == Types::PlayerHand && onDiscards)
	{
		// The card hit goes along as the second argument; a drop on the bare discard target passes
		// nullptr in its place.
		engine::Log::Write("CardDrag.OnDeselect() - detected draft discard gesture");
		control.StartRoutine(
			actions.AddCardToDraftDiscards(card, hitCard, true), "GameControl.AddCardToDraftDiscards");
		return true;
	}
	else if(row.handType == Types::DraftDiscards && onHand)
	{
		engine::Log::Write("CardDrag.OnDeselect() - detected Undo draft discard gesture");
		control.StartRoutine(
			actions.RemoveCardFromDraftDiscards(card, hitCard), "GameControl.RemoveCardFromDraftDiscards");
		return true;
	}
	return false;
}

// The hit object is compared with the row's targets one by one. True means a routine was started;
// a card of the wrong side or an unknown object returns false, and the tutorial then hears that
// the card was put back.
bool CardDrag::DropOnTarget(DeckCard &card, PlayerHand &row, GameControl &control, engine::SceneObject &hit)
{
	MatchActions &actions = MatchActions::Of(&control);
	engine::SceneObject *parent = GetObject().GetParent();
	// Objects are compared by identity, so a target the row doesn't have is a null pointer and
	// never matches.
	auto is = [&hit](const engine::Ref<engine::SceneObject> &target) { return target.Get() == &hit; };
	if(is(row.normalPlayTarget))
	{
		engine::Log::Write("normalPlayTarget Collider hit");
		if(!IsMoversRow(row, control, false))
			return false;
		control.StartRoutine(actions.PlayCardFromHand(card), "GameControl.PlayCardFromHand");
	}
	else if(is(row.audiblePlayTarget))
	{
		engine::Log::Write("audiblePlayTarget Collider hit");
		if(!IsMoversRow(row, control, false))
			return false;
		control.StartRoutine(
			actions.DiscardForDefensiveAudible(card), "GameControl.DiscardForDefensiveAudible");
	}
	else if(is(row.saveAudibleTarget))
	{
		engine::Log::Write("AudibleDeck Collider hit");
		if(!IsMoversRow(row, control, false))
			return false;
		control.StartRoutine(actions.SaveAudibleCard(card, row.player), "GameControl.SaveAudibleCard");
	}
	else if(is(row.selectDefensiveAudibleTarget))
	{
		engine::Log::Write("selectDefensiveAudibleTarget Collider hit");
		if(!IsMoversRow(row, control, false))
			return false;
		control.StartRoutine(actions.PlayDefensiveAudible(card, parent), "GameControl.PlayDefensiveAudible");
	}
	else if(is(row.selectOffensiveAudibleTarget))
	{
		engine::Log::Write("selectOffensiveAudibleTarget Collider hit");
		// An offensive audible is played by the side that is not active: while activeTeam is
		// Player2, a card from Player1's row passes.
		if(!IsMoversRow(row, control, true))
			return false;
		control.StartRoutine(actions.PlayOffensiveAudible(card, parent), "GameControl.PlayOffensiveAudible");
	}
	else if(is(row.injuryReplacementTarget))
	{
		engine::Log::Write("injuryReplacementTarget Collider hit");
		// This target and the two after it don't ask which side is to move.
		control.StartRoutine(actions.ResolveInjuryReplacement(card), "GameControl.ResolveInjuryReplacement");
	}
	else if(is(row.discardDraftPickTarget))
	{
		engine::Log::Write("discardDraftPickTarget Collider hit");
		control.StartRoutine(
			actions.AddCardToDraftDiscards(card, nullptr, true), "GameControl.AddCardToDraftDiscards");
	}
	else if(is(row.takeKneeDiscardTarget))
	{
		engine::Log::Write("takeKneeDiscardTarget Collider hit");
		control.StartRoutine(
			actions.ResolveTakeKneeDiscard(card, row.player), "GameControl.ResolveTakeKneeDiscard");
	}
	else
		return false;
	return true;
}

bool CardDrag::IsMoversRow(const PlayerHand &row, const GameControl &control, bool offence) const
{
	// With offence set the expected side is the opponent of the active team, otherwise the active
	// team itself.
	GameControl::Players mover = offence ? GameControl::OtherTeam(control.activeTeam) : control.activeTeam;
	if(row.player == mover)
		return true;
	engine::Log::Write("CardDrag.OnDeselect() - " + GetObject().GetName()
					   + " is not a card of the side to move; it goes back to its place");
	return false;
}

void CardDrag::SetSwipeEnabled(PlayerHand &row, bool enabled)
{
	// Both hands as well as the card's own row: the finger that carries a draft pick across the
	// hand would fling it, and the card dropped on would slide away from under the pick.
	std::vector<PlayerHand *> rows{&row};
	// The card's own row is often one of the hands and then stands in the list twice, which does
	// no harm: its swipe is set to the same value again. Without a game control only the own row
	// is switched.
	if(const GameControl *control = row.gameControl.Get())
		for(GameControl::Players team : {GameControl::Players::Player1, GameControl::Players::Player2})
			if(control->GetHandManager(team))
				rows.push_back(control->GetHand(team));
	for(PlayerHand *each : rows)
		if(auto *swipe = each ? each->GetObject().GetComponent<PlayerHandSwipe>() : nullptr)
			swipe->SetEnabled(enabled);
}

}  // namespace gridiron
