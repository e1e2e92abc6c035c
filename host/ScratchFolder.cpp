/*
 * Makes a uniquely named folder with mkdtemp and removes it on destruction.
 */
#include "host/ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace host {

ScratchFolder::~ScratchFolder() {
    if (_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

bool ScratchFolder::create(const std::string& namePrefix) {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return false;
    // mkdtemp writes the unique ending over the six X's, so it needs a writable buffer, which then
    // holds the real name.
    std::string pattern = (temporary / (namePrefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return false;
    _path = pattern;
    return true;
}

}  // namespace host
