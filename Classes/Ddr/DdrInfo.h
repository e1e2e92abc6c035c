#pragma once
// One downloadable resource archive as the server's list names it.
#include <cstdint>
#include <string>

struct DdrInfo {
    std::string key;     // the archive's name without extension; also its installed marker's name
    std::string cdnUrl;  // always a full address once read
    int64_t fileSize = 0;
};
