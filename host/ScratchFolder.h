#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when this goes.
#include <string>

namespace host {

class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // False when no folder could be made.
    bool create(const std::string& namePrefix);
    // Empty until made.
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace host
