#pragma once
// The game's own shader programs: each is built once from its fragment file in content and kept by the
// engine's program cache under its name for the rest of the process.
#include <string>

#include "engine/render/GLProgram.h"

namespace ShaderUtil {

// The cached program of the name; built on first use from the vertex source and the fragment file, with
// the standard attributes bound (position 0, colour 1, texture coordinate 2).
engine::GLProgram* cachedProgram(const std::string& name, const std::string& fragmentFile, const char* vertexSource);

}  // namespace ShaderUtil
