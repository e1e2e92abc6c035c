#pragma once
// One-character marker files in flag folders of the writable folder: "1" raised, "0" marked as seen,
// absent not raised. Groups and names are refused when they could leave the flag folder.
#include <string>

class FileFlagUtil {
public:
    // Writable folder + "flags" (or "flags_" + group), then "/" + name unless folderOnly.
    static std::string getFlagPath(std::string group, std::string name, bool folderOnly);
    static void writeFlag(std::string group, std::string name);
    // Overwrites the first character of an existing flag with "0"; a missing flag stays missing.
    static void markFlag(std::string group, std::string name);
    static bool readFlag(std::string group, std::string name);
    static void removeFlag(std::string group, std::string name);
};
