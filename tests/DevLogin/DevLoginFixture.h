#pragma once
// The developer login screen opened on a town stage on the packaged layouts, over the loopback
// development server: its rows, their login buttons, the pattern lock they open and its dots, reached as
// a developer reaches them, by real touches.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <sys/types.h>

#include <string>
#include <vector>

#include "DevLogin/LoginCell.h"
#include "DevLogin/LoginLayer.h"
#include "DevLogin/PasswordUI.h"
#include "DevLogin/QuonTableView.h"
#include "Frame/FileMgr.h"
#include "Util/CommonUtil.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {

class DevLoginFixture : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = makeStage();
        screen = openScreen();
    }

    LoginLayer* openScreen() {
        stage->openLoginUI();
        step();
        return dynamic_cast<LoginLayer*>(stage->getLoginUI());
    }

    // The shown row of that list index; null when it is not shown.
    LoginCell* row(ssize_t index) const {
        if (!screen || !screen->getTableView()) return nullptr;
        for (engine::TableViewCell* cell : screen->getTableView()->getUsedCell()) {
            if (cell->getIdx() == index) return dynamic_cast<LoginCell*>(cell->getChildByTag(LoginLayer::kRowTag));
        }
        return nullptr;
    }

    void tapRowLogin(ssize_t index) {
        LoginCell* cell = row(index);
        ASSERT_NE(cell, nullptr) << "row " << index << " is not shown";
        testkit::tap(CommonUtil::getChildByName<engine::Node>(cell, "btn_login"));
        step();
    }

    PasswordUI* lock() const { return testkit::onlyChildOf<PasswordUI>(stage); }

    // The world centre of dot 1 to 9 of the lock.
    engine::Vec2 dotCentre(int number) const {
        engine::Node* dot = CommonUtil::getChildByName<engine::Node>(lock(), "password_" + std::to_string(number));
        if (!dot) return engine::Vec2();
        const engine::Size& size = dot->getContentSize();
        return dot->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }

    // One finger down on the first point, sliding through the others; lifted unless kept down.
    void stroke(const std::vector<engine::Vec2>& points, bool lift = true) {
        if (points.empty()) return;
        testkit::touchDown(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) testkit::touchMove(0, points[i]);
        if (lift) testkit::touchUp(0);
        step();
    }
    std::vector<engine::Vec2> through(const std::vector<int>& dots) const {
        std::vector<engine::Vec2> points;
        for (int number : dots) points.push_back(dotCentre(number));
        return points;
    }

    static void storeLastLogin(const std::string& text) {
        FileMgr::saveFile(LoginLayer::kLastLoginFile, text.data(), text.size());
    }
    static std::string stored(const char* file) {
        std::string text;
        FileMgr::loadFile(file, text);
        return text;
    }

    CountingStage* stage = nullptr;
    LoginLayer* screen = nullptr;
};

}  // namespace comm_test
#endif
