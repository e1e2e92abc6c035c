#pragma once
// A town stage for the toy factory's popups: the factory's and the toys' table rows, what a popup shows
// by node name, and taps on its buttons through the real dispatcher.
#include <algorithm>
#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "UI/JellButton.h"
#include "UI/LayoutAnimated.h"
#include "UI/MsgBox.h"
#include "UI/UILayerMgr.h"
#include "UI/UILayerModal.h"
#include "Util/CommonUtil.h"
#include "engine/menu/MenuItem.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace toy_factory_test {

constexpr int kFactoryObjectId = 12;

class PopupFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(testkit::json(R"([{"object_id": 12, "object_type": "TOY_FACTORY",
                                             "object_resource_code": "test_toy_factory"}])"));
        // Grades B, A and S, one colour to three; the A toy may not be sold.
        data->setTbToy(testkit::json(R"([
            {"toy_id": 31, "grade": "B", "toy_resource_code": "bear", "color_1": "RED", "is_sellable": true},
            {"toy_id": 32, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE",
             "color_3": "GREEN", "is_sellable": false},
            {"toy_id": 33, "grade": "S", "toy_resource_code": "bear", "color_1": "BLUE", "is_sellable": true},
            {"toy_id": 34, "grade": "C", "toy_resource_code": "../bear", "is_sellable": true}])"));
        STR::setLangInfo(testkit::json(R"({"langinfo": [
            {"id": "12", "name": "Toy Works", "type": "OBJECT"},
            {"id": "31", "name": "Brown Bear", "type": "TOY_NAME"},
            {"id": "32", "name": "Golden Bear", "type": "TOY_NAME"},
            {"id": "GEM_LACK_POPUP", "name": "%d gems short.", "type": "UI"}]})"));
        data->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000})"));
        stage = townStage(false);
    }

    static const TbToy* toy(int toyId) { return DataMgr::instance()->getTbToy(toyId); }

    static std::string text(engine::Node* root, const std::string& name) { return testkit::labelText(root, name); }
    static bool visible(engine::Node* root, const std::string& name) { return testkit::shown(root, name); }
    // The one toy figure a popup holds in its "node_toy"; null without exactly one.
    static Toy* figureIn(engine::Node* popup) {
        engine::Node* holder = CommonUtil::getChildByName<engine::Node>(popup, "node_toy");
        if (!holder || holder->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<Toy*>(holder->getChildren().at(0));
    }
    // The timeline the layout class plays; empty when none.
    static std::string running(const LayoutAnimated* shown) {
        const char* name = shown->getAnimationManager() ? shown->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    static bool modal(const UILayerModal* popup) {
        const std::vector<UILayerModal*>& modals = UILayerMgr::instance()->getUiLayerModals();
        return std::find(modals.begin(), modals.end(), popup) != modals.end();
    }
    // A tap where the button stands; its callback runs on a later frame.
    void press(engine::Node* root, const std::string& name) {
        auto* button = CommonUtil::getChildByName<engine::MenuItem>(root, name);
        ASSERT_NE(button, nullptr) << name;
        testkit::tap(button);
        step(3);
    }

    // The newest message box on the stage (a shortage prompt); null without one.
    MsgBox* prompt() const { return testkit::lastChildOf<MsgBox>(stage); }

    StageTown* stage = nullptr;
};

}  // namespace toy_factory_test
