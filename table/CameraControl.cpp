// CameraControl.cpp
#include "table/CameraControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <cmath>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<CameraControl> kCameraControlType("CameraControl");

}  // namespace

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
	return static_cast<double>(screen.Width()) / static_cast<double>(screen.Height());
}

CameraControl::Framing CameraControl::FrameFor(double aspect)
{
	Framing framing;
	if(aspect > kSquareAspect && aspect < kTableAspect)
	{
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
	double aspect = AspectOf(engine::Screen::Of(GetEngine()));
	Framing framing = FrameFor(aspect);
	if(aspect > kSquareAspect && aspect < kTableAspect)
		camera->viewport = framing.viewport;
	camera->orthographicSize = static_cast<float>(camera->orthographicSize / framing.sizeDivisor);
}

}  // namespace gridiron
