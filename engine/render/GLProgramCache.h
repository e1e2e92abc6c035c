#pragma once
// Programs by key. Made with the built-in programs (position-texture-colour, the same without MVP,
// position-texture); it holds one reference on each program.
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/GLProgram.h"

namespace engine {

class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    // A program already under the key is released.
    void addGLProgram(GLProgram* program, const std::string& key);
    // Null, with a log, when nothing is under the key.
    GLProgram* getGLProgram(const std::string& key) const;
    bool hasGLProgram(const std::string& key) const { return _programs.count(key) != 0; }

    // Links the built-in programs again and updates their uniforms (after a lost context); counted.
    void reloadDefaultGLPrograms();
    int getReloadCount() const { return _reloadCount; }

private:
    GLProgramCache();
    void loadDefaultGLPrograms();

    std::map<std::string, RefPtr<GLProgram>> _programs;
    int _reloadCount = 0;
};

}  // namespace engine
