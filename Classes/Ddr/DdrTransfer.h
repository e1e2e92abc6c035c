#pragma once
// The GETs of the resource list and the archives, with redirects to https only. Every received block
// goes to the file and into the byte counter. Safe from any thread.
#include <atomic>
#include <cstdint>
#include <string>

#include "Util/HttpGet.h"

namespace DdrTransfer {

using Limits = HttpGet::Limits;

// Plain http only to the development host or a loopback address; https anywhere.
bool isAllowedAddress(const std::string& url);

// Writes the answer into path; false on any failure (the partial file is removed then). With an expected
// size above 0, an answer of another length is a failure. Raising the stop flag ends it as failed.
bool downloadToFile(const std::string& url, const std::string& path, const Limits& limits,
                    std::atomic<int32_t>& written, int64_t expectedSize, const std::atomic<bool>* stop);

}  // namespace DdrTransfer
