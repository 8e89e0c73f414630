// CameraControl.cpp
#include "table/CameraControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"

#include <cmath>

namespace gridiron {

namespace {

// Keeps a camera's viewport and orthographic size fitted to the screen's pixels. Awake stores the
// values the scene gave, and Frame works from those stored values, so repeated resizes don't add
// up. FollowScreen compares the screen with the size last framed and calls Frame when they differ;
// Update runs it for the component itself, and FramedMain runs it early for callers that need the
// view at once.
const engine::ComponentRegistry::Registration<CameraControl> kCameraControlType("CameraControl");

}  // namespace

// The shape tests assume a screen wider than high: an upright 1080 by 1920 one has an aspect of
// 0.56 and counts here too.
bool CameraControl::IsIPad(const engine::Screen &screen)
{
	return AspectOf(screen) <= kSquareAspect;
}

bool CameraControl::IsLongPhone(const engine::Screen &screen)
{
	return AspectOf(screen) >= kTableAspect;
}

bool CameraControl::IsTablet(const engine::Screen &screen)
{
	// A density of 0 makes these divisions infinite or not a number, which the finite check below
	// catches. For 2048 by 1536 pixels at 264 per inch the sides are about 7.76 and 5.82 inches
	// and the diagonal 9.7, a tablet.
	double dpi = screen.Dpi();
	double inchesWide = screen.Width() / dpi;
	double inchesHigh = screen.Height() / dpi;
	double diagonal = std::sqrt(inchesWide * inchesWide + inchesHigh * inchesHigh);
	if(!std::isfinite(diagonal))
	{
		engine::Log::Write("Failed to compute screen size - the diagonal is not a finite number");
		return false;
	}
	return diagonal >= kTabletDiagonal;
}

double CameraControl::AspectOf(const engine::Screen &screen)
{
	// The casts keep the fraction: in whole numbers 4 / 3 would be 1.
	return static_cast<double>(screen.Width()) / static_cast<double>(screen.Height());
}

// Above the two bounds nothing changes. At 1.28 the divisor is 1.28 / 1.6 = 0.8, so the view
// becomes 1.25 times as high, and 1.25 * 1.28 gives back the width of 1.6.
CameraControl::Framing CameraControl::FrameFor(double aspect)
{
	Framing framing;
	if(aspect > kSquareAspect && aspect < kTableAspect)
	{
		// At an aspect of 1.44, r is 0.9: the picture takes 90 percent of the height and starts at
		// 0.05, leaving equal bars.
		double r = aspect / kTableAspect;
		framing.viewport = {0.f, static_cast<float>((1. - r) / 2.), 1.f, static_cast<float>(r)};
	}
	else if(aspect <= kSquareAspect)
		framing.sizeDivisor = aspect / kTableAspect;
	return framing;
}

void CameraControl::Awake()
{
	auto *camera = GetObject().GetComponent<engine::Camera>();
	if(!camera)
	{
		engine::Log::Write("CameraControl.Awake() - " + GetObject().GetName() + " has no camera to frame");
		return;
	}
	// Both must be read before the first Frame, which overwrites them on the camera.
	baseOrthographicSize = camera->OrthographicSize();
	baseViewport = camera->Viewport();
	awake = true;
	Frame(*camera);
}

void CameraControl::Update(float dt)
{
	(void)dt;
	FollowScreen();
	// Framed for the screen as it is: nothing to do until its size changes.
	if(IdleAfterChange())
		SleepUntil(engine::Screen::Of(GetEngine()).ViewWakes());
}

void CameraControl::FollowScreen()
{
	const engine::Screen &screen = engine::Screen::Of(GetEngine());
	// Before the wake there is no scene size to frame from.
	if(!awake || (screen.Width() == framedWidth && screen.Height() == framedHeight))
		return;
	if(auto *camera = GetObject().GetComponent<engine::Camera>())
		Frame(*camera);
}

engine::Camera *CameraControl::FramedMain(engine::Engine &engine)
{
	engine::Camera *camera = engine::Camera::Main(engine);
	if(!camera)
		return nullptr;
	// A main camera without this component is returned as it stands.
	if(auto *control = camera->GetObject().GetComponent<CameraControl>())
		control->FollowScreen();
	return camera;
}

double CameraControl::NextUpdateDue() const
{
	const engine::Screen &screen = engine::Screen::Of(GetEngine());
	return screen.Width() == framedWidth && screen.Height() == framedHeight
			   ? engine::Scheduler::kDueOnChange
			   : engine::Scheduler::kDueNextFrame;
}

bool CameraControl::IdleAfterChange() const
{
	return NextUpdateDue() == engine::Scheduler::kDueOnChange;
}

void CameraControl::Frame(engine::Camera &camera)
{
	const engine::Screen &screen = engine::Screen::Of(GetEngine());
	// Recording the size here is what lets FollowScreen return early and NextUpdateDue report that
	// no frame is needed.
	framedWidth = screen.Width();
	framedHeight = screen.Height();
	double aspect = AspectOf(screen);
	Framing framing = FrameFor(aspect);
	// Outside the range with bars the scene's viewport is put back, so bars from an earlier window
	// shape disappear.
	camera.SetViewport(aspect > kSquareAspect && aspect < kTableAspect ? framing.viewport : baseViewport);
	camera.SetOrthographicSize(static_cast<float>(baseOrthographicSize / framing.sizeDivisor));
}

}  // namespace gridiron
