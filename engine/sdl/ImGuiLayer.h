// ImGuiLayer.h
// Dear ImGui in the game's window, for the developer screens' buttons: the context, ImGui's
// SDL2 platform backend for events and its frames, and our own drawing of its output
// through SDL_RenderGeometry (the Debian library ships no SDL renderer backend). Each
// engine frame opens an ImGui frame in its input phase and draws or ends it in its draw
// phase; widgets may only be made in between (InFrame()). ImGui keeps no settings file.
#pragma once

union SDL_Event;
struct SDL_Texture;
struct ImDrawData;

namespace engine {

class SdlWindow;

class ImGuiLayer {
public:
	explicit ImGuiLayer(SdlWindow &window);
	~ImGuiLayer();
	ImGuiLayer(const ImGuiLayer &) = delete;
	ImGuiLayer &operator=(const ImGuiLayer &) = delete;

	// Events, before the frame; true when an ImGui window holds the mouse, so that the
	// game's input should not see the event.
	bool ProcessEvent(const SDL_Event &event);

	// The frame.
	void NewFrame();
	bool InFrame() const { return inFrame; }
	// Ends the frame and draws it over what the renderer holds.
	void Render();
	// Ends the frame without drawing (frames whose picture nobody sees).
	void EndFrame();

private:
	void Draw(const ImDrawData &data);

	SdlWindow &window;
	SDL_Texture *fontTexture = nullptr;
	bool inFrame = false;
};

}  // namespace engine
