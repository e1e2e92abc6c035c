// The selectable profile images of the portrait chooser and the profile card of a user.
#include "Comm/CommProfile.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "PortraitMgr.h"
#include "Town/StageTown.h"

namespace {

const char* const kProfileAwaited = "the profile card";
const char* const kProfileFailure = "user_profile_get failure.";

}  // namespace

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

bool Comm::useProfileURL() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommProfile::kUse3rdPartyProfileImage, Json::Value(), false);
}

void Comm::processUseProfileURL(Json::Value& data) {
    CommResponse::logData("processUseProfileURL", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processUseProfileURL failure.", data, [](Json::Value&) {});
}

bool Comm::profileImgChoice(int imageId) {
    if (imageId < 0) return false;
    Json::Value data(Json::objectValue);
    data["choice_img_id"] = imageId;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommProfile::kChoiceMyProfileImage, data, false);
}

void Comm::processProfileImgChoice(Json::Value& data) {
    CommResponse::logData("processProfileImgChoice", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processProfileImgChoice failure.", data, [](Json::Value&) {});
}

bool Comm::getUserProfile(int64_t userId) {
    Json::Value data(Json::objectValue);
    data["data"] = Json::Int64(userId);
    // The wait layer stays up until the card comes.
    awaitAnswer(kProfileAwaited, kProfileFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommProfile::kUserProfileGet, data, true);
}

// The card opens for any user; the collection points of the town on screen follow its owner's card.
void Comm::processGetUserProfile(Json::Value& data) {
    stopAwaitingAnswer(kProfileAwaited);
    CommResponse::logData("processGetUserProfile", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, kProfileFailure, data, [](Json::Value& element) {
        StageTown* stage = StageTown::instance();
        if (!stage) return;
        stage->showProfilePopup(element);
        const int64_t userId = SafeJson::getInt64(SafeJson::member(element, "status"), "user_id");
        if (userId != EnvMgr::instance()->getUserId()) return;
        const int point = SafeJson::getInt(element, "toy_collection_point");
        EnvMgr::instance()->setToyCollectionPoint(point);
        if (StageTownHud* hud = stage->getHud()) hud->setCollectionPoint(point);
    });
}

const CommFeatureTable& CommProfile::table() {
    static const CommFeatureTable kTable{
        {
            {kProfileImageListGet, &Comm::processProfileImageList},
            {kUserProfileGet, &Comm::processGetUserProfile},
            {kUse3rdPartyProfileImage, &Comm::processUseProfileURL},
            {kChoiceMyProfileImage, &Comm::processProfileImgChoice},
        },
        {},
    };
    return kTable;
}
