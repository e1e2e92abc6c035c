/*
 * Builds a shader program from a given vertex source and a fragment file on first request, then
 * serves it from the engine's cache by name. On a cached name the other two arguments are ignored.
 */
#include "Util/ShaderUtil.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgramCache.h"

namespace ShaderUtil {

engine::GLProgram* cachedProgram(const std::string& name, const std::string& fragmentFile, const char* vertexSource) {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    if (cache->hasGLProgram(name)) return cache->getGLProgram(name);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fragment = files->getStringFromFile(files->fullPathForFilename(fragmentFile));
    auto* program = new engine::GLProgram();
    program->initWithByteArrays(vertexSource, fragment.c_str());
    // Attribute locations take effect at linking, so they must be bound before link().
    program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_POSITION, engine::GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_COLOR, engine::GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_TEX_COORD, engine::GLProgram::VERTEX_ATTRIB_TEX_COORD);
    program->link();
    program->updateUniforms();
    cache->addGLProgram(program, name);
    // Gives up the creating reference; the cache's own keeps the returned program alive, so
    // callers do not own it.
    program->release();
    return program;
}

}  // namespace ShaderUtil
