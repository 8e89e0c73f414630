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
