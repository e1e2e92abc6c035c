/*
 * Keeps yes/no marks on disk: the group picks a folder, the name a file in it, and the first byte
 * is the answer. The calls that touch the disk check both parts with safeParts before they build a
 * path with getFlagPath, which itself checks nothing.
 */
#include "Frame/FileFlagUtil.h"

#include <cstdio>

#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"

namespace {

// A slash is refused on top of FileMgr's own check, so each part stays a single path component:
// "a/b" passes there but fails here.
bool safeParts(const std::string& group, const std::string& name) {
    const bool safe = group.find('/') == std::string::npos && FileMgr::isSafeRelativePath(group) &&
                      name.find('/') == std::string::npos && FileMgr::isSafeRelativePath(name);
    if (!safe) GameLog::error("unsafe flag refused : %s/%s", group.c_str(), name.c_str());
    return safe;
}

std::string flagFolder(const std::string& group) { return group.empty() ? "flags" : "flags_" + group; }

}  // namespace

std::string FileFlagUtil::getFlagPath(std::string group, std::string name, bool folderOnly) {
    std::string path = FileMgr::writablePath() + flagFolder(group);
    if (!folderOnly) path += "/" + name;
    return path;
}

void FileFlagUtil::writeFlag(std::string group, std::string name) {
    if (!safeParts(group, name)) return;
    FileMgr::makeDir(flagFolder(group));
    FILE* file = std::fopen(getFlagPath(group, name, false).c_str(), "wb");
    if (!file) return;
    std::fputc('1', file);
    std::fclose(file);
}

void FileFlagUtil::markFlag(std::string group, std::string name) {
    if (!safeParts(group, name)) return;
    // "r+b" neither creates nor truncates, so only an existing flag changes; "wb" would create a
    // missing one.
    FILE* file = std::fopen(getFlagPath(group, name, false).c_str(), "r+b");
    if (!file) return;
    std::fputc('0', file);
    std::fclose(file);
}

bool FileFlagUtil::readFlag(std::string group, std::string name) {
    if (!safeParts(group, name)) return false;
    FILE* file = std::fopen(getFlagPath(group, name, false).c_str(), "rb");
    if (!file) return false;
    // An empty file gives EOF here, which is not '1', so it reads as not raised.
    const int first = std::fgetc(file);
    std::fclose(file);
    return first == '1';
}

void FileFlagUtil::removeFlag(std::string group, std::string name) {
    if (!safeParts(group, name)) return;
    std::remove(getFlagPath(group, name, false).c_str());
}
