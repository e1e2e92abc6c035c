/*
 * Keeps a singleton, made on first request, whose constructor fills a map from a fixed table, so
 * the built-in programs that link are present from the first getInstance on. Lookups and additions
 * go through that map, and a reload walks the same table to find its keys there again. Programs
 * added under other keys are not touched by a reload.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/base/Log.h"
#include "engine/render/BuiltInShaders.h"

namespace engine {

namespace {
GLProgramCache* instance = nullptr;

struct BuiltInProgram {
    const char* key;
    const char* vertexSource;
    const char* fragmentSource;
};

constexpr BuiltInProgram kBuiltInPrograms[] = {
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, shaders::POSITION_TEXTURE_COLOR_VERT,
     shaders::POSITION_TEXTURE_COLOR_FRAG},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
     shaders::POSITION_TEXTURE_COLOR_FRAG},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE, shaders::POSITION_TEXTURE_VERT, shaders::POSITION_TEXTURE_FRAG},
};
}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!instance) instance = new GLProgramCache();
    return instance;
}

// Clearing the pointer lets the next getInstance build a fresh cache; pointers to the old one must
// not be used after this.
void GLProgramCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

GLProgramCache::GLProgramCache() { loadDefaultGLPrograms(); }

void GLProgramCache::loadDefaultGLPrograms() {
    for (const BuiltInProgram& builtIn : kBuiltInPrograms) {
        GLProgram* program = GLProgram::createWithByteArrays(builtIn.vertexSource, builtIn.fragmentSource);
        // A failed program leaves its key absent, and the other built-ins still load.
        if (!program) {
            log("GLProgramCache: built-in program \"%s\" is missing", builtIn.key);
            continue;
        }
        addGLProgram(program, builtIn.key);
    }
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) {
        log("GLProgramCache: no program to add under \"%s\"", key.c_str());
        return;
    }
    _programs[key] = program;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    const auto found = _programs.find(key);
    if (found == _programs.end()) {
        log("GLProgramCache: no program under \"%s\"", key.c_str());
        return nullptr;
    }
    return found->second.get();
}

// Relinks the same objects in place, so program pointers held elsewhere stay valid. The count goes
// up once per call, even when a link fails.
void GLProgramCache::reloadDefaultGLPrograms() {
    ++_reloadCount;
    for (const BuiltInProgram& builtIn : kBuiltInPrograms) {
        const auto found = _programs.find(builtIn.key);
        if (found == _programs.end()) continue;
        GLProgram* program = found->second.get();
        if (program->link()) program->updateUniforms();
    }
}

}  // namespace engine
