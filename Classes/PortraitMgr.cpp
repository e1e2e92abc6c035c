#include "PortraitMgr.h"

#include <memory>

#include "Frame/SafeJson.h"

namespace {
std::unique_ptr<PortraitMgr>& holder() {
    static std::unique_ptr<PortraitMgr> instance;
    return instance;
}
}  // namespace

PortraitMgr* PortraitMgr::instance() {
    if (!holder()) holder().reset(new PortraitMgr());
    return holder().get();
}

void PortraitMgr::destroyInstance() { holder().reset(); }

void PortraitMgr::setProfileImageList(const Json::Value& list) {
    if (!list.isArray() || list.empty()) return;
    _imageList.clear();
    for (const Json::Value& entry : list) {
        PortraitItem item;
        item.id = SafeJson::toInt(entry);
        _imageList.push_back(item);
    }
}
