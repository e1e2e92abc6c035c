#pragma once
// A town stage with its user interface, the gacha data manager and the tables a machine's prizes name: a
// toy ball whose toy is of grade S, an expansion item, a decoration. Machines are the test's own.
#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Gacha/GachaDataManager.h"
#include "Town/StageTown.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "Util/CommonUtil.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"

namespace gacha_test {

constexpr int kRedBall = 501;   // the toy ball of toy 31, grade S, "toy_red"
constexpr int kShovel = 2001;   // the map expansion item: no toy ball
constexpr int kLamp = 4001;     // a decoration
constexpr int kPlayerLevel = 3;

// One prize of a machine's list, as the static data gives it.
struct Prize {
    std::string type;
    long long id;
    int value;
    std::string rank;
    std::string prob;
};

// A box machine priced in coins with that unlock level and badge, and those prizes.
inline std::string machine(int id, int order, int unlockLevel, const std::string& tag, int coins,
                           const std::vector<Prize>& prizes, const std::string& type = "BOX") {
    std::string list;
    int seq = 0;
    for (const Prize& prize : prizes) {
        if (!list.empty()) list += ",";
        list += "{\"order_seq\": " + std::to_string(++seq) + ", \"rare\": 1, \"prob_str\": \"" + prize.prob +
                "\", \"product\": {\"type\": \"" + prize.type + "\", \"id\": " + std::to_string(prize.id) +
                ", \"value\": " + std::to_string(prize.value) + ", \"rank\": \"" + prize.rank + "\"}}";
    }
    return "{\"gacha_id\": " + std::to_string(id) + ", \"gacha_type\": \"" + type + "\", \"order_seq\": " +
           std::to_string(order) + ", \"unlock_level\": " + std::to_string(unlockLevel) +
           ", \"reward_count\": 3, \"tag_category\": \"" + tag +
           "\", \"price\": {\"type\": \"CURRENCY\", \"id\": 2, \"value\": " + std::to_string(coins) +
           "}, \"prob_info\": {\"is_check_get\": false, \"prob_list\": [" + list + "]}}";
}

// `count` prizes: coins of rank B, each chance its number.
inline std::vector<Prize> coinPrizes(int count) {
    std::vector<Prize> prizes;
    for (int i = 0; i < count; ++i) prizes.push_back({"CURRENCY", 2, 100 + i, "B", std::to_string(i + 1)});
    return prizes;
}

class GachaScreensFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Singleton<GachaDataManager>::construct<GachaDataManager>();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(testkit::json(R"([
            {"item_id": 501, "item_code": "toyball_red", "type": "TOY_BALL"},
            {"item_id": 2001, "item_code": "expand_shovel", "type": "EXPAND"}])"));
        data->setTbToy(testkit::json(
            R"([{"toy_id": 31, "link_item_id": 501, "toy_resource_code": "toy_red", "grade": "S", "color_1": "RED"}])"));
        data->setTbObject(testkit::json(
            R"([{"object_id": 4001, "object_type": "DECORATION", "object_resource_code": "deco_lamp"}])"));
        // Pictures the content does not carry: any picture will do under their names.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string picture = files->getStringFromFile("dummy.png");
        for (const char* name : {"toy_red_lv3_icon.png", "deco_lamp_icon.png"})
            files->addOverlayFile(name, picture);
        InventoryMgr::instance()->setLevel(kPlayerLevel);
        stage = townStage(true);
    }
    void TearDown() override {
        Singleton<GachaDataManager>::destruct();
        StageFixture::TearDown();
    }

    static void offer(const std::vector<std::string>& machines) {
        std::string list;
        for (const std::string& one : machines) list += (list.empty() ? "" : ",") + one;
        DataMgr::instance()->setGachaList(testkit::json(("[" + list + "]").c_str()));
    }

    // The sprite of that name under the root shows that picture.
    static bool showsPicture(engine::Node* root, const std::string& name, const std::string& file) {
        auto* sprite = CommonUtil::getChildByName<engine::Sprite>(root, name);
        return sprite && sprite->isVisible() &&
               sprite->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }

    StageTown* stage = nullptr;
};

}  // namespace gacha_test
