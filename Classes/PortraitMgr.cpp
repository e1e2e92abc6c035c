#include "PortraitMgr.h"

#include "Frame/SafeJson.h"

void PortraitMgr::setProfileImageList(const Json::Value& list) {
    if (!list.isArray() || list.empty()) return;
    _imageList.clear();
    for (const Json::Value& entry : list) {
        PortraitItem item;
        item.id = SafeJson::toInt(entry);
        _imageList.push_back(item);
    }
}
