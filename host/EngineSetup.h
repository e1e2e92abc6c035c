#pragma once
// The engine as the activity prepares it before the library starts, and takes it down at the end.
#include <string>

namespace host {

// The device's frame and the game's design resolution: view scale and content scale factor are both 2,
// so read-back points and render-target pixels agree.
constexpr float kFrameWidth = 1136.f;
constexpr float kFrameHeight = 640.f;
constexpr float kDesignWidth = 568.f;
constexpr float kDesignHeight = 320.f;
constexpr float kContentScaleFactor = 2.f;

// Real clocks, the content root and the writable folder (both full paths).
void prepareEngine(const std::string& contentRoot, const std::string& writablePath);
// A "Pellmoor" view of the frame over the design resolution, set on the director with its scale factor.
void startView();
// Ends the director (unless it has ended) and runs the frame that takes the running scene down, then lets
// go of everything the engine and the game hold process-wide, their threads included.
void stopEngine();

}  // namespace host
