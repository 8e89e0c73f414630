// ZoomDialog.cpp
#include "table/ZoomDialog.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/HandRows.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Finger.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/DraftDiscards.h"
#include "table/InjuryDraftPool.h"
#include "table/MatchActions.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/UIPromptAnimations.h"
#include "table/ZoomDialogCardController.h"

#include <cstdlib>
#include <string>

namespace gridiron {

namespace {

// Shows the cards of a row or deck, lets the player leaf through them and acts on the one in
// front. The ShowDialog overloads copy card ids and faces into the first cardCount slots, turn the
// row until the wanted card is in Slot(0) and finish in OpenCommon, which sets the buttons by
// mode. Shift passes the values through the slots while the slots stay put, so Slot(0) is the
// current card throughout. An action button goes to Act, which hides the dialog and looks the id
// up again in the match before starting the matching routine on gameControl.
const engine::EnumNames<DeckCardChooser::DialogModes> kDialogModeNames = {
	{"NormalPlay", DeckCardChooser::DialogModes::NormalPlay},
	{"OffensiveAudible", DeckCardChooser::DialogModes::OffensiveAudible},
	{"AudibleSave", DeckCardChooser::DialogModes::AudibleSave},
	{"Draft", DeckCardChooser::DialogModes::Draft},
	{"DraftDiscard", DeckCardChooser::DialogModes::DraftDiscard},
	{"DraftUndoDiscard", DeckCardChooser::DialogModes::DraftUndoDiscard},
	{"Injury", DeckCardChooser::DialogModes::Injury},
	{"Other", DeckCardChooser::DialogModes::Other},
};

const engine::ComponentRegistry::Registration<ZoomDialog> kZoomDialogType("ZoomDialog", [](auto &type) {
	type.Field("cards", &ZoomDialog::cards)
		.Field("cardCount", &ZoomDialog::cardCount)
		.Field("cardCountTxt", &ZoomDialog::cardCountTxt)
		.Field("leftButton", &ZoomDialog::leftButton)
		.Field("rightButton", &ZoomDialog::rightButton)
		.Field("cardDisplayed", &ZoomDialog::cardDisplayed)
		.Field("selectedCardId", &ZoomDialog::selectedCardId)
		.Field("playNormalButton", &ZoomDialog::playNormalButton)
		.Field("playDefAudibleButton", &ZoomDialog::playDefAudibleButton)
		.Field("playOffAudibleButton", &ZoomDialog::playOffAudibleButton)
		.Field("saveAudibleButton", &ZoomDialog::saveAudibleButton)
		.Field("draftButton", &ZoomDialog::draftButton)
		.Field("discardButton", &ZoomDialog::discardButton)
		.Field("undoDiscardButton", &ZoomDialog::undoDiscardButton)
		.Field("injuryReplacementButton", &ZoomDialog::injuryReplacementButton)
		.Field("gameControl", &ZoomDialog::gameControl)
		.Field("closeButton", &ZoomDialog::closeButton)
		.Field("mode", &ZoomDialog::mode, kDialogModeNames)
		.Handler("ExitButtonPressed", &ZoomDialog::ExitButtonPressed)
		.Handler("PlayNormalButtonPressed", &ZoomDialog::PlayNormalButtonPressed)
		.Handler("PlayDefensiveAudibleButtonPressed", &ZoomDialog::PlayDefensiveAudibleButtonPressed)
		.Handler("PlayOffensiveAudibleButtonPressed", &ZoomDialog::PlayOffensiveAudibleButtonPressed)
		.Handler("SaveAudibleButtonPressed", &ZoomDialog::SaveAudibleButtonPressed)
		.Handler("DraftButtonPressed", &ZoomDialog::DraftButtonPressed)
		.Handler("DiscardButtonPressed", &ZoomDialog::DiscardButtonPressed)
		.Handler("UndoDiscardButtonPressed", &ZoomDialog::UndoDiscardButtonPressed)
		.Handler("InjuryReplacementButtonPressed", &ZoomDialog::InjuryReplacementButtonPressed)
		.Handler("ShowPreviousCard", &ZoomDialog::ShowPreviousCard)
		.Handler("ShowNextCard", &ZoomDialog::ShowNextCard);
});

// Deactivates the whole button object, where SetInteractable below leaves it visible. Both skip an
// empty reference, so a scene may leave a button unset.
void SetShown(const engine::Ref<engine::Button> &button, bool shown)
{
	if(engine::Button *control = button.Get())
		control->GetObject().SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button> &button, bool interactable)
{
	if(engine::Button *control = button.Get())
		control->interactable = interactable;
}

// The hand row of a team, or null while the team has no hand view.
PlayerHand *HandOf(const GameControl &control, GameControl::Players team)
{
	return control.GetHandManager(team) ? control.GetHand(team) : nullptr;
}

DeckCard *CardIn(const PlayerHand *row, int cardId)
{
	// A missing row and a missing card both give null, so callers need one test for either.
	return row ? row->GetCardForId(cardId) : nullptr;
}

}  // namespace

DeckCardChooser::DialogModes ZoomDialog::ModeForRow(const PlayerHand &row, GameControl::GameStates gameState)
{
	using States = GameControl::GameStates;
	switch(row.handType)
	{
	case PlayerHand::HandTypes::PlayerHand:
		switch(gameState)
		{
		case States::Player1ChooseAudible:
		case States::Player2ChooseAudible:
			return DialogModes::AudibleSave;
		case States::PregameDraftStage1:
		case States::PregameDraftStage2:
		case States::PregameDraftStage3:
		case States::PregameSoloDraft:
		case States::HalftimeDraft:
			// During a draft the hand can only be looked at: Other shows no action button.
			return DialogModes::Other;
		case States::HalftimeDraftDiscard:
			return DialogModes::DraftDiscard;
		default:
			return DialogModes::NormalPlay;
		}
	case PlayerHand::HandTypes::DraftPool:
		// The injury pick uses a DraftPool row too, so only the game state tells it from a draft.
		return gameState == States::Injury ? DialogModes::Injury : DialogModes::Draft;
	case PlayerHand::HandTypes::DraftDiscards:
		return DialogModes::DraftUndoDiscard;
	default:
		return DialogModes::Other;
	}
}

ZoomDialog *ZoomDialog::Find(const engine::SceneObject &object, const GameControl *control)
{
	// The dialog known to the match comes first; otherwise the scene's roots are searched in order
	// and the first hit wins. Null comes back when neither yields one.
	if(control && control->zoomDialog)
		return control->zoomDialog;
	if(const engine::Scene *scene = object.GetScene())
		for(int i = 0; i < scene->RootCount(); ++i)
			if(auto *chooser = scene->GetRoot(i).GetComponentInChildren<ZoomDialog>(true))
				return chooser;
	return nullptr;
}

void ZoomDialog::ShowDialog(OpponentOffensiveThreat &handToView)
{
	mode = DialogModes::Other;
	DeleteAllCards();
	// An id of -1 stands for no card, and the dialog then opens empty. A known card is shown face
	// up and without movement.
	if(handToView.cardId != -1)
	{
		AddCard(handToView.cardId, true, false);
		selectedCardId = handToView.cardId;
		ShiftToSelectedCard();
	}
	OpenCommon();
}

void ZoomDialog::ShowDialog(DialogModes dialogMode, PlayerHand &handToView, int cardId)
{
	mode = dialogMode;
	// The row is cleared before it is filled, since AddCard appends at cardCount. Inactive cards
	// are left out, and the filled slots stay contiguous.
	DeleteAllCards();
	for(const auto &card : handToView.cards)
		if(card && card->GetObject().IsActiveSelf())
			AddCard(card->cardId, card->isFaceUp, card->movementEnabled);
	selectedCardId = cardId;
	// This has to come before OpenCommon, which resets selectedCardId to -1 and numbers the front
	// card 1.
	ShiftToSelectedCard();
	OpenCommon();
}

void ZoomDialog::ShowDialog(DialogModes dialogMode, Deck &deckToView, int cardId)
{
	mode = dialogMode;
	DeleteAllCards();
	for(const auto &slot : deckToView.cards)
		if(slot && slot->IsActiveSelf())
			if(auto *card = slot->GetComponent<DeckCard>())
				AddCard(card->cardId, card->isFaceUp, card->movementEnabled);
	selectedCardId = cardId;
	ShiftToSelectedCard();
	OpenCommon();
}

void ZoomDialog::ShowDialogForRow(PlayerHand &row, int cardId)
{
	const GameControl *control = gameControl.Get();
	ShowDialog(ModeForRow(row, control ? control->gameState : GameControl::GameStates::Idle), row, cardId);
}

void ZoomDialog::HideDialog()
{
	GameControl *control = gameControl.Get();
	if(!control)
	{
		GetObject().SetActive(false);
		return;
	}
	control->StartRoutine(HideDialogRoutine(), "ZoomDialog.HideDialog");
}

void ZoomDialog::Shift(int offset)
{
	engine::Log::Write("cardCount = " + std::to_string(cardCount));
	if(cardCount <= 0)
		return;
	struct Values {
		int cardId;
		bool isFaceUp;
		bool movementEnabled;
	};
	std::vector<Values> copies;
	// The values are copied first because the loop below overwrites slots that later steps still
	// have to read.
	for(int i = 0; i < cardCount; ++i)
	{
		const ZoomDialogCardController &slot = Slot(i);
		copies.push_back({slot.cardId, slot.isFaceUp, slot.movementEnabled});
	}
	for(int j = 0; j < cardCount; ++j)
	{
		// Offsets of one card step at a time; larger ones are reduced to the row first.
		int s = (j - offset) % cardCount;
		// The remainder takes the sign of j - offset, so a negative one is wrapped. With three
		// cards and offset 1, slot 0 gets -1 + 3 = 2: the last card comes to the front and the
		// others move back by one.
		if(s < 0)
			s += cardCount;
		ZoomDialogCardController &slot = Slot(j);
		slot.cardId = copies[static_cast<std::size_t>(s)].cardId;
		slot.movementEnabled = copies[static_cast<std::size_t>(s)].movementEnabled;
		if(copies[static_cast<std::size_t>(s)].isFaceUp)
			slot.ShowFace();
		else
			slot.ShowBack();
	}
	engine::Log::Write("cardDisplayed = " + std::to_string(cardDisplayed));
	engine::Log::Write("offset = " + std::to_string(offset));
	engine::Log::Write("cardCount = " + std::to_string(cardCount));
	// The number shown moves against the offset. With three cards, offset 1 takes 1 to 0 and on to
	// 3, while offset -1 takes 3 to 4 and on to 1.
	cardDisplayed -= offset;
	if(cardDisplayed > cardCount)
		cardDisplayed %= cardCount;
	else if(cardDisplayed <= 0)
		cardDisplayed += cardCount;
	UpdateCardCountText();
}

void ZoomDialog::ShiftToSelectedCard()
{
	// Turns the row instead of swapping two cards, so the cyclic order is kept. Ids 7, 8, 9 with 8
	// wanted become 9, 7, 8 and then 8, 9, 7. An id that is not there costs cardCount turns, which
	// bring the row back to where it began.
	for(int i = 0; i < cardCount; ++i)
	{
		if(Slot(0).cardId == selectedCardId)
			return;
		Shift(1);
	}
}

void ZoomDialog::UpdateCardCountText()
{
	if(engine::Text *label = cardCountTxt.Get())
		label->text = "Card " + std::to_string(cardDisplayed) + " of " + std::to_string(cardCount);
}

void ZoomDialog::UpdateButtons()
{
	// These buttons go off first, so none is left from an earlier mode. closeButton is not in the
	// list and stays as it is.
	for(const auto *button : {&playNormalButton, &playDefAudibleButton, &playOffAudibleButton,
			&saveAudibleButton, &draftButton, &discardButton, &undoDiscardButton, &injuryReplacementButton})
		SetShown(*button, false);
	const GameControl *control = gameControl.Get();
	switch(mode)
	{
	case DialogModes::NormalPlay:
		SetShown(playNormalButton, true);
		if(MatchActions::Of(control).IsDefensiveAudiblePossible())
			SetShown(playDefAudibleButton, true);
		break;
	case DialogModes::OffensiveAudible:
		SetShown(playOffAudibleButton, true);
		break;
	case DialogModes::AudibleSave:
	{
		const PlayerHand *saved = control && control->GetHandManager(control->activeTeam)
									  ? control->GetSavedAudible(control->activeTeam)
									  : nullptr;
		// Saving is offered only while the active team's saved audible is empty or cannot be
		// found.
		if(!saved || saved->GetCardCount() == 0)
			SetShown(saveAudibleButton, true);
		break;
	}
	case DialogModes::Draft:
		SetShown(draftButton, true);
		break;
	case DialogModes::DraftDiscard:
		SetShown(discardButton, true);
		break;
	case DialogModes::DraftUndoDiscard:
		SetShown(undoDiscardButton, true);
		break;
	case DialogModes::Injury:
		SetShown(injuryReplacementButton, true);
		break;
	case DialogModes::Other:
		break;
	}
}

void ZoomDialog::AddCard(int cardId, bool showFaceUp, bool movementEnabled)
{
	// cardCount is both the number of filled slots and the index of the next free one, so at
	// SlotCount() no slot is left and the card is dropped with a log entry.
	if(cardCount >= SlotCount())
	{
		engine::Log::Write("ZoomDialog.AddCard() - all " + std::to_string(SlotCount())
						   + " slots are in use; card " + std::to_string(cardId) + " is left out");
		return;
	}
	ZoomDialogCardController &slot = Slot(cardCount);
	slot.cardId = cardId;
	slot.movementEnabled = movementEnabled;
	if(showFaceUp)
		slot.ShowFace();
	else
		slot.ShowBack();
	cardCount += 1;
}

void ZoomDialog::DeleteAllCards()
{
	// The second bound keeps Slot() in range if cardCount, a registered field, holds more than
	// there are slots.
	for(int i = 0; i < cardCount && i < SlotCount(); ++i)
	{
		ZoomDialogCardController &slot = Slot(i);
		slot.HideCard();
		slot.cardId = 0;
	}
	cardCount = 0;
}

void ZoomDialog::SetSelectedCardId(int cardId)
{
	selectedCardId = cardId;
}

void ZoomDialog::OnSwipe(engine::Finger &finger)
{
	// The subscription lasts from Start to OnDestroyed, so swipes can also arrive while the dialog
	// is hidden.
	if(!GetObject().IsActiveInHierarchy() || cardCount <= 1)
		return;
	engine::Vec2 movement = finger.SwipeScreenDelta();
	// Only a mainly horizontal swipe counts. (-80, 30) passes because -80 < -30 and shows the next
	// card; (50, -60) is ignored because 50 is not above 60.
	if(movement.x < -std::abs(movement.y))
		Shift(-1);
	else if(movement.x > std::abs(movement.y))
		Shift(1);
}

void ZoomDialog::ExitButtonPressed()
{
	selectedCardId = cardCount > 0 ? Slot(0).cardId : -1;
	HideDialog();
}

void ZoomDialog::PlayNormalButtonPressed()
{
	Act(Action::Play);
}

void ZoomDialog::PlayDefensiveAudibleButtonPressed()
{
	Act(Action::DefensiveAudible);
}

void ZoomDialog::PlayOffensiveAudibleButtonPressed()
{
	Act(Action::OffensiveAudible);
}

void ZoomDialog::SaveAudibleButtonPressed()
{
	Act(Action::SaveAudible);
}

void ZoomDialog::DraftButtonPressed()
{
	Act(Action::Draft);
}

void ZoomDialog::DiscardButtonPressed()
{
	Act(Action::Discard);
}

void ZoomDialog::UndoDiscardButtonPressed()
{
	Act(Action::UndoDiscard);
}

void ZoomDialog::InjuryReplacementButtonPressed()
{
	Act(Action::Injury);
}

void ZoomDialog::ShowPreviousCard()
{
	if(cardCount > 1)
		Shift(1);
}

void ZoomDialog::ShowNextCard()
{
	if(cardCount > 1)
		Shift(-1);
}

std::unique_ptr<engine::Component> ZoomDialog::Clone() const
{
	auto copy = std::make_unique<ZoomDialog>(*this);
	// The copied number belongs to the original's subscription. Kept, it would let the clone's
	// OnDestroyed end the swipes of the original; the clone gets its own in Start.
	copy->swipeSubscription = 0;
	return copy;
}

void ZoomDialog::RemapReferences(const engine::CloneMap &map)
{
	// References are remapped by hand here, so a new slot or button member has to be added to
	// point into the clone.
	for(auto &slot : cards)
		slot = map.Remap(slot);
	cardCountTxt = map.Remap(cardCountTxt);
	for(auto *button : {&leftButton, &rightButton, &playNormalButton, &playDefAudibleButton,
			&playOffAudibleButton, &saveAudibleButton, &draftButton, &discardButton, &undoDiscardButton,
			&injuryReplacementButton, &closeButton})
		*button = map.Remap(*button);
}

void ZoomDialog::Start()
{
	// The callback holds a bare this, so OnDestroyed must cancel it before the dialog goes away.
	swipeSubscription =
		engine::Input::Of(GetEngine()).SubscribeSwipe([this](engine::Finger &finger) { OnSwipe(finger); });
}

void ZoomDialog::OnDestroyed()
{
	if(swipeSubscription)
		engine::Input::Of(GetEngine()).Unsubscribe(swipeSubscription);
	swipeSubscription = 0;
}

void ZoomDialog::OpenCommon()
{
	// Act accepts one action per showing; this line lets the new showing accept its own.
	actionTaken = false;
	UpdateButtons();
	OnDialogEnable();
	GetObject().SetActive(true);
	if(auto *animations = GetObject().GetComponent<UIPromptAnimations>())
		StartRoutine(animations->GrowIn(), "ZoomDialog.GrowIn");
}

void ZoomDialog::OnDialogEnable()
{
	engine::Log::Write("ZoomDialog.OnDialogEnable() - " + std::to_string(cardCount) + " cards");
	cardDisplayed = 1;
	// The selection has served its purpose in ShiftToSelectedCard; from here -1 means nothing
	// chosen until Exit or Act sets it.
	selectedCardId = -1;
	UpdateCardCountText();
	SetInteractable(leftButton, cardCount > 1);
	SetInteractable(rightButton, cardCount > 1);
}

void ZoomDialog::Act(Action action)
{
	if(actionTaken)
	{
		engine::Log::Write(
			"ZoomDialog - an action of this showing is already under way; the press is ignored");
		return;
	}
	// Set before any check below can end the method, so a second press during the shrink cannot
	// start another action.
	actionTaken = true;
	HideDialog();
	selectedCardId = cardCount > 0 ? Slot(0).cardId : -1;
	GameControl *control = gameControl.Get();
	if(!control || selectedCardId == -1)
		return;
	MatchActions &actions = MatchActions::Of(control);
	const GameControl::Players team = control->activeTeam;
	const bool humanMoves = team == GameControl::Players::Player1;
	auto refuse = [this](const char *what) {
		engine::Log::Write(std::string("ZoomDialog - ") + what + " card " + std::to_string(selectedCardId)
						   + " is not the human's to play now; nothing is played");
	};
	auto missing = [this]() {
		engine::Log::Write("ZoomDialog - the source no longer holds card " + std::to_string(selectedCardId)
						   + "; nothing is done");
	};
	switch(action)
	{
	case Action::Play:
	case Action::DefensiveAudible:
	case Action::SaveAudible:
	{
		if(!humanMoves)
		{
			refuse("the played");
			return;
		}
		// The slots hold only copies of the values, so the real card is fetched by id from the
		// hand and may be gone by now.
		DeckCard *card = CardIn(HandOf(*control, team), selectedCardId);
		if(!card)
		{
			missing();
			return;
		}
		if(action == Action::Play)
			control->StartRoutine(actions.PlayCardFromHand(*card), "GameControl.PlayCardFromHand");
		else if(action == Action::DefensiveAudible)
			control->StartRoutine(
				actions.DiscardForDefensiveAudible(*card), "GameControl.DiscardForDefensiveAudible");
		else
			control->StartRoutine(actions.SaveAudibleCard(*card, team), "GameControl.SaveAudibleCard");
		return;
	}
	case Action::OffensiveAudible:
	{
		// The offence is taken to be the side that is not active: with Player2 active the audible
		// is Player1's and goes on, with Player1 active it is refused.
		const GameControl::Players offence = GameControl::OtherTeam(team);
		if(offence != GameControl::Players::Player1)
		{
			refuse("the audible");
			return;
		}
		auto *deck = dynamic_cast<Deck *>(control->GetSavedAudibleDeck(offence));
		engine::SceneObject *slot = deck ? deck->GetCardForId(selectedCardId) : nullptr;
		DeckCard *card = slot ? slot->GetComponent<DeckCard>() : nullptr;
		if(!card)
		{
			missing();
			return;
		}
		control->StartRoutine(
			actions.PlayOffensiveAudible(*card, &deck->GetObject()), "GameControl.PlayOffensiveAudible");
		return;
	}
	case Action::Draft:
	{
		DeckCard *card = CardIn(control->GetDraftPool(team), selectedCardId);
		if(!card)
			return missing();
		control->StartRoutine(actions.ResolveDraftPick(*card, nullptr), "GameControl.ResolveDraftPick");
		return;
	}
	case Action::Discard:
	{
		DeckCard *card = CardIn(HandOf(*control, team), selectedCardId);
		if(!card)
			return missing();
		control->StartRoutine(
			actions.AddCardToDraftDiscards(*card, nullptr, true), "GameControl.AddCardToDraftDiscards");
		return;
	}
	case Action::UndoDiscard:
	{
		DeckCard *card = CardIn(control->draftDiscards, selectedCardId);
		if(!card)
			return missing();
		control->StartRoutine(
			actions.RemoveCardFromDraftDiscards(*card, nullptr), "GameControl.RemoveCardFromDraftDiscards");
		return;
	}
	case Action::Injury:
	{
		DeckCard *card = CardIn(control->injuryDraftPool, selectedCardId);
		if(!card)
			return missing();
		control->StartRoutine(
			actions.ResolveInjuryReplacement(*card), "GameControl.ResolveInjuryReplacement");
		return;
	}
	}
}

engine::Task<> ZoomDialog::HideDialogRoutine()
{
	engine::Ref<ZoomDialog> self(*this);
	if(auto *animations = GetObject().GetComponent<UIPromptAnimations>())
	{
		engine::Ref<UIPromptAnimations> shrink(*animations);
		co_await animations->ShrinkOut();
	}
	// ShrinkOut already hides the object and resets its scale; this step covers a dialog without
	// animations. The reference is tested because the dialog may be destroyed during the wait.
	if(ZoomDialog *alive = self.Get())
		alive->GetObject().SetActive(false);
}

ZoomDialogCardController &ZoomDialog::Slot(int index) const
{
	// at() throws for an index outside the row and the check below throws for an empty slot, so
	// callers get a usable reference or an exception.
	ZoomDialogCardController *slot = cards.at(static_cast<std::size_t>(index)).Get();
	if(!slot)
		throw std::logic_error("ZoomDialog - slot " + std::to_string(index) + " of " + GetObject().GetName()
							   + " has no card controller");
	return *slot;
}

}  // namespace gridiron
