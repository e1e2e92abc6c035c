// The home request and its answer: the stage cleared, the managers filled and the map objects placed
// one per frame per list; then the home's toys, one per frame, in one load per answer.
#include <algorithm>
#include <memory>

#include "AppDelegate.h"
#include "Adjust/TDManager.h"
#include "Comm/CommHome.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Hud/StageTownMoneyHud.h"
#include "Mail/MailMgr.h"
#include "Mission/MissionMgr.h"
#include "Social/SocialMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyLab/ToyCrossInfo.h"
#include "ToyLab/ToyLab.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr int kToyLabWaitTag = 0x70A1;
constexpr int kToyWaitTag = 0x70A2;
constexpr int kGiftWaitTag = 0x70A3;
constexpr int kAllAnalyticsProperties = 255;
const char* const kBuildKeyPrefix = "build_map_objects_key";
const char* const kToyKeyPrefix = "add_or_update_toy_key";
const char* const kHomeAwaited = "the home request";
const char* const kHomeFailure = "GetUserHome failure.";
// The home's toys come in an element of their own after the home's.
const char* const kToysAwaited = "the home's toys";
const char* const kToysFailure = "processTbToyAllGet failure.";

void placeMapObject(const Json::Value& element) {
    TbObject* record = DataMgr::instance()->getTbObject(SafeJson::getInt(element, "object_id"));
    if (!record) {
        GameLog::info("JSON : %s", element.toStyledString().c_str());
        GAME_FAILED_CHECK("object is NULL.");
        return;
    }
    StageTown* stage = StageTown::instance();
    MapObject* object = stage ? stage->addMapObject(false, record, engine::Vec2(), nullptr, 0, false) : nullptr;
    if (!object) {
        GAME_FAILED_CHECK("mapObject is NULL.");
        return;
    }
    object->deserialize(element);
    // A record the object refused (no client action id) must not leave an unplaced object on the map.
    if (object->getClientActionId() <= 0 && !EnvMgr::instance()->isEditMode()) {
        GameLog::error("A home record without a client action id was skipped: %s", element.toStyledString().c_str());
        stage->getTownMapLayer()->removeMapObject(object);
    }
}

// What only the player's own town carries: the representative toy, sent gifts, stamps, badges and links.
void applyOwnSocialRecord(const Json::Value& record) {
    SocialMgr* social = SocialMgr::instance();
    social->setRepresentToy(SafeJson::member(record, "tb_toy_represent"));
    social->setUserSendGiftList(SafeJson::member(record, "user_send_gift_list"));
    social->addUserSendGiftList(SafeJson::member(record, "user_send_gift_guide_list"));
    social->setStampList(SafeJson::member(record, "user_stamp_list"));
    social->setGiftBadgeList(SafeJson::member(record, "user_gift_badge_list"));
    social->setNewFlag(SafeJson::getBool(record, "is_flag_friend"));
    EnvMgr* env = EnvMgr::instance();
    env->setInviteFriendURL(SafeJson::getString(record, "friend_invite_url"));
    env->setFriendCode(SafeJson::getString(record, "friend_code"));
}

// The visited player is gone: a message, whose OK or cancel goes back to the own town.
void tellVisitedUserGone() {
    EnvMgr* env = EnvMgr::instance();
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("USER_ALREADY_DELETED_TEXT"), MsgBox::TYPE_OK);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    env->setUserId(env->getLoginId());
    if (!box || !scene) {
        GameLog::error("No message box for USER_ALREADY_DELETED_TEXT; going home.");
        if (AppDelegate* app = AppDelegate::instance()) app->gotoTownStage();
        return;
    }
    scene->addChild(box, ZLayer::kTop);
    engine::CallFunc* goHome = engine::CallFunc::create([] {
        if (AppDelegate* app = AppDelegate::instance()) app->gotoTownStage();
    });
    box->setSelector(goHome, goHome);
    box->open();
}

}  // namespace

int Comm::g_toyTaskCount = 0;

bool Comm::getUserHome(long targetId, bool first) {
    if (StageTown* stage = StageTown::instance()) {
        stage->setLoadingTitle("Loading");
        stage->runAction(engine::Sequence::create(engine::DelayTime::create(1.0), engine::CallFunc::create([stage] {
            stage->setLoadingTitle(nullptr);
        })));
    }
    Json::Value target(Json::objectValue);
    target["target_id"] = static_cast<Json::Int64>(targetId);
    const Json::Value data = listOf("user_list", target);
    // The loading screen stays up until the home arrives.
    awaitAnswer(kHomeAwaited, kHomeFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), first ? CommHome::kUserHomeFirstGet : CommHome::kUserHomeGet, data,
                       true);
}

void Comm::processGetUserHome(Json::Value& data) {
    stopAwaitingAnswer(kHomeAwaited);
    GameLog::info("processGetUserHome");
    const std::string styled = data.toStyledString();
    FileMgr::saveFile("user_home.json", styled.data(), styled.size());
    // An earlier home still being placed must not put its objects onto this one.
    cancelMapBuilds();
    if (StageTown* stage = StageTown::instance()) {
        stage->clear();
        // The clearing drops every timer of the stage: the daily reset is the player's in whichever town.
        MissionMgr::instance()->armResetTimer();
    }
    const Json::Value& homes = SafeJson::member(data, "user_home_list");
    if (!homes.isArray() || homes.empty()) {
        CommResponse::restart(kHomeFailure, "user_home_list missing");
        return;
    }
    for (const Json::Value& record : homes) {
        if (refuseHome(record)) return;
        applyHomeRecord(record);
    }
    // The town shows without toys until they come.
    awaitAnswer(kToysAwaited, kToysFailure);
}

bool Comm::refuseHome(const Json::Value& record) {
    if (SafeJson::getBool(record, "result")) return false;
    EnvMgr* env = EnvMgr::instance();
    if (SafeJson::getInt64(record, "error_code") != kUserDeletedCode) {
        CommResponse::restart(kHomeFailure, SafeJson::getString(record, "error_name"));
    } else if (env->getUserId() != 0 && env->amINeighborHome()) {
        tellVisitedUserGone();
    } else {
        GamePotManager::instance()->logout();
    }
    return true;
}

void Comm::applyHomeRecord(const Json::Value& record) {
    EnvMgr* env = EnvMgr::instance();
    InventoryMgr* inventory = InventoryMgr::instance();
    const Json::Value& userInfo = SafeJson::member(record, "user_info");
    inventory->setUserStarPoint(SafeJson::getInt(record, "total_star_count"));
    env->setUserInfo(userInfo, true);
    const bool home = env->amIHome();
    if (home) inventory->clear();
    inventory->setUserInfo(userInfo);
    if (home) MailMgr::instance()->setUserInfo(userInfo, true);
    env->setUserProfile(SafeJson::member(record, "user_profile"));
    env->setToyCollectionPoint(SafeJson::getInt(record, "toy_collection_point"));
    inventory->setUserStatus(SafeJson::member(record, "user_status"));
    ToyMgr::instance()->deserializeMaxLevel(SafeJson::member(record, "tb_toy_max_level_list"));
    if (home) inventory->setUserCurrency(SafeJson::member(record, "user_currency"));

    const Json::Value localData = DataMgr::getLocalData();
    const bool useLocal = localData.isObject() && !localData.empty();
    buildMapObjects(SafeJson::member(useLocal ? localData : record, "tb_map_object_list"));
    buildMapObjects(SafeJson::member(record, "tb_static_map_object_list"));
    buildMapObjects(SafeJson::member(record, "tb_map_deco_object_list"));
    setToyLabCompositeStatus(SafeJson::member(record, "tb_toy_composite_status_list"));
    // A visited town's holdings are shown with its map; they never replace the player's own.
    inventory->setHomeHoldings(record, home);

    TutorialMgr* tutorial = TutorialMgr::instance();
    if (home) {
        tutorial->setEventRecord(TutorialMgr::TUTORIAL_STORY, SafeJson::member(record, "my_story"));
        tutorial->setEventRecord(TutorialMgr::TUTORIAL_STORY_EVENT, SafeJson::member(record, "my_story_event"));
        tutorial->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, SafeJson::member(record, "my_tutorial"));
    }
    tutorial->setOpeningCompleted(SafeJson::getBool(userInfo, "tutorial_completed"));
    if (home) applyOwnSocialRecord(record);
    // The gift toys of the town left go with it, visits from town to town included: the list stays bounded.
    ToyMgr::instance()->clearSocialData();
    setReceiveGiftLists(SafeJson::member(record, "user_receive_gift_list"),
                        SafeJson::member(record, "user_receive_gift_guide_list"));
    DataMgr::instance()->setEnergyShopUserDatas(SafeJson::member(record, "tb_user_energy_shop_list"));
}

void Comm::buildMapObjects(const Json::Value& list) {
    ++m_buildMapIndex;
    const std::string key = kBuildKeyPrefix + std::to_string(m_buildMapIndex);
    _buildKeys.push_back(key);
    struct Build {
        Json::Value list;
        Json::ArrayIndex index = 0;
    };
    auto build = std::make_shared<Build>();
    build->list = CommResponse::boundedList(list, getSettings().maxListEntries, key.c_str());
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->schedule(
        [this, build, key, director](float) {
            if (build->index < build->list.size()) {
                // A failed placement is logged and the next object follows: the load never stalls.
                placeMapObject(build->list[build->index]);
                ++build->index;
                return;
            }
            director->getScheduler()->unschedule(key, director);
            --m_buildMapIndex;
            if (m_buildMapIndex == 0) doStartScene();
        },
        director, 0.f, false, key);
}

void Comm::cancelMapBuilds() {
    engine::Director* director = engine::Director::getInstance();
    for (const std::string& key : _buildKeys) director->getScheduler()->unschedule(key, director);
    _buildKeys.clear();
    m_buildMapIndex = 0;
    stopAllActionsByTag(kToyLabWaitTag);
    stopAllActionsByTag(kGiftWaitTag);
}

void Comm::cancelHomeLoad() {
    stopAwaitingAnswers();
    cancelMapBuilds();
    engine::Director* director = engine::Director::getInstance();
    for (const std::string& key : _toyKeys) director->getScheduler()->unschedule(key, director);
    _toyKeys.clear();
    stopAllActionsByTag(kToyWaitTag);
}

bool Comm::mapObjectsStand(const char* waiter, int tag, const std::function<void()>& again) {
    if (m_buildMapIndex == 0) return true;
    GameLog::info("%s : waiting mapobject completion...", waiter);
    engine::Action* wait = runAction(engine::Sequence::create(engine::DelayTime::create(0.1), engine::CallFunc::create(again)));
    wait->setTag(tag);
    return false;
}

void Comm::setToyLabCompositeStatus(const Json::Value& list) {
    if (!mapObjectsStand("setToyLabCompositeStatus", kToyLabWaitTag, [this, list] { setToyLabCompositeStatus(list); }))
        return;
    if (!list.isArray()) return;
    for (const Json::Value& element : list) {
        ToyCrossInfo info;
        info.deserialize(element);
        StageTown* stage = StageTown::instance();
        TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
        auto* lab = map ? dynamic_cast<ToyLab*>(map->getMapObject(info.clientActionId)) : nullptr;
        if (lab) lab->setCrossInfo(info);
        else GAME_FAILED_CHECK("ToyLab object is nullptr.");
    }
}

// A gift toy stands by the toy start object: the gifts wait for the home's objects, as the toys do.
void Comm::setReceiveGiftLists(const Json::Value& gifts, const Json::Value& guideGifts) {
    if (!mapObjectsStand("setReceiveGiftLists", kGiftWaitTag,
                         [this, gifts, guideGifts] { setReceiveGiftLists(gifts, guideGifts); }))
        return;
    SocialMgr* social = SocialMgr::instance();
    social->setReceiveGiftList(gifts);
    social->addReceiveGiftList(guideGifts);
}

void Comm::doStartScene() {
    if (StageTown* stage = StageTown::instance()) stage->onGetUserHome();
}

bool Comm::tbToyAllGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommHome::kTbToyAllGet,
                       userListOf(static_cast<int64_t>(EnvMgr::instance()->getUserId())));
}

void Comm::processTbToyAllGet(Json::Value& data) {
    stopAwaitingAnswer(kToysAwaited);
    const Settings settings = getSettings();
    // The toys of every kept entry join one load: one answer ends in one set of follow-up requests.
    Json::Value toys(Json::arrayValue);
    std::size_t offered = 0;
    bool anyEntry = false;
    const bool accepted = CommResponse::walkBounded(
        CommResponse::Shape::STANDARD, kToysFailure, data, settings.maxAnswerElements, "processTbToyAllGet",
        [&](Json::Value& entry) {
            anyEntry = true;
            Json::Value* list = entry.isObject() ? &entry["toy_list"] : nullptr;
            if (!list || !list->isArray()) return;
            offered += list->size();
            for (Json::ArrayIndex i = 0; i < list->size() && toys.size() < settings.maxListEntries; ++i) {
                toys.append(std::move((*list)[i]));
            }
        });
    if (!accepted || !anyEntry) return;
    if (offered > toys.size()) {
        GameLog::error("processTbToyAllGet: %zu of its %zu toys dropped.", offered - toys.size(), offered);
    }
    addToysPerTick(std::make_shared<const Json::Value>(std::move(toys)));
}

void Comm::addToysPerTick(std::shared_ptr<const Json::Value> toys) {
    // A toy is put into the building that holds it, so every map object must stand first.
    if (!mapObjectsStand("processTbToyAllGet", kToyWaitTag, [this, toys] { addToysPerTick(toys); })) return;
    ++g_toyTaskCount;
    const std::string key = kToyKeyPrefix + std::to_string(g_toyTaskCount);
    _toyKeys.push_back(key);
    auto next = std::make_shared<Json::ArrayIndex>(0);
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->schedule(
        [this, toys, next, key, director](float) {
            if (m_buildMapIndex != 0) GAME_FAILED_CHECK("processTbToyAllGet m_buildMapIndex != 0");
            if (*next < toys->size()) {
                // A toy without a table record is skipped: the next one follows.
                Toy* toy = addOrUpdateToy((*toys)[*next]);
                if (toy && toy->getSlot() >= 0) ToyMgr::instance()->setReserveSlot(toy->getSlot());
                ++*next;
                return;
            }
            director->getScheduler()->unschedule(key, director);
            _toyKeys.erase(std::remove(_toyKeys.begin(), _toyKeys.end(), key), _toyKeys.end());
            finishToyLoad();
        },
        director, 0.f, false, key);
}

void Comm::finishToyLoad() {
    tbToyCollectionPointAllGet();
    if (StageTown* stage = StageTown::instance()) {
        stage->refreshToyLab();
        // the HUD's toy count shows the home's toys once they are in
        if (StageTownMoneyHud* hud = stage->getMoneyHud()) hud->refreshToyCount();
    }
    TDManager* analytics = TDManager::instance();
    analytics->setSuperProperties(kAllAnalyticsProperties);
    analytics->userDataSet(kAllAnalyticsProperties);
    EnvMgr* env = EnvMgr::instance();
    if (!env->isFirstGettingHome()) return;
    // The town snapshot goes once per run of the game, with the first complete home.
    analytics->userDataSetOnLogIn();
    env->setFirstGettingHome(false);
}

const CommFeatureTable& CommHome::table() {
    static const CommFeatureTable kTable{
        {
            {kUserHomeGet, &Comm::processGetUserHome},
            {kUserHomeFirstGet, &Comm::processGetUserHome},
            {kTbToyAllGet, &Comm::processTbToyAllGet},
        },
        {},
    };
    return kTable;
}
