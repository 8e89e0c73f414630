// PleaseWaitNotify.cpp
#include "shell/PleaseWaitNotify.h"

#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/UiTweens.h"

namespace gridiron {

namespace {

// ShowDialog only activates the object; OnShown then starts the fade and the slow growth, and
// OnHidden ends both and puts the scale back to 1.
const engine::ComponentRegistry::Registration<PleaseWaitNotify> kPleaseWaitNotifyType("PleaseWaitNotify");

}  // namespace

void PleaseWaitNotify::ShowDialog()
{
	GetObject().SetActive(true);
}

void PleaseWaitNotify::OnShown()
{
	GetObject().SetLocalScale(1.f);
	if(auto *group = GetObject().GetComponent<engine::CanvasGroup>())
		fade = engine::UiTweens::FadeGroup(*group, 0.f, kFadeInSeconds, {.from = true});
	else
		engine::Log::Write("PleaseWaitNotify - the notice has no CanvasGroup to fade in");
	// Growing from 1 to 1.7 in 20 seconds is a steady 0.035 a second.
	growth = engine::Tweens::Scale(GetObject(), kGrownScale, kGrowSeconds, {.ease = engine::Ease::Linear});
}

void PleaseWaitNotify::OnHidden()
{
	// A tween on a hidden notice would go on; the next showing starts from rest.
	fade.Complete();
	// Killed before the scale is reset, since a growth still running would overwrite the 1 set
	// next.
	growth.Kill();
	GetObject().SetLocalScale(1.f);
}

}  // namespace gridiron
