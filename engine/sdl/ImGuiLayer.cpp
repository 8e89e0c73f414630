// ImGuiLayer.cpp
#include "engine/sdl/ImGuiLayer.h"

#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cmath>

namespace engine {

// Runs a Dear ImGui context on an SDL window and draws its output through that window's renderer.
// OpenFrame() sets open, the first Begin() after it starts the ImGui frame, and Render() or
// EndFrame() clears both flags, so Begin() refuses widgets until the next OpenFrame(). Events
// reach ImGui through ProcessEvent(), apart from those flags. The font atlas becomes a texture
// once, here, and Draw() later gets it back from the draw commands.
ImGuiLayer::ImGuiLayer(SdlWindow &window)
	: window(window)
{
	IMGUI_CHECKVERSION();
	ImGui::CreateContext();
	ImGuiIO &io = ImGui::GetIO();
	io.IniFilename = nullptr;
	io.LogFilename = nullptr;
	ImGui::StyleColorsDark();
	ImGui_ImplSDL2_InitForSDLRenderer(window.Window());

	unsigned char *pixels = nullptr;
	int width = 0;
	int height = 0;
	io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
	fontTexture =
		SDL_CreateTexture(window.Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
	if(fontTexture)
	{
		// The pitch is in bytes, four to an RGBA pixel.
		SDL_UpdateTexture(fontTexture, nullptr, pixels, width * 4);
		SDL_SetTextureBlendMode(fontTexture, SDL_BLENDMODE_BLEND);
	}
	io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture));
}

ImGuiLayer::~ImGuiLayer()
{
	if(inFrame)
		ImGui::EndFrame();
	// The backend shuts down while the context it is registered with still exists.
	ImGui_ImplSDL2_Shutdown();
	ImGui::DestroyContext();
	// The texture belongs to the window's renderer, so this layer has to go before that renderer
	// does.
	if(fontTexture)
		SDL_DestroyTexture(fontTexture);
}

bool ImGuiLayer::ProcessEvent(const SDL_Event &event)
{
	// ImGui sees each event, whatever the answer; only mouse events are ever withheld from the
	// game.
	ImGui_ImplSDL2_ProcessEvent(&event);
	bool mouseEvent = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP
					  || event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
	return mouseEvent && ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::Begin()
{
	if(!inFrame && open)
	{
		ImGui_ImplSDL2_NewFrame();
		ImGui::NewFrame();
		inFrame = true;
	}
	return inFrame;
}

void ImGuiLayer::Render()
{
	// Cleared even when no ImGui frame was begun, so that a widget asked for after the draw phase
	// cannot start one.
	open = false;
	if(!inFrame)
		return;
	inFrame = false;
	ImGui::Render();
	if(const ImDrawData *data = ImGui::GetDrawData())
		Draw(*data);
}

void ImGuiLayer::EndFrame()
{
	open = false;
	if(!inFrame)
		return;
	inFrame = false;
	ImGui::EndFrame();
}

void ImGuiLayer::Draw(const ImDrawData &data)
{
	// A window without an area has nothing to show, and the scales below divide by these sizes.
	if(data.DisplaySize.x <= 0.f || data.DisplaySize.y <= 0.f)
		return;
	SDL_Renderer *renderer = window.Renderer();
	// ImGui lays out in window points; the renderer draws in pixels.
	float scaleX = static_cast<float>(window.PixelWidth()) / data.DisplaySize.x;
	float scaleY = static_cast<float>(window.PixelHeight()) / data.DisplaySize.y;
	SDL_RenderSetScale(renderer, scaleX, scaleY);
	for(int n = 0; n < data.CmdListsCount; ++n)
	{
		const ImDrawList &list = *data.CmdLists[n];
		for(const ImDrawCmd &command : list.CmdBuffer)
		{
			if(command.UserCallback)
			{
				// This value is a marker and not a function to call; nothing needs resetting,
				// since each drawn command sets its own clip and texture.
				if(command.UserCallback != ImDrawCallback_ResetRenderState)
					command.UserCallback(&list, &command);
				continue;
			}
			float left = command.ClipRect.x - data.DisplayPos.x;
			float top = command.ClipRect.y - data.DisplayPos.y;
			float right = command.ClipRect.z - data.DisplayPos.x;
			float bottom = command.ClipRect.w - data.DisplayPos.y;
			if(right <= left || bottom <= top)
				continue;
			SDL_Rect clip{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
				static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(bottom - top))};
			SDL_RenderSetClipRect(renderer, &clip);

			// The vertex layout is pos, uv, col: SDL reads each through a stride, and an ImGui colour
			// (R in the low byte) has the bytes of an SDL_Color.
			const ImDrawVert *vertices = list.VtxBuffer.Data + command.VtxOffset;
			// A command's indices count from its VtxOffset, so the vertex pointer moves forward by
			// it and the count is what remains of the list.
			int vertexCount = list.VtxBuffer.Size - static_cast<int>(command.VtxOffset);
			SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture *>(command.GetTexID()), &vertices->pos.x,
				sizeof(ImDrawVert), reinterpret_cast<const SDL_Color *>(&vertices->col), sizeof(ImDrawVert),
				&vertices->uv.x, sizeof(ImDrawVert), vertexCount, list.IdxBuffer.Data + command.IdxOffset,
				static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
		}
	}
	// Clip and scale are renderer state and would otherwise carry over into the next scene drawn.
	SDL_RenderSetClipRect(renderer, nullptr);
	SDL_RenderSetScale(renderer, 1.f, 1.f);
}

}  // namespace engine
