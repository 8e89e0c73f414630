// Input.h
// The touch input of one Engine (Input::Of): the fingers down, their movement, taps and
// swipes, the selection of objects by fingers, and the feed of the UI event system. The
// mouse is finger 0; touches are fingers 1 and up, numbered by the backend.
//
// Feeding: a window backend or a script reports presses, moves and releases with
// PressFinger(), MoveFinger() and ReleaseFinger(), from a source polled at the start of
// each frame's input phase (AddSource) or between frames. Reports are applied in order in
// the next input phase, so one frame may hold a whole press and release. For each report,
// in this order:
//   press   - a finger is made (over UI or not, by the UI raycast); the EventSystem gets the
//             press; unless it began over UI, a physics ray from the point through the main
//             camera picks the first object hit, and its FingerSelectable is selected;
//   move    - the position changes; the EventSystem gets the move (a move of a finger that
//             is not down is ignored);
//   release - the EventSystem gets the release (and the click); the selections held by the
//             finger end; then the tap or swipe listeners hear of it.
// A finger stays listed through the frame of its release and is gone in the next frame.
// The mouse wheel is reported apart from the fingers: the notches turned since the previous
// input phase are that frame's WheelDelta().
// A handler that throws is reported to the engine and the input goes on.
#pragma once

#include "engine/Gesture.h"
#include "engine/PhysicsLayerMask.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "engine/WakeList.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class Finger;
class FingerSelectable;

class Input {
public:
	using FingerHandler = std::function<void(Finger &finger)>;
	using Source = std::function<void(Input &input)>;

	static constexpr int kMouseFinger = 0;

	// Made by Of(); its frame hook goes with the engine.
	explicit Input(Engine &engine);
	Input(const Input &) = delete;
	Input &operator=(const Input &) = delete;

	// The engine's input.
	static Input &Of(Engine &engine);

	// Feeding.
	void PressFinger(int index, Vec2 screenPoint);
	void MoveFinger(int index, Vec2 screenPoint);
	// Released where it last was, or at the given point.
	void ReleaseFinger(int index, std::optional<Vec2> screenPoint = std::nullopt);
	int AddSource(Source source);
	void RemoveSource(int id);
	// Notches of the mouse wheel: x to the right, y away from the player (up).
	void ReportWheel(Vec2 notches);
	// The notches turned since the previous frame's input phase.
	Vec2 WheelDelta() const { return wheel; }

	// Fingers: every listed one (held, or up this frame), or one by index.
	const std::vector<std::shared_ptr<Finger>> &Fingers() const { return fingers; }
	Finger *FindFinger(int index) const;
	// The held fingers, leaving out those that began over UI when told; with a required
	// count above 0, nothing unless exactly that many are left.
	std::vector<Finger *> GetFingers(bool ignoreStartedOverGui = false, int requiredFingerCount = 0) const;
	// The mean movement since the previous frame of the given fingers (zero for none).
	static Vec2 ScreenDelta(const std::vector<Finger *> &fingers);

	// Tap and swipe listeners, and their removal by id.
	int SubscribeTap(FingerHandler handler);
	int SubscribeSwipe(FingerHandler handler);
	void Unsubscribe(int id);

	// Selections made through the input end when their finger comes up.
	void RememberSelection(FingerSelectable &selectable);
	// Woken when a finger goes down: for updates that follow held fingers only.
	WakeList &PressWakes() { return pressWakes; }

	// The input phase of a frame (run by the engine's frame hook).
	void Step();

	Gesture::Settings gestureSettings;
	// The layers the selection ray looks at, and whether presses over UI select nothing.
	PhysicsLayerMask selectionLayers;
	bool selectIgnoresStartedOverGui = true;

private:
	enum class ReportKind { Press, Move, Release };
	struct Report {
		ReportKind kind;
		int index;
		std::optional<Vec2> point;
	};

	void Apply(const Report &report);
	void Press(int index, Vec2 point);
	void Move(Finger &finger, Vec2 point);
	void Release(Finger &finger, std::optional<Vec2> point);
	void SelectUnder(Finger &finger);
	void Notify(
		const std::vector<std::pair<int, FingerHandler>> &listeners, Finger &finger, const char *what);
	// Runs a handler, reporting a failure to the engine instead of ending the input step.
	void Guard(const char *what, const std::function<void()> &call);

	Engine &engine;
	std::vector<std::shared_ptr<Finger>> fingers;
	std::vector<Report> reports;
	Vec2 pendingWheel;
	Vec2 wheel;
	std::vector<std::pair<int, Source>> sources;
	std::vector<std::pair<int, FingerHandler>> tapListeners;
	std::vector<std::pair<int, FingerHandler>> swipeListeners;
	std::vector<Ref<FingerSelectable>> selections;
	WakeList pressWakes;
	int nextId = 1;
};

}  // namespace engine
