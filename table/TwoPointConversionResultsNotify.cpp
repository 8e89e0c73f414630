// TwoPointConversionResultsNotify.cpp
#include "table/TwoPointConversionResultsNotify.h"

#include "core/ActionCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/MatchActions.h"

namespace gridiron {

namespace {

// Tells the outcome of a two-point try that the caller has already decided. ShowDialog fills in
// colours, pictures and texts while the parts are still out of sight, slides the notice in, and
// then reveals one part after another with a pause before each. The three static text builders
// depend on their arguments alone, and the score changes only after the last part has been shown.
const engine::ComponentRegistry::Registration<TwoPointConversionResultsNotify> kResultsNotifyType(
	"TwoPointConversionResultsNotify", [](auto &type) {
		// actionCardDictionary is a plain pointer outside this list, so it has to be set
		// separately before a card can be shown.
		type.Field("gameControl", &TwoPointConversionResultsNotify::gameControl)
			.Field("actionCardImage", &TwoPointConversionResultsNotify::actionCardImage)
			.Field("resultImage", &TwoPointConversionResultsNotify::resultImage)
			.Field("pointGoodImage", &TwoPointConversionResultsNotify::pointGoodImage)
			.Field("pointMissedImage", &TwoPointConversionResultsNotify::pointMissedImage)
			.Field("playTypePanel", &TwoPointConversionResultsNotify::playTypePanel)
			.Field("calculationPanel", &TwoPointConversionResultsNotify::calculationPanel)
			.Field("resultPanel", &TwoPointConversionResultsNotify::resultPanel)
			.Field("resultImagePanel", &TwoPointConversionResultsNotify::resultImagePanel)
			.Field("slideOutTime", &TwoPointConversionResultsNotify::slideOutTime)
			.Field("pauseTime", &TwoPointConversionResultsNotify::pauseTime)
			.Field("fadeOutDuration", &TwoPointConversionResultsNotify::fadeOutDuration)
			.Field("actionCardHighlighter", &TwoPointConversionResultsNotify::actionCardHighlighter);
	});

}  // namespace

std::string TwoPointConversionResultsNotify::GetPlayTypeString(const std::string &teamName, Play play)
{
	// Every play other than TwoPointsPass reads as a run.
	return teamName + " called " + (play == Play::TwoPointsPass ? "Pass" : "Run");
}

std::string TwoPointConversionResultsNotify::GetCalculationString(int runYards, int passYards, Play play)
{
	// The yards of the called play stand on the left and the sign turns with them. Run 3 against
	// pass 5 reads "Run Yards < Pass Yards" for a run and "Pass Yards > Run Yards" for a pass.
	const bool pass = play == Play::TwoPointsPass;
	if(runYards > passYards)
		return pass ? "Pass Yards < Run Yards" : "Run Yards > Pass Yards";
	if(runYards < passYards)
		return pass ? "Pass Yards > Run Yards" : "Run Yards < Pass Yards";
	return pass ? "Pass Yards = Run Yards" : "Run Yards = Pass Yards";
}

std::string TwoPointConversionResultsNotify::GetResultString(bool conversionGood)
{
	return conversionGood ? "2 Point Try Is Good!" : "2 Point Try No Good";
}

engine::Task<> TwoPointConversionResultsNotify::ShowDialog(
	GameControl::Players team, int actionCardId, bool conversionGood, Play play)
{
	using Stages = BonusYardageStages;
	engine::Ref<TwoPointConversionResultsNotify> self(*this);
	engine::Ref<engine::SceneObject> notice(GetObject());
	engine::Ref<GameControl> control = gameControl;

	const engine::Color color = DialogSteps::TeamColor(*control, team);
	for(const auto *panel : {&playTypePanel, &calculationPanel, &resultPanel})
		Stages::SetPanelColor(*panel, color);
	// Without an image or a dictionary this step is skipped, and the picture keeps what it showed
	// before.
	if(actionCardImage && actionCardDictionary)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	Stages::SetPanelText(playTypePanel, GetPlayTypeString(control->GetTeamName(team), play));
	if(actionCardDictionary)
		Stages::SetPanelText(
			calculationPanel, GetCalculationString(actionCardDictionary->GetRunYards(actionCardId),
								  actionCardDictionary->GetPassYards(actionCardId), play));
	Stages::SetPanelText(resultPanel, GetResultString(conversionGood));
	if(resultImage)
		resultImage->sprite = conversionGood ? pointGoodImage : pointMissedImage;
	// The parts are hidden before the notice moves, so that it arrives without giving the result
	// away.
	for(const auto *hidden :
		{&playTypePanel, &calculationPanel, &resultPanel, &resultImagePanel, &actionCardHighlighter})
		Stages::SetShown(*hidden, false);
	co_await Stages::SlideNoticeIn(notice);

	// Five of these pauses follow, 2.5 seconds in all at the default of 0.5.
	const double pause = self->pauseTime;
	const double slide = self->slideOutTime;
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->playTypePanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	co_await DialogSteps::FadeInMark(self->actionCardHighlighter, self->fadeOutDuration);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->calculationPanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->resultPanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	co_await DialogSteps::FadeInGroup(self->resultImagePanel, self->fadeOutDuration);
	// The score is awaited before the slide-out, so a caller waiting for this routine finds the
	// points already added. The reference is tested again because the match may have gone during
	// the waits.
	if(conversionGood && control)
		co_await MatchActions::Of(control.Get()).AddToScore(team, GameControl::ScoreType::TwoPointConversion);
	co_await Stages::SlideNoticeOut(notice, control);
}

}  // namespace gridiron
