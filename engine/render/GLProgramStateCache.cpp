/*
 * Makes one shared state per program, keyed by the program's address, in a singleton built on
 * first request.
 */
#include "engine/render/GLProgramStateCache.h"

namespace engine {

namespace {
GLProgramStateCache* instance = nullptr;
}  // namespace

GLProgramStateCache* GLProgramStateCache::getInstance() {
    if (!instance) instance = new GLProgramStateCache();
    return instance;
}

void GLProgramStateCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

GLProgramState* GLProgramStateCache::getGLProgramState(GLProgram* program) {
    if (!program) return nullptr;
    const auto found = _states.find(program);
    if (found != _states.end()) return found->second.get();
    GLProgramState* state = GLProgramState::create(program);
    // The cached state keeps its program alive, so the address used as key cannot pass to another
    // program meanwhile.
    if (state) _states.emplace(program, state);
    return state;
}

}  // namespace engine
