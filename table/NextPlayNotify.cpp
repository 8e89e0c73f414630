// NextPlayNotify.cpp
#include "table/NextPlayNotify.h"

#include "core/CardContentNames.h"
#include "core/CardPile.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"
#include "table/NextPlayReadings.h"
#include "table/UIPromptAnimations.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace gridiron {

namespace {

// Fills a strip with the state of the coming play, slides it in, drops its sub-panels out one by
// one and folds everything up again. ShowDialog sets texts and visibility first, then animates;
// after the pause it closes through StartHide, the same way in that the button handlers use. The
// closing flag and the drop handle tie the two routines together: the flag stops further drops and
// a second close, the handle lets the close cut off a running drop.
const engine::ComponentRegistry::Registration<NextPlayNotify> kNextPlayNotifyType(
	"NextPlayNotify", [](auto &type) {
		type.Field("gameControl", &NextPlayNotify::gameControl)
			.Field("downAndYardsPanel", &NextPlayNotify::downAndYardsPanel)
			.Field("offenseShowingPanel", &NextPlayNotify::offenseShowingPanel)
			.Field("lastPlayPanel", &NextPlayNotify::lastPlayPanel)
			.Field("fGChancePanel", &NextPlayNotify::fGChancePanel)
			.Field("overtimePanel", &NextPlayNotify::overtimePanel)
			.Field("originalPosition", &NextPlayNotify::originalPosition)
			.Field("dropDownOpenTime", &NextPlayNotify::dropDownOpenTime)
			.Field("dropDownCloseTime", &NextPlayNotify::dropDownCloseTime)
			.Field("dialogPauseTime", &NextPlayNotify::dialogPauseTime)
			.Handler("OKButtonPressed", &NextPlayNotify::OKButtonPressed)
			.Handler("HideDialog", &NextPlayNotify::HideDialog);
	});

void SetPanelText(engine::SceneObject &panel, const std::string &text)
{
	if(auto *label = panel.GetComponentInChildren<engine::Text>(true))
		label->text = text;
}

// A sub-panel's background is its own image, else its first child's.
void ColourBackground(engine::SceneObject &panel, engine::Color colour)
{
	auto *image = panel.GetComponent<engine::Image>();
	if(!image && panel.ChildCount() > 0)
		image = panel.GetChild(0).GetComponent<engine::Image>();
	if(image)
		image->color = colour;
}

}  // namespace

engine::Task<> NextPlayNotify::ShowDialog()
{
	// Without this reset the flag left by the previous close would end the showing after the slide
	// and block StartHide.
	closing = false;
	GameControl &control = *gameControl;
	const Players offence = control.GetOffensiveTeam();
	const engine::Color colour = TeamInfo::GetTeamBackgroundColor(control.GetTeam(offence));
	engine::SceneObject &strip = *downAndYardsPanel;
	if(strip.ChildCount() > 0)
		if(auto *background = strip.GetChild(0).GetComponent<engine::Image>())
			background->color = colour;
	// These references are used without a test, so the scene must set all three before the strip
	// is shown.
	const std::array<engine::SceneObject *, 3> panels = {
		offenseShowingPanel.Get(), lastPlayPanel.Get(), fGChancePanel.Get()};
	for(engine::SceneObject *panel : panels)
		ColourBackground(*panel, colour);
	strip.SetActive(true);

	if(!readings)
		engine::Log::Write("NextPlayNotify.ShowDialog() - no threat card or field-goal chance to read yet");
	// Missing readings count as a hidden threat card. Only negative ids mean hidden here, so id 0
	// would still be shown.
	const int threatCardId = readings ? readings->GetShownThreatCardId() : -1;
	const CardPile *inPlay = control.GetInPlayDiscards(offence);
	const int pileCount = inPlay ? inPlay->GetCardCount() : 0;
	if(threatCardId < 0)
		SetPanelText(strip, "No Offensive Play");
	else
		SetPanelText(
			strip, GetDownStr(pileCount) + " & " + std::to_string(control.GetFieldPosition(offence)));

	engine::SceneObject &showing = *Holder(offenseShowingPanel);
	showing.SetActive(false);
	if(threatCardId >= 0)
	{
		showing.SetActive(true);
		engine::Log::Write("offensiveCardId = " + std::to_string(threatCardId));
		SetPanelText(*offenseShowingPanel, control.GetTeamName(offence) + " showing "
											   + playerDictionary->GetOffensivePlayTypesStr(threatCardId));
	}

	engine::SceneObject &lastPlay = *Holder(lastPlayPanel);
	lastPlay.SetActive(false);
	// With a single card in the pile it is still the 1st down, so there is no earlier play to
	// name.
	if(pileCount > 1)
	{
		lastPlay.SetActive(true);
		SetPanelText(*lastPlayPanel,
			"Last play was a " + std::string(CardContentNames::Name(control.GetPrevOffensivePlay(offence))));
	}

	const bool overtime = control.gameState == GameControl::GameStates::Overtime;
	const float chance = readings ? readings->GetFGChanceOfSuccess(offence, false) : 0.f;
	engine::SceneObject &fieldGoal = *Holder(fGChancePanel);
	fieldGoal.SetActive(false);
	if(chance > 0.f && !overtime)
	{
		fieldGoal.SetActive(true);
		SetPanelText(*fGChancePanel, "FG Chance: " + FormatChance(chance) + "%");
	}

	overtimePanel->SetActive(false);
	if(overtime)
	{
		overtimePanel->SetActive(true);
		SetPanelText(*overtimePanel, control.activeTeam == Players::Player1
										 ? "Resolving Overtime Matchup 1/2"
										 : "Resolving Overtime Matchup 2/2");
	}

	GetObject().SetActive(true);
	// Taken before the slide moves the strip; HideDialogRoutine puts it back here for the next
	// showing.
	originalPosition = GetObject().LocalPosition();
	const engine::Vec3 under = Holder(downAndYardsPanel)->WorldPosition();
	// All three start from the strip's own holder, because the drops below are relative moves and
	// need a common origin. The order here is the order in which they drop.
	const std::array<engine::SceneObject *, 3> holders = {&showing, &lastPlay, &fieldGoal};
	for(engine::SceneObject *holder : holders)
		holder->SetWorldPosition(under);
	engine::RoutineHandle slide = control.StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->SlideInLeft(), "NextPlayNotify.SlideInLeft");
	co_await slide;

	int shown = 0;
	for(engine::SceneObject *holder : holders)
	{
		// A close may have begun during the slide or the previous drop; another drop would pull
		// against the folding panels.
		if(closing)
			co_return;
		if(!holder->IsActiveSelf())
			continue;
		// Only active holders are counted, so a hidden one leaves no gap: the shown ones drop by
		// 105, 179 and 253. If the first is hidden, the last play takes 105 and the field goal
		// 179.
		drop = engine::Tweens::MoveLocalY(*holder, -kFirstDrop - kDropStep * static_cast<float>(shown),
			dropDownOpenTime, {.relative = true});
		co_await drop;
		++shown;
	}
	if(closing)
		co_return;
	co_await engine::Seconds(dialogPauseTime);
	// Does nothing if the player closed the strip during the pause, as closing is then already
	// set.
	StartHide();
}

void NextPlayNotify::HideDialog()
{
	StartHide();
}

void NextPlayNotify::OKButtonPressed()
{
	HideDialog();
}

std::string NextPlayNotify::GetDownStr(int inPlayDiscardsCount)
{
	switch(inPlayDiscardsCount)
	{
	case 1:
		return "1st";
	case 2:
		return "2nd";
	case 3:
		return "3rd";
	case 4:
		return "4th";
	default:
		return {};
	}
}

std::string NextPlayNotify::FormatChance(float chance)
{
	// Rounding to whole tenths first makes the test for a zero decimal exact: 62.46 becomes 625
	// and prints "62.5", while 49.96 becomes 500 and prints "50".
	const double tenths = std::round(static_cast<double>(chance) * 10.);
	char buffer[32];
	if(std::fmod(tenths, 10.) == 0.)
		std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.);
	else
		std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.);
	return buffer;
}

// A panel without a parent is its own holder. The reference must be set, since it is dereferenced
// at once.
engine::SceneObject *NextPlayNotify::Holder(const engine::Ref<engine::SceneObject> &panel)
{
	engine::SceneObject &object = *panel;
	return object.GetParent() ? object.GetParent() : &object;
}

engine::Task<> NextPlayNotify::HideDialogRoutine()
{
	// A drop still under way would fight the fold-up.
	drop.Kill();
	const engine::Vec3 under = Holder(downAndYardsPanel)->WorldPosition();
	// The reverse of the order in ShowDialog, so the lowest panel folds up first. Each move is
	// awaited before the next begins, and hidden holders cost no time.
	const std::array<engine::SceneObject *, 3> holders = {
		Holder(fGChancePanel), Holder(lastPlayPanel), Holder(offenseShowingPanel)};
	for(engine::SceneObject *holder : holders)
		if(holder->IsActiveSelf())
			co_await engine::Tweens::MoveWorld(*holder, under, dropDownCloseTime);
	engine::RoutineHandle slide = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->SlideOutRight(), "NextPlayNotify.SlideOutRight");
	co_await slide;
	// Hidden before it is moved back, so the jump to the starting place is not seen.
	GetObject().SetActive(false);
	GetObject().SetLocalPosition(originalPosition);
}

void NextPlayNotify::StartHide()
{
	// One close per showing: a second slide-out started mid-slide would take the moving
	// position as the place to come back to.
	if(closing || !GetObject().IsActiveSelf())
		return;
	// Set before the routine starts, so that ShowDialog and any further close request see it from
	// the first moment.
	closing = true;
	gameControl->StartRoutine(HideDialogRoutine(), "NextPlayNotify.HideDialogRoutine");
}

}  // namespace gridiron
