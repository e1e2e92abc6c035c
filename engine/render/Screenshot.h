#pragma once
// A PNG of what the running scene shows: the scene is drawn by the CPU raster into a render texture of
// the visible size, over the director's clear colour, and written to the given path (the visible
// origin lands on the image's bottom-left corner).
#include <string>

namespace engine {

// False, with a log, when there is no running scene or the file cannot be written.
bool saveScreenshot(const std::string& path);

}  // namespace engine
