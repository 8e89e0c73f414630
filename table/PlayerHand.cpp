// PlayerHand.cpp
#include "table/PlayerHand.h"

#include "core/DeckCard.h"
#include "core/DeckUIRoot.h"
#include "core/ObjectAnimator.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/QuadRenderer.h"
#include "engine/RigidBody.h"
#include "engine/Screen.h"
#include "engine/Wait.h"
#include "table/CardDrag.h"
#include "table/HandLayout.h"
#include "table/ZoomDialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace gridiron {

namespace {

// Keeps one row of cards: deals them in, finds them by place or id, saves and restores them, and
// holds the row at the bottom of the view. The list in cards is in no fixed order; a card's place
// comes from its local x, and some queries sort the list by it. Restore and ReceiveDealSorted both
// end in ReceiveDeal, which shifts the held cards, clones new ones from cardTemplate and waits
// until they have settled. Start has to measure the view before FollowScreen can react to changes.
// Routines that wait check a reference to the row afterwards, since it may be destroyed meanwhile.
const engine::ComponentRegistry::Registration<PlayerHand> kPlayerHandType(
	"PlayerHand", [](auto &type) { PlayerHand::DescribeFields(type); });

// Room for a first half's deal without regrowing.
constexpr std::size_t kInitialCardRoom = 10;
// A change of the view below this, in world units, is rounding, not a new window size.
constexpr float kViewTolerance = 1e-3f;

// Turns the dictionary's out_of_range into false, so Restore can drop one bad id and go on. Other
// exceptions pass through.
bool IsKnownCard(const PlayerCardDictionary &dictionary, int cardId)
{
	try
	{
		dictionary.GetCard(cardId);
		return true;
	}
	catch(const std::out_of_range &)
	{
		return false;
	}
}

}  // namespace

// Compares exactly, without a tolerance: treating near values as equal would break the consistent
// ordering that std::sort requires.
int PlayerHand::CardPositionComparator::Compare(const DeckCard &a, const DeckCard &b)
{
	float ax = a.GetObject().LocalPosition().x;
	float bx = b.GetObject().LocalPosition().x;
	if(ax == bx)
		return 0;
	return ax < bx ? -1 : 1;
}

// Dereferences both references, so a list sorted with this must hold living cards. CardIdsFromLeft
// filters first and calls Compare itself.
bool PlayerHand::CardPositionComparator::operator()(
	const engine::Ref<DeckCard> &a, const engine::Ref<DeckCard> &b) const
{
	return Compare(*a, *b) < 0;
}

// Built on the first call, so it can also be used while other static objects are still being set
// up.
const engine::EnumNames<PlayerHand::HandTypes> &PlayerHand::HandTypeNames()
{
	static const engine::EnumNames<HandTypes> names = {{"PlayerHand", HandTypes::PlayerHand},
		{"DraftPool", HandTypes::DraftPool}, {"SavedAudible", HandTypes::SavedAudible},
		{"DraftDiscards", HandTypes::DraftDiscards}, {"None", HandTypes::None}};
	return names;
}

const engine::EnumNames<GameControl::Players> &PlayerHand::PlayerNames()
{
	static const engine::EnumNames<GameControl::Players> names = {
		{"Player2", GameControl::Players::Player2}, {"Player1", GameControl::Players::Player1}};
	return names;
}

PlayerHand::PlayerHand()
{
	cards.reserve(kInitialCardRoom);
}

// Positions count from 1 at the left: position 3 of 5 is index 2 after the sort. On an empty row
// every position throws. The sort reorders cards itself, so indexes taken earlier no longer hold.
DeckCard &PlayerHand::GetCardAtPosition(int position)
{
	if(position < 1 || position > GetCardCount())
		throw std::out_of_range("PlayerHand.GetCardAtPosition() - position " + std::to_string(position)
								+ " is outside 1 to " + std::to_string(GetCardCount()) + " in " + Name());
	std::sort(cards.begin(), cards.end(), CardPositionComparator());
	return *cards[static_cast<std::size_t>(position - 1)];
}

// Sorts a list of its own, so the row's list keeps its order. Destroyed cards are left out, and
// cards at the same x stay in list order.
std::vector<int> PlayerHand::CardIdsFromLeft() const
{
	std::vector<const DeckCard *> shown;
	shown.reserve(cards.size());
	for(const engine::Ref<DeckCard> &card : cards)
		if(const DeckCard *alive = card.Get())
			shown.push_back(alive);
	std::stable_sort(shown.begin(), shown.end(),
		[](const DeckCard *a, const DeckCard *b) { return CardPositionComparator::Compare(*a, *b) < 0; });
	std::vector<int> ids;
	ids.reserve(shown.size());
	for(const DeckCard *card : shown)
		ids.push_back(card->cardId);
	return ids;
}

DeckCard &PlayerHand::GetLeftmostCard()
{
	return GetCardAtPosition(1);
}

// On an empty row this asks for position 0, which throws just as GetLeftmostCard does.
DeckCard &PlayerHand::GetRightmostCard()
{
	return GetCardAtPosition(GetCardCount());
}

// Matches by card id, not by object, so a different card object with the same id also counts. The
// result counts from 1, with -1 for no match, and the list is left sorted.
int PlayerHand::GetPositionForCard(const DeckCard &targetCard)
{
	std::sort(cards.begin(), cards.end(), CardPositionComparator());
	for(std::size_t i = 0; i < cards.size(); ++i)
		if(cards[i]->cardId == targetCard.cardId)
			return static_cast<int>(i) + 1;
	return -1;
}

DeckCard *PlayerHand::GetCardForId(int targetCardId) const
{
	for(const auto &card : cards)
		if(card->cardId == targetCardId)
			return card.Get();
	return nullptr;
}

// A card can be moved by its own tween or by that of its ObjectAnimator, so both are asked.
// Destroyed cards count as still.
bool PlayerHand::AnyCardAnimating() const
{
	for(const auto &ref : cards)
	{
		const DeckCard *card = ref.Get();
		if(!card)
			continue;
		if(card->activeTween.IsPlaying())
			return true;
		const ObjectAnimator *animator = card->Animator();
		if(animator && animator->activeTween.IsPlaying())
			return true;
	}
	return false;
}

// The distance from one card's centre to the next: a gap of 0.5 and a card 2 wide give 2.5. The
// deal's positions and shifts are built on it.
float PlayerHand::GetSlot() const
{
	const DeckCard *templateCard = cardTemplate.Get();
	if(!templateCard)
		throw std::logic_error("PlayerHand - " + Name() + " has no card template");
	return spaceBetweenCards + templateCard->GetWidth();
}

// The clone is made a child of the row but is not added to cards; the caller does that. A drag
// component, if there is one, is pointed at this row.
DeckCard &PlayerHand::CreateNewCard(int cardId, const std::string &cardName)
{
	const DeckCard *templateCard = cardTemplate.Get();
	if(!templateCard)
		throw std::logic_error("PlayerHand.CreateNewCard() - " + Name() + " has no card template");
	engine::SceneObject &object = templateCard->GetObject().Clone(&GetObject());
	auto *card = object.GetComponent<DeckCard>();
	card->cardId = cardId;
	object.SetName(cardName);
	card->cardDictionary = playerDictionary;
	if(auto *drag = object.GetComponent<CardDrag>())
		drag->playerHand = *this;
	return *card;
}

void PlayerHand::DisableMovement(bool mask)
{
	for(const auto &card : cards)
	{
		if(mask)
			card->Mask();
		card->DisableMovement();
	}
}

// Unmasks each card whether or not DisableMovement was asked to mask.
void PlayerHand::EnableMovement()
{
	for(const auto &card : cards)
	{
		card->Unmask();
		card->EnableMovement();
	}
}

// Destroys the card objects as well as emptying the list; cards already gone are passed over.
void PlayerHand::DeleteAllCards()
{
	for(const auto &card : cards)
		if(DeckCard *alive = card.Get())
			alive->GetObject().Destroy();
	cards.clear();
}

// The shift is the same for the whole row, so the spacing between held cards is kept. Animated
// moves are started here but not awaited.
void PlayerHand::AdjustExisitingCardPositions(int numDealCards, bool animate)
{
	double shift = HandLayout::DealShift(numDealCards, GetSlot());
	for(const auto &card : cards)
	{
		float x = static_cast<float>(card->GetObject().LocalPosition().x + shift);
		if(animate)
			AnimateCardTo(*card, x);
		else
			card->GetObject().SetLocalPosition({x, card->GetObject().LocalPosition().y, 0.f});
	}
}

// Cards and scrolling are held still during the deal and released at the end. The held cards are
// shifted before new ones are added, so that the shift does not reach the new ones. With 3 held
// and 2 dealt, the new cards are named HandCard 3 and HandCard 4 and are placed as cards 1 and 2
// of a deal that ends with 5.
engine::Task<> PlayerHand::ReceiveDeal(std::vector<int> cardIds, bool animate, bool showFaceUp)
{
	engine::Ref<PlayerHand> self(*this);
	int n = static_cast<int>(cardIds.size());
	DisableMovement(false);
	if(engine::RigidBody *body = ScrollBody())
		body->SetKinematic(true);
	int held = GetCardCount();
	// A move still under way would otherwise be caught halfway, and the shift would start from a
	// wrong x.
	co_await WaitWhileAnimating();
	if(!self)
		co_return;
	if(held > 0)
		AdjustExisitingCardPositions(n, animate);
	GameControl &host = Host("PlayerHand.ReceiveDeal()");
	for(int i = 0; i < n; ++i)
	{
		DeckCard &card =
			CreateNewCard(cardIds[static_cast<std::size_t>(i)], "HandCard " + std::to_string(held + i));
		// The deal ends with EnableMovement over the whole row, these cards included, so
		// movementAllowed is cleared as well as movement being disabled.
		if(handType == HandTypes::SavedAudible)
		{
			card.DisableMovement();
			card.movementAllowed = false;
		}
		if(showFaceUp)
			card.ShowFace();
		else
			card.ShowBack();
		// Started without waiting, so the new cards travel together; the wait after the loop
		// covers them all.
		host.StartRoutine(
			SetNewCardPosition(card, i + 1, held, held + n, animate), "PlayerHand.SetNewCardPosition");
		cards.emplace_back(card);
	}
	co_await WaitWhileAnimating();
	if(!self)
		co_return;
	if(swipeBar)
		AdjustSwipeBar();
	if(engine::RigidBody *body = ScrollBody())
		body->SetKinematic(false);
	EnableMovement();
}

// Deals in up to three groups, Maul, Pass, then Run, keeping the given order within each: Pass,
// Run, Maul, Pass becomes Maul, then both Pass cards, then Run. A card whose defensive play type
// is None is not dealt. The two flags come in the opposite order to those of ReceiveDeal.
engine::Task<> PlayerHand::ReceiveDealSorted(std::vector<int> cardIds, bool showFaceUp, bool animate)
{
	if(!playerDictionary)
		throw std::logic_error(
			"PlayerHand.ReceiveDealSorted() - " + Name() + " has no player-card dictionary");
	std::vector<int> maul;
	std::vector<int> pass;
	std::vector<int> run;
	for(int id : cardIds)
		switch(playerDictionary->GetDefensivePlays(id).defensivePlayType)
		{
		case PlayerCard::PlayType::Maul:
			maul.push_back(id);
			break;
		case PlayerCard::PlayType::Pass:
			pass.push_back(id);
			break;
		case PlayerCard::PlayType::Run:
			run.push_back(id);
			break;
		case PlayerCard::PlayType::None:
			break;
		}
	engine::Ref<PlayerHand> self(*this);
	std::array<std::vector<int> *, 3> groups{&maul, &pass, &run};
	for(std::vector<int> *group : groups)
	{
		if(!self)
			co_return;
		// Awaited group by group, because each deal places its cards around those already held.
		co_await Host("PlayerHand.ReceiveDealSorted()")
			.StartRoutine(ReceiveDeal(std::move(*group), animate, showFaceUp), "PlayerHand.ReceiveDeal");
	}
}

// The x comes from HandLayout, with cardIdx counting from 1 in ReceiveDeal; the side is worked out
// for the log line alone. The card must live until the move is done.
engine::Task<> PlayerHand::SetNewCardPosition(
	DeckCard &card, int cardIdx, int dealStartingHandSize, int dealEndHandSize, bool animate)
{
	double x = HandLayout::DealCardX(cardIdx, dealStartingHandSize, dealEndHandSize, GetSlot());
	const char *side = HandLayout::IsOddSide(cardIdx, dealEndHandSize) ? "odd side" : "even side";
	if(dealEndHandSize % 2 != 0 && cardIdx == 0)
		side = "middle";
	engine::Log::Write(std::string("Card.Initialize() - ") + side + " = posX = " + HandLayout::FormatReal(x));
	engine::Vec3 target{static_cast<float>(x), HandLayout::kDealHeight, 0.f};
	if(animate)
		co_await card.AnimateToPosition(target);
	else
		card.GetObject().SetLocalPosition(target);
}

void PlayerHand::Save() const
{
	// Called for its effect: it refills savedKeys from the present row, which Replace then writes
	// to the store.
	SavedEntries();
	savedKeys.Replace(GetEngine().Store());
}

std::span<const engine::PreferenceStore::Entry> PlayerHand::SavedEntries() const
{
	// The row's own keys have no mark: "_Card" sorts before "handType" and "player".
	savedKeys.Begin(Name(), "");
	FillSavedKeys();
	return savedKeys.Entries();
}

// When BeginChanges returns false nothing is filled in. Otherwise the keys come from the same
// FillSavedKeys as a full save, so both forms agree.
bool PlayerHand::AddSavedChanges(engine::EntryChanges &changes) const
{
	if(!savedKeys.BeginChanges(Name(), "", changes))
		return false;
	FillSavedKeys();
	return true;
}

void PlayerHand::FillSavedKeys() const
{
	// The list is put in row order only when a position is asked for, so it is saved in the
	// order the row shows, which is the order a restore lays out.
	std::vector<engine::Ref<DeckCard>> shown = cards;
	std::stable_sort(shown.begin(), shown.end(), CardPositionComparator());
	// The keys go in by text order while each keeps its place number. With eleven cards,
	// "_Card10_" comes before "_Card1_", because '0' sorts before '_'.
	for(int place : savedKeys.PlacesInKeyOrder(GetCardCount()))
		savedKeys.AddCard(place, *shown[static_cast<std::size_t>(place)]);
	savedKeys.Add("_CardCount", GetCardCount());
	savedKeys.Add("handType", static_cast<int>(handType));
	savedKeys.Add("player", static_cast<int>(player));
	savedKeys.End();
}

// Reads back what FillSavedKeys wrote and deals it without animation. Damaged values are logged
// and passed over rather than thrown; a missing dictionary does throw.
engine::Task<> PlayerHand::Restore()
{
	if(!playerDictionary)
		throw std::logic_error("PlayerHand.Restore() - " + Name() + " has no player-card dictionary");
	const engine::PreferenceStore &store = GetEngine().Store();
	int storedType = store.GetInt(Name() + "handType");
	// The range check relies on PlayerHand being the first and None the last value of HandTypes,
	// so a new type belongs between them.
	if(storedType >= static_cast<int>(HandTypes::PlayerHand)
		&& storedType <= static_cast<int>(HandTypes::None))
		handType = static_cast<HandTypes>(storedType);
	else
		engine::Log::Write("PlayerHand.Restore() - " + Name() + " holds hand type "
						   + std::to_string(storedType) + ", which is none; the row keeps its own");
	int storedPlayer = store.GetInt(Name() + "player");
	if(storedPlayer == static_cast<int>(GameControl::Players::Player2)
		|| storedPlayer == static_cast<int>(GameControl::Players::Player1))
		player = static_cast<GameControl::Players>(storedPlayer);
	else
		engine::Log::Write("PlayerHand.Restore() - " + Name() + " holds player "
						   + std::to_string(storedPlayer) + ", which is none; the row keeps its own");
	// A row never holds more cards than there are, so a larger count is damage, not a hand.
	int count = store.GetInt(Name() + "_CardCount");
	if(count > playerDictionary->GetCardCount())
	{
		engine::Log::Write("PlayerHand.Restore() - " + Name() + " holds a card count of "
						   + std::to_string(count) + ", more than there are cards; only the first "
						   + std::to_string(playerDictionary->GetCardCount()) + " are read");
		count = playerDictionary->GetCardCount();
	}
	std::vector<int> ids;
	for(int i = 0; i < count; ++i)
	{
		// The default of -1 marks an absent entry. Skipped entries leave no hole, as the ids after
		// them close up; a negative count reads none.
		int id = store.GetInt(Name() + "_Card" + std::to_string(i) + "_cardId", -1);
		if(id == -1)
			continue;
		if(!IsKnownCard(*playerDictionary, id))
		{
			engine::Log::Write("PlayerHand.Restore() - " + Name() + " card " + std::to_string(i)
							   + " holds card id " + std::to_string(id)
							   + ", which no card bears; it is left out");
			continue;
		}
		ids.push_back(id);
	}
	// The ids are stored in the row's order from the left; a deal lays its cards out from the
	// middle, so they are dealt in the order that puts each back in its place.
	if(GetCardCount() == 0)
	{
		// byPlace lists the deal numbers from left to right. If cards 1, 2 and 3 of a deal land in
		// the middle, right and left, byPlace is 2, 0, 1; stored ids A, B, C are then dealt as B,
		// C, A, which puts A on the left again. A row that already holds cards skips this.
		const int n = static_cast<int>(ids.size());
		std::vector<int> byPlace(ids.size());
		for(int i = 0; i < n; ++i)
			byPlace[static_cast<std::size_t>(i)] = i;
		std::stable_sort(byPlace.begin(), byPlace.end(), [&](int a, int b) {
			return HandLayout::DealCardX(a + 1, 0, n, GetSlot())
				   < HandLayout::DealCardX(b + 1, 0, n, GetSlot());
		});
		std::vector<int> dealt(ids.size());
		for(std::size_t place = 0; place < byPlace.size(); ++place)
			dealt[static_cast<std::size_t>(byPlace[place])] = ids[place];
		ids = std::move(dealt);
	}
	bool player1 = player == GameControl::Players::Player1;
	switch(handType)
	{
	case HandTypes::SavedAudible:
		co_await ReceiveDeal(std::move(ids), false, player1 || Host("PlayerHand.Restore()").aiTesting);
		break;
	case HandTypes::DraftPool:
		co_await ReceiveDeal(std::move(ids), false, true);
		break;
	case HandTypes::PlayerHand:
		// The human's hand comes back as it showed, not sorted again by play type: the order of
		// a hand decides the order its cards go back into the deck before the next shuffle,
		// so a resorted hand would deal the resumed match other cards.
		if(player1)
			co_await ReceiveDeal(std::move(ids), false, true);
		else
			co_await ReceiveDeal(std::move(ids), false, Host("PlayerHand.Restore()").aiTesting);
		break;
	// These types get their type and owner back, but the ids read above are not dealt.
	case HandTypes::DraftDiscards:
	case HandTypes::None:
		break;
	}
}

const std::string &PlayerHand::SavedFamily() const
{
	savedKeys.Follow(Name(), "");
	return savedKeys.Family();
}

// A missing UI root, or one without a DeckUIRoot, counts as no dialog being open, so zoomEnabled
// alone decides.
bool PlayerHand::IsZoomEnabled() const
{
	const engine::SceneObject *root = qzUI.Get();
	const DeckUIRoot *uiRoot = root ? root->GetComponent<DeckUIRoot>() : nullptr;
	return zoomEnabled && !(uiRoot && uiRoot->IsUIDialogActive());
}

void PlayerHand::Zoom(int selectedCardId)
{
	if(ZoomDialog *chooser = ZoomDialog::Find(GetObject(), gameControl.Get()))
		chooser->ShowDialogForRow(*this, selectedCardId);
	else
		engine::Log::Write("PlayerHand.Zoom() - no card chooser in the scene; card "
						   + std::to_string(selectedCardId) + " of " + Name() + " stays unzoomed");
}

void PlayerHand::Start()
{
	MeasureScreen("PlayerHand.Start()");
	const DeckCard *templateCard = cardTemplate.Get();
	if(!templateCard)
		throw std::logic_error("PlayerHand.Start() - " + Name() + " has no card template");
	float height = templateCard->GetHeight();
	engine::Log::Write("Camera width = " + HandLayout::FormatReal(screenWidth));
	engine::Log::Write("Camera height = " + HandLayout::FormatReal(screenHeight));
	engine::Log::Write("Player Hand Height = " + HandLayout::FormatReal(height));
	engine::Vec3 position = GetObject().LocalPosition();
	// Puts the card's lower edge on the lower edge of the view, measured from the parent's origin.
	// With a view 10 high and a card 2 high, y is -4 and the card reaches down to -5.
	position.y = -(screenHeight - height) / 2.f;
	GetObject().SetLocalPosition(position);
	// Recorded after the move, so that the start position includes the new y.
	RecordStartPosition();
}

// Width is compared as well as height, since a change of aspect alone leaves the height as it was.
bool PlayerHand::ScreenChanged() const
{
	const engine::Camera *camera = engine::Camera::Main(GetEngine());
	// Before the row has started it has measured nothing; Start measures it then.
	if(!camera || !cardTemplate.Get() || screenHeight <= 0.f)
		return false;
	const float height = 2.f * camera->OrthographicSize();
	const float width = height * camera->Aspect();
	return !(
		std::abs(height - screenHeight) < kViewTolerance && std::abs(width - screenWidth) < kViewTolerance);
}

void PlayerHand::FollowScreen()
{
	if(!ScreenChanged())
		return;
	// Needs no null check: ScreenChanged returns true only when the template and the main camera
	// are there.
	const DeckCard *templateCard = cardTemplate.Get();
	MeasureScreen("PlayerHand.FollowScreen()");
	const float before = GetObject().WorldPosition().y;
	engine::Vec3 position = GetObject().LocalPosition();
	position.y = -(screenHeight - templateCard->GetHeight()) / 2.f;
	GetObject().SetLocalPosition(position);
	// Adds the row's own vertical change instead of recording afresh, which would also take over
	// its present x and z. If the view grows from 10 to 12 under an unscaled parent, the start
	// position drops by 1.
	origHandPosition.y += GetObject().WorldPosition().y - before;
	if(swipeBar && !cards.empty())
		AdjustSwipeBar();
}

void PlayerHand::SleepUntilViewChanges()
{
	// A row with nothing measured, or without a template, has no view to follow yet; and while
	// two cameras are shown the main one may change unannounced.
	if(cardTemplate.Get() && screenHeight > 0.f && engine::Camera::ViewChangesWake(GetEngine()))
		SleepUntil(engine::Screen::Of(GetEngine()).ViewWakes());
}

// The orthographic size is half the view's height, hence the doubling. The caller's name is passed
// on for the error thrown when there is no main camera.
void PlayerHand::MeasureScreen(const char *caller)
{
	const engine::Camera &camera = MainCamera(GetEngine(), caller);
	screenHeight = 2.f * camera.OrthographicSize();
	screenWidth = screenHeight * camera.Aspect();
}

void PlayerHand::RecordStartPosition()
{
	origHandPosition = GetObject().WorldPosition();
}

GameControl &PlayerHand::Host(const char *caller) const
{
	GameControl *host = gameControl.Get();
	if(!host)
		throw std::logic_error(std::string(caller) + " - " + Name() + " has no match controller");
	return *host;
}

// May be null; ReceiveDeal then deals without holding any body still.
engine::RigidBody *PlayerHand::ScrollBody() const
{
	return GetObject().GetComponent<engine::RigidBody>();
}

// Also ends when the row is destroyed, so callers must check their own reference before touching a
// member.
engine::Task<> PlayerHand::WaitWhileAnimating()
{
	engine::Ref<PlayerHand> self(*this);
	// By reference: a temporary with a destructor in a co_await is destroyed twice by GCC 12.
	co_await engine::FramesWhile([&self, this] { return self && AnyCardAnimating(); });
}

// Changes x, keeps the card's height and sets z to 0. It returns at once; WaitWhileAnimating is
// how to wait for the move.
void PlayerHand::AnimateCardTo(DeckCard &card, float x)
{
	engine::Vec3 target{x, card.GetObject().LocalPosition().y, 0.f};
	Host("PlayerHand").StartRoutine(card.AnimateToPosition(target), "DeckCard.AnimateToPosition");
}

engine::Camera &PlayerHand::MainCamera(engine::Engine &engine, const char *caller)
{
	engine::Camera *camera = engine::Camera::Main(engine);
	if(!camera)
		throw std::logic_error(std::string(caller) + " - there is no main camera");
	return *camera;
}

// The width in world units, after the scale of the object and its parents; 0 without a renderer.
float PlayerHand::RenderedWidth(const engine::SceneObject &object)
{
	const auto *renderer = object.GetComponent<engine::QuadRenderer>();
	return renderer ? renderer->width * object.WorldScale().x : 0.f;
}

// Looks for this very object, not its id, and counts from 0 in list order. The index holds until
// the list is next sorted or changed.
int PlayerHand::IndexOf(const DeckCard &card) const
{
	for(std::size_t i = 0; i < cards.size(); ++i)
		if(cards[i].Get() == &card)
			return static_cast<int>(i);
	return -1;
}

}  // namespace gridiron
