// The selectable profile images of the portrait chooser.
#include "Comm/CommProfile.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/SafeJson.h"
#include "PortraitMgr.h"

// Leaves with the next batch: nothing waits for the list.
bool Comm::profileImageList() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommProfile::kProfileImageListGet, Json::Value(), false);
}

void Comm::processProfileImageList(Json::Value& data) {
    CommResponse::logData("processProfileImageList", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processProfileImageList failure.", data, [](Json::Value& element) {
        PortraitMgr::instance()->setProfileImageList(SafeJson::member(element, "img_list"));
    });
}

const CommFeatureTable& CommProfile::table() {
    static const CommFeatureTable kTable{
        {
            {kProfileImageListGet, &Comm::processProfileImageList},
        },
        {},
    };
    return kTable;
}
