#include "Data/DataMgr.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "engine/platform/FileUtils.h"

namespace {

const char* const kLocalDataFile = "import_from_local.json";

bool isUnder(const std::string& path, const std::string& folder) {
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0;
}

// The file in the first search folder that is packaged content. The downloaded folders and the rest of
// the writable folder are passed over: the file replaces the server's map, and anything there could have
// been put there from outside.
bool packagedPath(const std::string& name, std::string& fullPath) {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string writable = std::filesystem::path(files->getWritablePath()).lexically_normal().string();
    const std::string contentRoot = files->getContentRoot();
    std::vector<std::string> roots = files->getSearchPaths();
    roots.push_back("");  // the content root, which the engine searches last
    for (const std::string& root : roots) {
        const std::string absoluteRoot = !root.empty() && root.front() == '/' ? root : contentRoot + root;
        const std::string candidate = std::filesystem::path(absoluteRoot + name).lexically_normal().string();
        if (isUnder(candidate, writable) || !files->isFileExist(candidate)) continue;
        fullPath = candidate;
        return true;
    }
    return false;
}

}  // namespace

Json::Value DataMgr::getLocalData() {
    std::string fullPath;
    std::string text;
    if (packagedPath(kLocalDataFile, fullPath)) {
        text = engine::FileUtils::getInstance()->getStringFromFile(fullPath);
    } else if (engine::FileUtils::getInstance()->isFileExist(kLocalDataFile)) {
        GameLog::error("%s outside the packaged content is not read.", kLocalDataFile);
    }
    if (text.empty()) {
        GameLog::error("empty file : %s,", fullPath.empty() ? kLocalDataFile : fullPath.c_str());
        return Json::Value();
    }
    Json::Value record;
    if (!SafeJson::parse(text, record)) {
        GameLog::error("Local data is incorrect.");
        return Json::Value();
    }
    return record;
}
