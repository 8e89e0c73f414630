// CoachUnderTest.cpp
#include "match/CoachUnderTest.h"

#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/AITestDialog.h"
#include "table/PlayerHand.h"

#include <string_view>

namespace gridiron {

namespace {

// The card grows by a tenth while it is shown and is shrunk by the inverse afterwards.
constexpr float kEnlarge = 1.1f;
// 1.1 times 0.9090909 is 1 to within float rounding, so the old scale need not be stored.
constexpr float kShrink = 0.9090909f;

std::string_view TypeName(AIPlay::AIPlayTypes type)
{
	switch(type)
	{
	case AIPlay::AIPlayTypes::NormalPlay:
		return "NormalPlay";
	case AIPlay::AIPlayTypes::DiscardForAudibleFromDeck:
		return "DiscardForAudibleFromDeck";
	case AIPlay::AIPlayTypes::DiscardForSavedAudible:
		return "DiscardForSavedAudible";
	}
	// Reached only by a value that is no enumerator, such as one made by a cast.
	return "";
}

std::string_view ReasonName(AIPlay::AINormalPlayReason reason)
{
	switch(reason)
	{
	case AIPlay::AINormalPlayReason::BestDefense:
		return "BestDefense";
	case AIPlay::AINormalPlayReason::MostEconomicDefense:
		return "MostEconomicDefense";
	case AIPlay::AINormalPlayReason::DumpWeakDefense:
		return "DumpWeakDefense";
	case AIPlay::AINormalPlayReason::BestOffense:
		return "BestOffense";
	case AIPlay::AINormalPlayReason::Fallback:
		return "Fallback";
	case AIPlay::AINormalPlayReason::FourthDownDefense:
		return "FourthDownDefense";
	}
	return "";
}

}  // namespace

// A fresh record gives "NormalPlay-BestDefense" on the second line. The reason is printed for
// audible answers too, where it is simply what the record holds.
std::string CoachUnderTest::Describe(const AIPlay &answer)
{
	return "AIPlayCard\n" + std::string(TypeName(answer.aiPlayType)) + "-"
		   + std::string(ReasonName(answer.normalPlayReason));
}

// The text is taken by value so that the coroutine owns it across its waits; the controller and
// the hand are references and must outlive the task.
engine::Task<> CoachUnderTest::ShowAnswer(
	GameControl &control, PlayerHand &hand, DeckCard &card, std::string text)
{
	// Tracks the card across the waits below, after which the plain reference may no longer be
	// used; a card gone by then is not scaled back.
	const engine::Ref<DeckCard> shown(&card);
	card.GetObject().SetLocalScale(card.GetObject().LocalScale() * kEnlarge);
	co_await hand.EnsureCardVisible(card);
	if(AITestDialog *dialog = control.aiTestDialog)
	{
		dialog->ShowDialog(text);
		co_await engine::Until([dialog] { return !dialog->IsShown(); });
	}
	else
		engine::Log::Write("GameControl - the coach's answer under test, with no panel to show it: " + text);
	if(shown)
		shown->GetObject().SetLocalScale(shown->GetObject().LocalScale() * kShrink);
}

}  // namespace gridiron
