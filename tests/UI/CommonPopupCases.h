#pragma once
// Every common popup of the game as one table: how it is opened and filled from the packaged server
// records (content/server/base_info.json and lang_info.json), and the texts and pictures it then shows.
// The content suite opens each over a bare scene; the town suite opens each over the logged-in town,
// through the stage's opener where the stage has one.
#include <json/value.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BonusPopup.h"
#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbItem.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Town/StageTown.h"
#include "Toy/ToyMgr.h"
#include "UI/CommonAlertObjectPopup.h"
#include "UI/CommonDecoAttributePopup.h"
#include "UI/CommonFacilityInfoPopup.h"
#include "UI/CommonFinishPopup.h"
#include "UI/CommonGuidePopup.h"
#include "UI/CommonItemInfoPopup.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/ShopShowcaseInfoPopup.h"
#include "engine/platform/FileUtils.h"
#include "tests/UI/InfoPopupRecords.h"
#include "tests/support/NodeReads.h"

namespace common_popup_test {

using Shown = std::vector<std::pair<const char*, std::string>>;

struct PopupCase {
    const char* popup;   // the class
    const char* setter;  // how it is filled, from which record
    // Makes, fills and opens the popup under `parent`; over a town `stage` is set and its opener is used
    // where it has one. The popup, or null when it could not be made.
    std::function<UILayer*(engine::Node* parent, StageTown* stage)> open;
    Shown texts;     // label name, text
    Shown pictures;  // sprite name, image file
    std::vector<const char*> visible;  // parts that must be drawn
    // The button that closes it (null: none checked).
    const char* closeButton = nullptr;
    // Its layout file and createByCCB, which makes nothing, with a failed check, from another class's
    // layout (null: not checked).
    const char* layoutFile = nullptr;
    std::function<UILayer*()> createByCCB = nullptr;
};

// The tables of the packaged server records the popups and the town's plots read, as the static-data
// download hands them over.
inline void loadPackagedRecords() {
    auto* files = engine::FileUtils::getInstance();
    Json::Value base;
    Json::Value lang;
    SafeJson::parse(files->getStringFromFile("server/base_info.json"), base);
    SafeJson::parse(files->getStringFromFile("server/lang_info_en.json"), lang);
    DataMgr* data = DataMgr::instance();
    data->setTbObject(SafeJson::member(base, "tb_object"));
    data->setTbObjectUpgrade(SafeJson::member(base, "tb_object_upgrade_list"));
    data->setTbObjectBalance(SafeJson::member(base, "tb_object_balance_list"));
    data->setTbObjectLimitCount(SafeJson::member(base, "tb_object_count_list"));
    data->setTbShowcase(SafeJson::member(base, "tb_object_showcase_allow_list"));
    data->setTbItem(SafeJson::member(base, "tb_base_item"));
    data->setTbToy(SafeJson::member(base, "toy_list"));
    data->loadFactor(SafeJson::member(base, "factor_list"));
    data->loadJsonFactor(SafeJson::member(base, "json_factor_list"));
    data->setLevels(SafeJson::member(base, "exp"));
    data->setMapExpandPriceList(SafeJson::member(base, "tb_object_price_expand_list"));
    STR::setLangInfo(lang);
}

// A popup made under the parent, or through the stage's info-popup opener (which adds it under the
// info-popup tag) when there is a stage.
template <class Popup>
UILayer* infoPopup(engine::Node* parent, StageTown* stage, const std::function<void(StageTown*)>& opener,
                   const std::function<void(Popup*)>& fill) {
    if (stage) {
        opener(stage);
        return dynamic_cast<Popup*>(stage->getChildByTag(StageTag::kInfoPopup));
    }
    Popup* popup = Popup::createByCCB();
    if (!popup) return nullptr;
    fill(popup);
    parent->addChild(popup);
    popup->open();
    return popup;
}

template <class Popup>
UILayer* plainPopup(engine::Node* parent, Popup* popup) {
    if (!popup) return nullptr;
    parent->addChild(popup, ZLayer::kPopup);
    popup->open();
    return popup;
}

constexpr int kBearShowcase = 1001;
constexpr int kToyFactory = 2001;
constexpr int kShovel = 7101;
constexpr int kBearToyBall = 501;

inline TbObject* object(int id) { return DataMgr::instance()->getTbObject(id); }
inline TbItem* item(int id) { return const_cast<TbItem*>(DataMgr::instance()->getTbItem(id)); }

inline Reward coins(int32_t amount) {
    Reward reward;
    reward.type = "CURRENCY";
    reward.id = 2;
    reward.value = amount;
    return reward;
}

// Every common popup, filled from the packaged records (loadPackagedRecords first).
inline std::vector<PopupCase> popupCases() {
    return {
        {"ShopShowcaseInfoPopup", "setObject(bear showcase 1001, level 2, picture level 2)",
         [](engine::Node* parent, StageTown* stage) {
             return infoPopup<ShopShowcaseInfoPopup>(
                 parent, stage, [](StageTown* s) { s->openShopShowcaseInfoPopup(object(kBearShowcase), 2, 2); },
                 [](ShopShowcaseInfoPopup* p) { p->setObject(object(kBearShowcase), 2, 2); });
         },
         {{"lbl_name", "Bear showcase"},
          {"lbl_level", "Lv.2"},
          {"lbl_explain", "Bears love to stand in it."},
          {"lbl_coinCapacity", "900"},
          {"lbl_slotCnt", "3"}},
         {{"sp_item", "showcase_bear_02_icon.png"}, {"sp_color", "mark_red_icon.png"}},
         {},
         "btn_close",
         ShopShowcaseInfoPopup::kLayoutFile,
         [] { return ShopShowcaseInfoPopup::createByCCB(); }},
        {"CommonFacilityInfoPopup", "setObject(wooden toy factory 2001, picture level 1)",
         [](engine::Node* parent, StageTown* stage) {
             return infoPopup<CommonFacilityInfoPopup>(
                 parent, stage, [](StageTown* s) { s->openCommonFacilityInfoPopup(object(kToyFactory), 1); },
                 [](CommonFacilityInfoPopup* p) { p->setObject(object(kToyFactory), 1); });
         },
         {{"lbl_name", "Wooden toy factory"},
          {"lbl_explain", "Makes toy balls for your town."}},
         {{"sp_item", "factory_wood_icon.png"}},
         {},
         "btn_close",
         CommonFacilityInfoPopup::kLayoutFile,
         [] { return CommonFacilityInfoPopup::createByCCB(); }},
        {"CommonItemInfoPopup", "setItem(shovel 7101)",
         [](engine::Node* parent, StageTown* stage) {
             return infoPopup<CommonItemInfoPopup>(
                 parent, stage, [](StageTown* s) { s->openCommonItemInfoPopup(item(kShovel)); },
                 [](CommonItemInfoPopup* p) { p->setItem(item(kShovel)); });
         },
         {{"lbl_name", "Shovel"}, {"lbl_explain", "Clears a patch of land."}},
         {{"sp_item", "common_icon_map_expand.png"}},
         {},
         "btn_close",
         CommonItemInfoPopup::kLayoutFile,
         [] { return CommonItemInfoPopup::createByCCB(); }},
        {"CommonToyballInfoPopup", "setInfo(bear toy ball 501 of the bear 11, storage), points earned to level 3",
         [](engine::Node* parent, StageTown* stage) {
             ToyMgr::instance()->updateEarnedCollectedPointLevel(11, 3);
             return infoPopup<CommonToyballInfoPopup>(
                 parent, stage,
                 [](StageTown* s) { s->openCommonToyballInfoPopup(item(kBearToyBall), CommonToyballInfoPopup::STORAGE); },
                 [](CommonToyballInfoPopup* p) { p->setInfo(item(kBearToyBall), CommonToyballInfoPopup::STORAGE); });
         },
         {{"lbl_name", "Bear"},
          {"lbl_explain_storage", "A sturdy bear who guards the toy box."},
          {"lbl_time", "5m"},
          {"lbl_coin", "10"},  // (red 3 + blue 4) x 15 x 0.1 an hour
          {"lbl_level", "Lv.3"},
          {"lbl_point", "60"}},  // grade A rows of levels 1 to 3: 10 + 20 + 30
         {{"sp_toyball", "bear_toyball_icon.png"},
          {"sp_grade", "common_toy_rank_a.png"},
          {"sp_toyballColor_1", "mark_red_icon.png"},
          {"sp_toyballColor_2", "mark_blue_icon.png"}},
         {"sp_toyballColor_1", "sp_toyballColor_2"},
         nullptr,
         CommonToyballInfoPopup::kLayoutFile,
         [] { return CommonToyballInfoPopup::createByCCB(); }},
        {"CommonToyballAttributePopup", "createByCCB, by colour",
         [](engine::Node* parent, StageTown*) { return plainPopup(parent, CommonToyballAttributePopup::createByCCB()); },
         {},
         {},
         {"btn_red", "btn_violet", "btn_all"}},
        {"CommonDecoAttributePopup", "createByCCB, by decoration kind",
         [](engine::Node* parent, StageTown*) { return plainPopup(parent, CommonDecoAttributePopup::createByCCB()); },
         {{"lbl_deco_all", "All"},
          {"lbl_deco", "Decorations"},
          {"lbl_road_and_fence", "Roads & fences"},
          {"lbl_nature", "Nature"}},
         {},
         {}},
        {"CommonGuidePopup", "createByCCB(\"toy_box_popup_info.ccbi\")",
         [](engine::Node* parent, StageTown*) {
             return plainPopup(parent, CommonGuidePopup::createByCCB("toy_box_popup_info.ccbi"));
         },
         {},
         {},
         {"page_01", "btn_ok"}},
        {"BonusPopup", "setBonus(500 coins, \"A gift for you\")",
         [](engine::Node* parent, StageTown*) {
             BonusPopup* popup = BonusPopup::createByCCB();
             if (popup) {
                 const Reward reward = coins(500);
                 popup->setBonus(&reward, nullptr, "A gift for you");
             }
             return plainPopup(parent, popup);
         },
         {{"price", "500"}, {"desc", "A gift for you"}, {"lbl_btn", "OK"}},
         {},
         {}},
        {"CommonFinishPopup", "start(general timer of 100 s, 50 s to go, 10 gems)",
         [](engine::Node* parent, StageTown*) -> UILayer* {
             CommonFinishPopup* popup = CommonFinishPopup::createByCCB();
             if (!popup) return nullptr;
             parent->addChild(popup, ZLayer::kPopup, StageTag::kCommonFinish);
             popup->start(CommonFinishPopup::GENERAL, 100, EnvMgr::instance()->getCurrentTime() + 50, 10,
                          "candy_icon.png", nullptr, false);
             return popup;
         },
         {{"price", "5"}},
         {{"icon", "candy_icon.png"}, {"icon1", "candy_icon.png"}},
         {}},
        {"CommonAlertObjectPopup", "showAlertObject(toy factory, \"No slot\", \"Every factory is busy\", move)",
         [](engine::Node* parent, StageTown* stage) -> UILayer* {
             if (stage) {
                 stage->showAlertObject(2, "No slot", "Every factory is busy", COLOR_ALL, true, nullptr, nullptr);
                 return testkit::firstChildOf<CommonAlertObjectPopup>(stage);
             }
             CommonAlertObjectPopup* alert =
                 CommonAlertObjectPopup::createWithFormat(2, "No slot", "Every factory is busy", COLOR_ALL);
             if (alert) alert->setMove(true);
             return plainPopup(parent, alert);
         },
         {{"lbl_title", "No slot"}, {"lbl_msg", "Every factory is busy"}},
         {{"sp_object", "factory_wood_icon.png"}},
         {"btn_move", "btn_cancel"}},
        {"CommonToySelectPopup", "setBuilding(none)",
         [](engine::Node* parent, StageTown*) -> UILayer* {
             CommonToySelectPopup* popup = CommonToySelectPopup::createByCCB();
             if (!popup) return nullptr;
             CommonToySelectPopup::setBuilding(nullptr);
             parent->addChild(popup, ZLayer::kPopup, StageTag::kCommonToySelect);
             popup->open();
             return popup;
         },
         {{"lbl_title", "Choose a toy"}, {"tx_align_type", "Level"}},
         {},
         {}},
    };
}

// Whether the part and every parent up to the popup are visible.
inline bool drawn(engine::Node* popup, const char* name) {
    engine::Node* node = CommonUtil::findNodeByNameRecursive(popup, name);
    for (; node && node != popup; node = node->getParent())
        if (!node->isVisible()) return false;
    return node == popup;
}

// Checks the texts, pictures and visible parts the case gives.
inline void expectShown(engine::Node* popup, const PopupCase& c) {
    for (const auto& [label, text] : c.texts) EXPECT_EQ(info_popup_test::text(popup, label), text) << label;
    for (const auto& [sprite, file] : c.pictures) EXPECT_TRUE(info_popup_test::shows(popup, sprite, file)) << sprite;
    for (const char* part : c.visible) EXPECT_TRUE(drawn(popup, part)) << part;
}

}  // namespace common_popup_test
