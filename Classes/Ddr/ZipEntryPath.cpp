/*
 * Judges the names and attributes of archive entries from their text and bits alone, without
 * looking at the disk. The checks keep no state and do not depend on one another.
 */
#include "Ddr/ZipEntryPath.h"

#include <sys/stat.h>

namespace {

const unsigned long kUnixHost = 3;

bool isSafePart(const std::string& part) { return !part.empty() && part != "." && part != ".."; }

}  // namespace

bool ZipEntryPath::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // A backslash or a drive colon means another system's path; neither belongs in a resource archive.
    if (name.find_first_of("\\:") != std::string::npos || name.find('\0') != std::string::npos) return false;
    const std::string body = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
    std::size_t start = 0;
    // The `<=` brings an empty last part to the check. Of "a//" one slash is dropped above, and
    // "a/" then yields "a" and an empty part, so it is refused, while "a/" passes as "a".
    while (start <= body.size()) {
        const std::size_t end = body.find('/', start);
        const std::size_t stop = end == std::string::npos ? body.size() : end;
        if (!isSafePart(body.substr(start, stop - start))) return false;
        start = stop + 1;
    }
    return true;
}

bool ZipEntryPath::isSymbolicLink(unsigned long versionMadeBy, unsigned long externalAttributes) {
    // The high byte names the system that made the entry; the mode bits below are read only for
    // Unix. 0x031E, for example, gives 3.
    if (((versionMadeBy >> 8) & 0xffu) != kUnixHost) return false;
    // The Unix mode sits in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, whose type bits 0xA000
    // mean a link.
    const unsigned long mode = (externalAttributes >> 16) & 0xffffu;
    return (mode & S_IFMT) == S_IFLNK;
}

bool ZipEntryPath::isPlainFileName(const std::string& name) {
    // Refusing a leading dot also rules out "." and "..", which the loop below would accept.
    if (name.empty() || name.front() == '.') return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}
