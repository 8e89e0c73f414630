// StartScreen.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Sequence;
class SceneObject;
}  // namespace engine

namespace gridiron {

class MusicAudio;
class SavedGameQuery;

// The title screen: the tool bar, the game's logo, the box picture, the menu buttons, the
// maker's logo and, for a player whose last season ended with the title, a congratulations
// message. Its intro brings the elements in one after another, its fast intro shows them at
// once, and its out-animation sends them away and puts them back in place for the next time.
// The running intro or out-animation is kept, so that a tap can complete it.
//
// Of the resume and continue-season buttons at most one is offered: resume while a game is
// saved, continue-season while only a season is.
class StartScreen : public engine::Component {
public:
	// How far the elements travel, in canvas units, and the marker of the player's title.
	static constexpr float kSlideDistance = 1200.f;
	static constexpr const char *kChampionKey = "Champion";

	struct ButtonOffers {
		bool resume = false;
		bool continueSeason = false;
	};
	static ButtonOffers DecideButtons(const SavedGameQuery &saves);
	// Whether "Champion" reads 1 (absent reads 0).
	bool ShowsCongratulations() const;

	// The intros: the first forms decide the buttons from the saves; the fast one also makes
	// the start and resume buttons usable again.
	engine::Task<> IntroAnimation();
	engine::Task<> IntroAnimation(bool useResumeButton, bool useContinueSeasonButton);
	engine::Task<> FastIntro();
	engine::Task<> FastIntro(bool useResumeButton, bool useContinueSeasonButton);
	// Sends the elements off; afterwards they stand shown in their places again and the caller
	// hides the whole screen. An intro still running is completed first.
	engine::Task<> OutAnimation();

	// The intro or out-animation running now, for the tap that completes it, and the frame it
	// began in: the press whose click started it is not a tap on it.
	bool IsSequencePlaying() const { return animationSequence.IsPlaying(); }
	std::int64_t SequenceFrame() const { return sequenceFrame; }
	void CompleteSequence();

	engine::Ref<engine::SceneObject> logo;
	engine::Ref<engine::SceneObject> boxImage;
	engine::Ref<engine::SceneObject> lumbrookLogo;  // the maker's logo; its group alpha fades
	engine::Ref<engine::SceneObject> toolBar;
	engine::Ref<engine::SceneObject> tutorialButton;
	engine::Ref<engine::SceneObject> resumeButton;
	engine::Ref<engine::SceneObject> startButton;
	engine::Ref<engine::SceneObject> resumeSeasonButton;
	engine::Ref<engine::SceneObject> congratulationsMessage;  // its group alpha fades
	float slideDuration = 0.5f;
	float fadeDuration = 0.5f;
	engine::Ref<MusicAudio> musicAudio;
	engine::TweenHandle animationSequence;  // none while nothing runs

private:
	// A step that shows the element as it starts and brings it in from the offset, or fades
	// its group in from transparent.
	void AppendSlideIn(engine::Sequence &sequence, const engine::Ref<engine::SceneObject> &element, float dx,
		float dy) const;
	void AppendFadeIn(engine::Sequence &sequence, const engine::Ref<engine::SceneObject> &element) const;
	engine::Task<> Play(std::shared_ptr<engine::Sequence> sequence);
	std::vector<engine::Ref<engine::SceneObject>> Elements() const;
	const SavedGameQuery &Saves() const;

	std::int64_t sequenceFrame = -1;
};

}  // namespace gridiron
