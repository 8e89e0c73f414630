// LessonRow.cpp
#include "tutorial/LessonRow.h"

#include "core/GameControl.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <optional>
#include <utility>

namespace gridiron {

LessonRow::LessonRow(std::string text)
{
	step.text = std::move(text);
}

// Starts from a plain text row and changes only its kind and its condition, so layout, buttons and
// actions can still be chained on.
LessonRow LessonRow::Action(std::string text, TutorialStep::Condition until)
{
	LessonRow row(std::move(text));
	row.step.kind = TutorialStep::Kind::Action;
	row.step.until = std::move(until);
	return row;
}

// The row's own text stays empty, since the shown step comes from choose. The braces matter: with
// round brackets the line below would declare a function.
LessonRow LessonRow::Variant(TutorialStep::Choice choose)
{
	LessonRow row{std::string()};
	row.step.kind = TutorialStep::Kind::Variant;
	row.step.choose = std::move(choose);
	return row;
}

// The closure owns the test and both texts, because the choice is made only when the step starts.
// It copies the chosen text, so the step can be entered again.
LessonRow LessonRow::Either(TutorialStep::Condition test, std::string ifHolds, std::string otherwise)
{
	return Variant([test = std::move(test), ifHolds = std::move(ifHolds), otherwise = std::move(otherwise)](
					   TutorialScriptedDialog &dialog) {
		return std::optional<TutorialStep>(LessonRow(test(dialog) ? ifHolds : otherwise));
	});
}

// An empty optional means that there is no step to show.
LessonRow LessonRow::Unless(TutorialStep::Condition passOver, std::string text)
{
	return Variant([passOver = std::move(passOver), text = std::move(text)](TutorialScriptedDialog &dialog) {
		return passOver(dialog) ? std::nullopt : std::optional<TutorialStep>(LessonRow(text));
	});
}

// Without a game this is false, so Either would take its second text.
bool LessonRow::HumanDefends(TutorialScriptedDialog &dialog)
{
	return dialog.gameControl && dialog.gameControl->activeTeam == GameControl::Players::Player1;
}

// Returns the row itself for chaining. The reference may point to a temporary, so the chain must
// be converted to a TutorialStep within the same statement.
LessonRow &LessonRow::Layout(TutorialDisplay display)
{
	step.layout = display;
	return *this;
}

LessonRow &LessonRow::Card(int cardId)
{
	step.closeUp = TutorialStep::CloseUp::Show;
	step.closeUpCard = TutorialStep::Card(cardId);
	return *this;
}

// Card, Turned and HideCard write the same field, so the last one called wins. This one leaves
// closeUpCard as it was.
LessonRow &LessonRow::Turned()
{
	step.closeUp = TutorialStep::CloseUp::Turned;
	return *this;
}

LessonRow &LessonRow::HideCard()
{
	step.closeUp = TutorialStep::CloseUp::Hide;
	return *this;
}

LessonRow &LessonRow::NavButtons(bool shown)
{
	step.navButtons = shown ? TutorialStep::NavButtons::Show : TutorialStep::NavButtons::Hide;
	return *this;
}

LessonRow &LessonRow::NormalPlay()
{
	step.enableNormalPlay = true;
	return *this;
}

LessonRow &LessonRow::OnEnter(TutorialStep::Action action)
{
	step.onEnter = std::move(action);
	return *this;
}

LessonRow &LessonRow::OnLeave(TutorialStep::Action action)
{
	step.onLeave = std::move(action);
	return *this;
}

LessonRow &LessonRow::OnRewind(TutorialStep::Action action)
{
	step.onRewind = std::move(action);
	return *this;
}

}  // namespace gridiron
