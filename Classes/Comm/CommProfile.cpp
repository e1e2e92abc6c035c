// The selectable profile images of the portrait chooser, the profile card of a user and the own nickname.
#include "Comm/CommProfile.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Profile/ProfilePopup.h"
#include "UI/LayersAndTags.h"
#include "PortraitMgr.h"
#include "Town/StageTown.h"

namespace {

const char* const kProfileAwaited = "the profile card";
const char* const kProfileFailure = "user_profile_get failure.";
// One user's card is asked for: its answer is taken once and read no further than that card.
const CommGrant kProfileGrant{kProfileAwaited, CommGrant::Entries::ONE_PER_RECORD};
const char* const kNicknameAwaited = "the nickname save";
const char* const kNicknameFailure = "tb_user_nickname_save failure.";
const CommGrant kNicknameGrant{kNicknameAwaited, CommGrant::Entries::ONE_PER_RECORD};
const int64_t kNicknameUnavailable = 11007;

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

bool Comm::userNicknameSave(const char* nickname, int price) {
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
    Json::Value entry(Json::objectValue);
    entry["nickname"] = nickname ? nickname : "";
    entry["request_price"] = price;
    Json::Value data(Json::objectValue);
    data["nickname_list"].append(entry);
    awaitAnswer(kNicknameAwaited, kNicknameFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommProfile::kTbUserNicknameSave, data, true);
}

// Each accepted name is saved in the open nickname screen, the open own card taking the next rename's price;
// a name the server does not allow is marked unavailable there.
void Comm::processUserNicknameSave(Json::Value& data) {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    CommResponse::logData("processUserNicknameSave", data);
    CommResponse::walkTakingRefusals(
        kNicknameFailure, data, {kNicknameUnavailable},
        [](int64_t) {
            if (StageTown* stage = StageTown::instance()) stage->showNickNameUnavilable();
        },
        [](Json::Value& element) {
            StageTown* stage = StageTown::instance();
            if (!stage) return;
            auto* card = dynamic_cast<ProfilePopup*>(stage->getChildByTag(StageTag::kProfile));
            if (card && card->isOpen()) {
                card->refreshNickNameChangeCurrencyInfo(SafeJson::getInt(element, "nickname_change_currency_type_id"),
                                                        SafeJson::getInt(element, "nickname_change_currency_value"));
            }
            stage->saveNickName();
        });
}

bool Comm::getUserInfo(std::string userKey) {
    Json::Value entry(Json::objectValue);
    entry["user_key"] = std::move(userKey);
    Json::Value data(Json::objectValue);
    data["userdata_list"].append(entry);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommProfile::kUserDataGet, data, true);
}

// One popup per answer: the popup shows the whole list (its last profile), however many entries were accepted.
void Comm::processGetUserInfo(Json::Value& data) {
    CommResponse::logData("processGetUserInfo", data);
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
    bool accepted = false;
    const bool walked = CommResponse::walk(CommResponse::Shape::STANDARD, "processGetUserInfo failure.", data,
                                           [&accepted](Json::Value&) { accepted = true; });
    if (!walked || !accepted) return;
    if (StageTown* stage = StageTown::instance()) stage->openMigrationProfilePopup(data["result_list"]);
}

bool Comm::getUserStatus(int64_t userId) {
    Json::Value data(Json::objectValue);
    data["user_list"].append(Json::Int64(userId));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommProfile::kUserStatusGet, data, true);
}

// The statuses come in their own list; an answer without one is not looked at.
void Comm::processGetUserStatus(Json::Value& data) {
    CommResponse::logData("processGetUserStatus", data);
    const Json::Value& statuses = SafeJson::member(data, "user_status_list");
    if (!statuses.isArray()) return;
    Json::Value listed(Json::objectValue);
    listed["result_list"] = statuses;
    CommResponse::walk(CommResponse::Shape::STANDARD, "user_status_get failure.", listed, [](Json::Value&) {});
}

const CommFeatureTable& CommProfile::table() {
    static const CommFeatureTable kTable{
        {
            {kProfileImageListGet, &Comm::processProfileImageList},
            {kUserProfileGet, &Comm::processGetUserProfile, &kProfileGrant},
            {kUse3rdPartyProfileImage, &Comm::processUseProfileURL},
            {kChoiceMyProfileImage, &Comm::processProfileImgChoice},
            {kTbUserNicknameSave, &Comm::processUserNicknameSave, &kNicknameGrant},
            {kUserDataGet, &Comm::processGetUserInfo},
            {kUserStatusGet, &Comm::processGetUserStatus},
        },
        {},
    };
    return kTable;
}
