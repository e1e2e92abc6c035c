#pragma once
// The collection book through the real dispatcher and the development server: a logged-in own town with
// the toy table of the base info and the collection data manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hud/StageTownHud.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "UI/LayersAndTags.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/Hud/DrawnNode.h"
#include "tests/support/MissionProgress.h"

namespace toy_collection_test {

using Books = ToyCollectionDataManager;
constexpr long kNeighbour = 2002;

class BooksServerTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        DataMgr::instance()->setTbToy(packagedContent()["toy_list"]);
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        Singleton<ToyCollectionDataManager>::construct<ToyCollectionDataManager>();
        books = Books::instance();
        testkit::watchMission(MissionInfo::COMPLETE_SETBOOK_ID, "1");
        testkit::watchMission(MissionInfo::COMPLETE_SETBOOK_ID, "2");
    }
    void TearDown() override {
        Singleton<ToyCollectionDataManager>::destruct();
        CommFixture::TearDown();
    }

    bool badgeShown() const { return hud_test::drawnUnder(stage->getHud(), "collect_new"); }
    static int setMission(int setId) { return testkit::missionProgress(MissionInfo::COMPLETE_SETBOOK_ID, std::to_string(setId)); }

    // The posts of one action, in order.
    std::vector<Json::Value> posted(const std::string& name) const {
        std::vector<Json::Value> actions;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& action : body["actions"]) {
                if (action["name"].asString() == name) actions.push_back(action);
            }
        }
        return actions;
    }

    // Handles answers until the handler of that action has logged its data.
    void handled(const char* handler) {
        const std::string line = std::string(handler) + " : ";
        ASSERT_TRUE(tickUntil([&] { return logged(line); })) << handler;
    }

    void loadBooks() {
        engine::engineLog().clear();
        books->reqGetInfo();
        handled("processTbToyCollectionGet");
    }

    // Added to the stage as the HUD adds it, on the tab, and opened.
    ToyCollectionUI* openScreen(ToyCollectionUI::TabMenu tab = ToyCollectionUI::TAB_TOY_BOOK) {
        ToyCollectionUI* screen = ToyCollectionUI::createByCCB();
        if (!screen) return nullptr;
        stage->addChild(screen, ZLayer::kShopScreen);
        screen->setTag(StageTag::kToyCollection);
        screen->setTab(tab);
        screen->open();
        return screen;
    }

    comm_test::CountingStage* stage = nullptr;
    Books* books = nullptr;
};

}  // namespace toy_collection_test
