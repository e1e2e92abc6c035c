#pragma once
// Screens for the layer and popup tests: popups and layers read from their layout files through the
// game's loader library, as createByCCB does, with counters on what reaches them.
#include <string>

#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerEventMgr.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerMgr.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderLibrary.h"

// What a probe's board handlers answer and what reached them.
struct BoardProbe {
    bool beganAnswer = true;
    bool movedAnswer = true;
    int began = 0;
    int moved = 0;
    int ended = 0;
    int cancelled = 0;
    int refreshed = 0;
    bool closeOnEnded = false;
    bool closeOnRefresh = false;
};

// Global (not in a namespace): the popup's class name is its plain type name.
class ProbePopup : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(ProbePopup)
    BoardProbe probe;

    bool quonTouchBegan(engine::Touch*) override {
        ++probe.began;
        return probe.beganAnswer;
    }
    bool quonTouchMoved(engine::Touch*) override {
        ++probe.moved;
        return probe.movedAnswer;
    }
    bool quonTouchEnded(engine::Touch*) override {
        ++probe.ended;
        if (probe.closeOnEnded) close();
        return true;
    }
    bool quonTouchCancelled(engine::Touch*) override {
        ++probe.cancelled;
        return true;
    }
    void refresh() override {
        ++probe.refreshed;
        if (probe.closeOnRefresh) close();
    }

protected:
    ProbePopup() = default;
};

// A popup that must not close on a background tap.
class StayingPopup : public ProbePopup {
public:
    ENGINE_CREATE_FUNC(StayingPopup)

protected:
    StayingPopup() { setCloseOnBackground(false); }
};

template <class Screen>
using ProbeLoader = LayoutLoader<Screen, UILayerLoader>;

// The layout of a popup of `className`: a full-screen root, a 200x100 board at the centre of the
// 568x320 design (84..284 wide of it: x 184..384, y 110..210) and the children given.
inline std::string popupLayout(const std::string& className, const std::string& extraChildren = "",
                               const std::string& classId = "") {
    const std::string custom =
        classId.empty() ? "" : R"(, "custom": [{"name": "class_id", "type": "string", "value": ")" + classId + R"("}])";
    return R"({"layout": 1, "root": {"kind": "Layer", "class": ")" + className + "\"" + custom +
           R"(, "children": [
                {"kind": "Scale9Sprite", "member": "board", "position": [284, 160], "size": [200, 100]})" +
           extraChildren + R"(]},
            "timelines": [{"name": "open", "duration": 0.25}]})";
}

class UILayerFixture : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }
    // Popups log their exit to the screen log; they leave before the reset, which ends the screen log.
    void TearDown() override {
        if (engine::Scene* running = scene()) running->removeAllChildren();
        GameTest::TearDown();
    }

    // As a screen's createByCCB: the game's library with the screen's loader, the layout read, the root
    // cast and given the reader's animation manager; null when the root is of another class.
    template <class Screen>
    static Screen* createByCCB(const std::string& className, const std::string& fileName) {
        return LayoutFile::read<Screen>(fileName.c_str(), {{className.c_str(), ProbeLoader<Screen>::loader()}});
    }

    // A probe popup from its own layout file, added to the scene; null when it cannot be read.
    template <class Popup = ProbePopup>
    Popup* addPopup(const std::string& fileName, const std::string& extraChildren = "",
                    const std::string& className = "ProbePopup") {
        testkit::addLayoutFile(fileName, popupLayout(className, extraChildren));
        Popup* popup = createByCCB<Popup>(className, fileName);
        if (popup) scene()->addChild(popup);
        return popup;
    }
};
