// TwoPointConversionResultsNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "table/TwoPointConversionDialog.h"

#include <string>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

class ActionCardDictionary;

// The draw of a two-point try step by step: the call, the action card marked, the comparison
// of its run and pass yards in the words of the call, and the result; a good try's two points
// are added from inside the notice before it slides out.
class TwoPointConversionResultsNotify final : public engine::Component {
public:
	using Play = TwoPointConversionDialog::UserChoices;

	// The texts.
	static std::string GetPlayTypeString(const std::string &teamName, Play play);
	static std::string GetCalculationString(int runYards, int passYards, Play play);
	static std::string GetResultString(bool conversionGood);

	// Ends when the notice has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players team, int actionCardId, bool conversionGood, Play play);

	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Image> actionCardImage;
	engine::Ref<engine::Image> resultImage;
	std::string pointGoodImage;  // the two result pictures
	std::string pointMissedImage;
	engine::Ref<engine::SceneObject> playTypePanel;  // first child: the coloured background
	engine::Ref<engine::SceneObject> calculationPanel;
	engine::Ref<engine::SceneObject> resultPanel;
	engine::Ref<engine::SceneObject> resultImagePanel;  // a group that fades in
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
	engine::Ref<engine::SceneObject> actionCardHighlighter;
};

}  // namespace gridiron
