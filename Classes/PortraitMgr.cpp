#include "PortraitMgr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Frame/SafeJson.h"

namespace {
constexpr const char* kDefaultPortrait = "profile_0001_icon.png";
}  // namespace

void PortraitMgr::setProfileImageList(const Json::Value& list) {
    if (!list.isArray() || list.empty()) return;
    _imageList.clear();
    for (const Json::Value& entry : list) {
        PortraitItem item;
        item.id = SafeJson::toInt(entry);
        _imageList.push_back(item);
    }
}

// Downloaded pictures come with the portrait worker; until then a web address shows the default picture.
std::string PortraitMgr::getPortrait(const char* source, bool) {
    if (!source || !*source || std::strncmp(source, "http", 4) == 0) return kDefaultPortrait;
    char name[40];
    std::snprintf(name, sizeof name, "profile_%04d_icon.png", static_cast<int>(std::strtol(source, nullptr, 10)));
    return name;
}
