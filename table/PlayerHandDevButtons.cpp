// PlayerHandDevButtons.cpp
// The developer buttons of a hand row: deals, deletes, swaps, insertions, flights, save and
// load, offered only by a row named exactly "PlayerHand" while the developer flag is on.
#include "table/PlayerHand.h"

#include "core/CardDictionary.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/DevButtons.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "table/DevButtonsWindow.h"
#include "table/DeveloperScreens.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {

namespace {

constexpr std::string_view kDevRowName = "PlayerHand";
constexpr int kFirstDealId = 31;

// Where the row's routines run: on the match controller's object when there is one.
engine::Component &RoutineOwner(PlayerHand &row)
{
	if(GameControl *control = row.gameControl.Get())
		return *control;
	return row;
}

DeckCard &AtIndex(PlayerHand &row, std::size_t index)
{
	return *row.cards.at(index);
}

void DrawDevButtons(PlayerHand &row)
{
	DevButtonsWindow window(engine::DevButtons::Of(row.GetEngine()), "PlayerHand");
	engine::Component &owner = RoutineOwner(row);

	if(window.Button("Delete Hand"))
		row.DeleteAllCards();
	if(window.Button("Delete First Card") && row.GetCardCount() > 0)
		owner.StartRoutine(row.DeleteCard(row.GetCardAtPosition(1)), "PlayerHand.DeleteCard");
	if(window.Button("Delete Last Card ") && row.GetCardCount() > 0)
		owner.StartRoutine(
			row.DeleteCard(row.GetCardAtPosition(row.GetCardCount())), "PlayerHand.DeleteCard");

	for(int count = 1; count <= 10; ++count)
		if(window.Button("Deal " + std::to_string(count)))
		{
			std::vector<int> ids;
			for(int id = kFirstDealId; id < kFirstDealId + count; ++id)
				ids.push_back(id);
			owner.StartRoutine(row.ReceiveDeal(std::move(ids), true, true), "PlayerHand.ReceiveDeal");
		}

	// Each swap by list index, card1 first.
	struct Swap {
		const char *label;
		std::size_t card1;
		std::size_t card2;
	};
	constexpr std::array<Swap, 6> kSwaps = {Swap{"Swap 3 and 4", 0, 2}, Swap{"Swap 2 and 4", 1, 2},
		Swap{"Swap 1 and 4", 3, 2}, Swap{"Swap 4 and 3", 2, 0}, Swap{"Swap 4 and 2", 2, 1},
		Swap{"Swap 4 and 1", 2, 3}};
	for(const Swap &swap : kSwaps)
		if(window.Button(swap.label))
			owner.StartRoutine(
				row.SwapCards(AtIndex(row, swap.card1), AtIndex(row, swap.card2)), "PlayerHand.SwapCards");

	auto addAt = [&](int position) {
		owner.StartRoutine(
			row.AddCardAtPosition(row.GetCardCount(), false, true, position), "PlayerHand.AddCardAtPosition");
	};
	for(int position = 1; position <= 5; ++position)
		if(window.Button("Add Card Position " + std::to_string(position)))
			addAt(position);
	if(window.Button("Add Card To Beginning"))
		addAt(1);
	if(window.Button("Add Card To End"))
		addAt(row.GetCardCount());

	const std::array<engine::SceneObject *, 4> targets = {
		row.target1.Get(), row.target2.Get(), row.target3.Get(), row.target4.Get()};
	for(std::size_t i = 0; i < targets.size(); ++i)
		if(window.Button("Move Card To Target " + std::to_string(i + 1)))
		{
			if(!targets[i])
			{
				engine::Log::Write("PlayerHand.OnGUI - " + row.GetObject().GetName() + " has no target"
								   + std::to_string(i + 1));
				continue;
			}
			owner.StartRoutine(row.MoveCardToObject(row.GetCardAtPosition(1), *targets[i], true, true),
				"PlayerHand.MoveCardToObject");
		}

	if(window.Button("EnsureCardVisible"))
	{
		DeckCard &first = AtIndex(row, 0);
		std::string name = row.playerDictionary ? row.playerDictionary->GetCardName(first.cardId) : "";
		engine::Log::Write("PlayerHand.OnGUI - Checking EnsureCardVisible() on card " + name);
		row.StartRoutine(row.EnsureCardVisible(first), "PlayerHand.EnsureCardVisible");
	}
	if(window.Button("Save"))
		row.Save();
	if(window.Button("Load"))
		owner.StartRoutine(row.Restore(), "PlayerHand.Restore");
}

}  // namespace

void PlayerHand::Update(float dt)
{
	(void)dt;
	FollowScreen();
	// The buttons hang on the row's name too, which may change at any time: with the flag on
	// every row stays awake, and turning it on wakes the sleeping ones.
	if(!DeveloperScreens::IsOn(GetEngine()))
		SleepUntilViewChanges();
	else if(GetObject().GetName() == kDevRowName)
		DrawDevButtons(*this);
}

double PlayerHand::NextUpdateDue() const
{
	return GetObject().GetName() == kDevRowName ? DeveloperScreens::UpdateDue(GetEngine())
												: engine::Scheduler::kDueOnChange;
}

bool PlayerHand::IdleAfterChange() const
{
	return !(DeveloperScreens::IsOn(GetEngine()) && GetObject().GetName() == kDevRowName) && !ScreenChanged();
}

}  // namespace gridiron
