#pragma once
// What the client does with an address, told by its path: the single-entry paths are posted alone as
// flat bodies, some go out without login id and serial, every other path batches.
#include <string>

class CommPaths {
public:
    // "/api/actions" of "https://host:1/api/actions?x"; empty without a scheme.
    static std::string pathOf(const std::string& url);
    // The log name of a single-entry path ("login", "globalmessage", ...), or empty for a batching path.
    static std::string singleEntryName(const std::string& url);
    // The account-check and -restore paths and the global-message prefix carry no login id and serial.
    static bool isStamped(const std::string& url);
    // "https://host:1" of "https://host:1/api/actions".
    static std::string baseOf(const std::string& url);
};
