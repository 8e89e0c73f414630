// SdlEventPump.cpp
#include "engine/sdl/SdlEventPump.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Vec2.h"
#include "engine/sdl/ImGuiLayer.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

namespace engine {

// Drains SDL's queue and turns events into an engine quit, a window resync, or finger and wheel
// input. Poll() hands each event to Handle(), which shows it to ImGui before acting on it and
// passes touches on to HandleTouch(). mouseDown and touches remember which presses the game was
// given, so a move or release without such a press is dropped.
SdlEventPump::SdlEventPump(Engine &engine, SdlWindow &window, ImGuiLayer *imgui)
	: engine(engine)
	, window(window)
	, imgui(imgui)
{}

void SdlEventPump::Poll(bool feedInput)
{
	SDL_Event event;
	while(SDL_PollEvent(&event))
		Handle(event, feedInput);
}

void SdlEventPump::Handle(const SDL_Event &event, bool feedInput)
{
	if(event.type == SDL_QUIT)
	{
		// Several quit events may arrive before the loop ends; a quit already requested is not
		// requested again.
		if(!engine.QuitRequested())
			engine.Quit();
		return;
	}
	if(!feedInput)
		return;
	// For the mouse this holds back only new presses and the wheel. Moves and releases ignore it,
	// so a drag begun on the game still ends when let go over an ImGui window.
	bool imguiTakes = imgui && imgui->ProcessEvent(event);
	switch(event.type)
	{
	case SDL_WINDOWEVENT:
		if(event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED
			|| event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
			window.SyncScreen();
		break;
	case SDL_MOUSEBUTTONDOWN:
		// A press on an ImGui window is ImGui's; one that began on the game stays the game's.
		if(event.button.button == SDL_BUTTON_LEFT && !mouseDown && !imguiTakes)
		{
			mouseDown = true;
			Input::Of(engine).PressFinger(
				Input::kMouseFinger, FromWindowPoints(event.button.x, event.button.y));
		}
		break;
	case SDL_MOUSEMOTION:
		if(mouseDown)
			Input::Of(engine).MoveFinger(
				Input::kMouseFinger, FromWindowPoints(event.motion.x, event.motion.y));
		break;
	case SDL_MOUSEBUTTONUP:
		if(event.button.button == SDL_BUTTON_LEFT && mouseDown)
		{
			mouseDown = false;
			Input::Of(engine).ReleaseFinger(
				Input::kMouseFinger, FromWindowPoints(event.button.x, event.button.y));
		}
		break;
	case SDL_MOUSEWHEEL:
		if(!imguiTakes)
		{
			// A flipped wheel reports both axes with reversed sign; the factor turns them back.
			const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
			Input::Of(engine).ReportWheel({sign * event.wheel.preciseX, sign * event.wheel.preciseY});
		}
		break;
	case SDL_FINGERDOWN:
	case SDL_FINGERMOTION:
	case SDL_FINGERUP:
		HandleTouch(event);
		break;
	default:
		break;
	}
}

void SdlEventPump::HandleTouch(const SDL_Event &event)
{
	Input &input = Input::Of(engine);
	Vec2 point = FromNormalised(event.tfinger.x, event.tfinger.y);
	std::int64_t id = event.tfinger.fingerId;
	auto found = touches.find(id);
	if(event.type == SDL_FINGERDOWN)
	{
		if(found != touches.end())
			return;
		auto taken = [this](int index) {
			for(const auto &entry : touches)
				if(entry.second == index)
					return true;
			return false;
		};
		// Index 0 is the mouse's. With 1 and 3 taken, the next finger gets 2.
		int index = 1;
		while(taken(index))
			++index;
		touches.emplace(id, index);
		input.PressFinger(index, point);
	}
	else if(found == touches.end())
		return;
	else if(event.type == SDL_FINGERMOTION)
		input.MoveFinger(found->second, point);
	else
	{
		// Released before the erase, which invalidates found.
		input.ReleaseFinger(found->second, point);
		touches.erase(found);
	}
}

Vec2 SdlEventPump::FromWindowPoints(int x, int y) const
{
	// At 2 pixels per point in a window 1600 pixels high, y = 100 points becomes 200 pixels down,
	// so 1400 up.
	float pixelX = static_cast<float>(x) * window.PixelsPerPointX();
	float pixelY = static_cast<float>(y) * window.PixelsPerPointY();
	return {pixelX, static_cast<float>(window.PixelHeight()) - pixelY};
}

Vec2 SdlEventPump::FromNormalised(float x, float y) const
{
	return {
		x * static_cast<float>(window.PixelWidth()), (1.f - y) * static_cast<float>(window.PixelHeight())};
}

}  // namespace engine
