// ImGuiLayer.h
// Dear ImGui in the game's window, for the developer screens' buttons: the context, ImGui's
// SDL2 platform backend for events and its frames, and our own drawing of its output
// through SDL_RenderGeometry (the Debian library ships no SDL renderer backend). Widgets
// may be made between an engine frame's input phase (OpenFrame()) and its draw phase
// (Render() or EndFrame()); the ImGui frame itself begins only when the first widget of the
// engine frame asks for it (Begin()), so that frames without developer buttons run no ImGui
// at all. ImGui keeps no settings file.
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

	// The frame: OpenFrame() allows one for this engine frame, Begin() starts it on first use
	// and says whether widgets may be made now.
	void OpenFrame() { open = true; }
	bool Begin();
	bool InFrame() const { return inFrame; }
	// Ends the frame and draws it over what the renderer holds.
	void Render();
	// Ends the frame without drawing (frames whose picture nobody sees).
	void EndFrame();

private:
	void Draw(const ImDrawData &data);

	SdlWindow &window;
	SDL_Texture *fontTexture = nullptr;
	bool open = false;
	bool inFrame = false;
};

}  // namespace engine
