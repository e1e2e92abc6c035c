#pragma once
// What an archive entry may be before anything of it is written: a relative name that stays inside the
// target folder, and a file or a folder, never a symbolic link. Downloaded archives land first in the
// search paths, so an entry that escapes could replace any file the game can write.
#include <string>

class ZipEntryPath {
public:
    // Relative, with "/" separators only, and no empty, "." or ".." part (a trailing "/" marks a folder).
    static bool isSafeName(const std::string& name);
    // The entry's attributes, as stored by a Unix archiver, say symbolic link.
    static bool isSymbolicLink(unsigned long versionMadeBy, unsigned long externalAttributes);
    // A name for a file the game keeps in its own folder: letters, digits, ".", "_" and "-", not starting with ".".
    static bool isPlainFileName(const std::string& name);
};
