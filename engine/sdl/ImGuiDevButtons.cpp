// ImGuiDevButtons.cpp
#include "engine/sdl/ImGuiDevButtons.h"

#include "engine/sdl/ImGuiLayer.h"

#include <imgui.h>

#include <string>

namespace engine {

ImGuiDevButtons::ImGuiDevButtons(ImGuiLayer &layer)
	: layer(layer)
{}

void ImGuiDevButtons::BeginWindow(std::string_view title)
{
	if(!layer.Begin())
		return;
	// The first time a window shows, it stands to the right of the windows the frame opened
	// before it, so that screens drawn by different objects never open on top of each other.
	if(ImGui::GetFrameCount() != frame)
	{
		frame = ImGui::GetFrameCount();
		windowsThisFrame = 0;
	}
	ImGui::SetNextWindowPos(
		ImVec2(kWindowMargin + kWindowColumn * static_cast<float>(windowsThisFrame++), kWindowMargin),
		ImGuiCond_FirstUseEver);
	ImGui::Begin(std::string(title).c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize);
	++openWindows;
}

void ImGuiDevButtons::EndWindow()
{
	if(!layer.InFrame() || openWindows == 0)
	{
		openWindows = 0;
		return;
	}
	ImGui::End();
	--openWindows;
}

bool ImGuiDevButtons::Button(std::string_view label)
{
	if(!layer.Begin())
		return false;
	return ImGui::Button(std::string(label).c_str());
}

}  // namespace engine
