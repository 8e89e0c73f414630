// SimInvariants.cpp
#include "app/SimInvariants.h"

#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/PlayerHand.h"

#include <vector>

namespace gridiron {

namespace {

bool IsActionPile(const Deck &deck)
{
	return dynamic_cast<const ActionDeck *>(&deck) || dynamic_cast<const ActionDeckDiscards *>(&deck);
}

std::optional<std::string> Place(
	SimInvariants::Census &census, const std::string &card, const std::string &where)
{
	auto [at, added] = census.emplace(card, where);
	if(!added)
		return card + " is in both " + at->second + " and " + where;
	return std::nullopt;
}

}  // namespace

std::optional<std::string> SimInvariants::CheckScores(const GameControl &control)
{
	const int now1 = control.player1Score;
	const int now2 = control.player2Score;
	std::optional<std::string> reason;
	if(player1Score && now1 < *player1Score)
		reason =
			"player 1's score fell from " + std::to_string(*player1Score) + " to " + std::to_string(now1);
	else if(player2Score && now2 < *player2Score)
		reason =
			"player 2's score fell from " + std::to_string(*player2Score) + " to " + std::to_string(now2);
	player1Score = now1;
	player2Score = now2;
	return reason;
}

std::optional<std::string> SimInvariants::CheckCardPlaces(const engine::Scene &scene)
{
	Census now;
	if(std::optional<std::string> reason = TakeCensus(scene, now))
		return reason;
	if(!first)
	{
		first = std::move(now);
		return std::nullopt;
	}
	for(auto at = first->begin(); at != first->end();)
	{
		if(now.contains(at->first))
			++at;
		else if(mayLeave.contains(at->first))
			at = first->erase(at);
		else
			return std::string(at->first).append(" is gone (it was in ").append(at->second).append(")");
	}
	for(const auto &[card, where] : now)
		if(!first->contains(card))
			return std::string(card).append(" appeared in ").append(where);
	return std::nullopt;
}

void SimInvariants::NoteDiscardRows(const engine::Scene &scene)
{
	for(int i = 0; i < scene.RootCount(); ++i)
		for(PlayerHand *row : scene.GetRoot(i).GetComponentsInChildren<PlayerHand>(true))
			if(row->handType == PlayerHand::HandTypes::DraftDiscards)
				for(const engine::Ref<DeckCard> &held : row->cards)
					if(const DeckCard *card = held.Get())
						mayLeave.insert("player " + std::to_string(card->cardId));
}

std::optional<std::string> SimInvariants::TakeCensus(const engine::Scene &scene, Census &census)
{
	for(int i = 0; i < scene.RootCount(); ++i)
	{
		engine::SceneObject &root = scene.GetRoot(i);
		for(Deck *deck : root.GetComponentsInChildren<Deck>(true))
		{
			const std::string kind = IsActionPile(*deck) ? "action " : "player ";
			for(const engine::Ref<engine::SceneObject> &slot : deck->cards)
			{
				engine::SceneObject *object = slot.Get();
				const DeckCard *card = object ? object->GetComponent<DeckCard>() : nullptr;
				if(!card || !object->IsActiveSelf() || card->cardId <= 0)
					continue;
				if(auto reason =
						Place(census, kind + std::to_string(card->cardId), deck->GetObject().GetName()))
					return reason;
			}
		}
		for(PlayerHand *row : root.GetComponentsInChildren<PlayerHand>(true))
			for(const engine::Ref<DeckCard> &held : row->cards)
				if(const DeckCard *card = held.Get(); card && card->cardId > 0)
					if(auto reason = Place(
						   census, "player " + std::to_string(card->cardId), row->GetObject().GetName()))
						return reason;
	}
	return std::nullopt;
}

}  // namespace gridiron
