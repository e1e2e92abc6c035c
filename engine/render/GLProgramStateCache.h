#pragma once
// One program state per program, for the states shared by everything that draws with the program.
#include <map>

#include "engine/base/RefPtr.h"
#include "engine/render/GLProgramState.h"

namespace engine {

class GLProgramStateCache {
public:
    static GLProgramStateCache* getInstance();
    static void destroyInstance();

    // Made on first request; null for a null program.
    GLProgramState* getGLProgramState(GLProgram* program);

private:
    GLProgramStateCache() = default;

    std::map<const GLProgram*, RefPtr<GLProgramState>> _states;  // each state holds its program
};

}  // namespace engine
