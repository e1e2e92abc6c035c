#pragma once
// The widgets' tests: the test kit's engine with the packaged layouts on the search paths, a fresh sound
// manager, pictures made in memory, and buttons read from a layout through the real layout reader.
#include <string>

#include "Frame/SoundMgr.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/JellButton.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

class WidgetFixture : public testkit::GameTest {
protected:
    static constexpr const char* kButtonPicture = "widget_button.png";  // 40 x 20 pixels: 20 x 10 points

    void SetUp() override {
        testkit::GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        spritefixtures::addPngFile(kButtonPicture, 40, 20);
    }

    // A layer holding a menu of the class ("Menu" or "BypassMenu") at the origin with one elastic button
    // named "button" at the position; `custom` is the button's custom property list.
    static engine::Node* readButtonLayout(const std::string& menuClass, const engine::Vec2& position,
                                          const std::string& custom = "[]") {
        const std::string menu = R"({"kind": "Menu", "class": ")" + menuClass + R"(", "name": "menu", "position": [0, 0])";
        const std::string button = R"({"kind": "MenuItemImage", "class": "JellButton", "name": "button", )"
                                   R"("normal": "widget_button.png", "selected": "widget_button.png", )"
                                   R"("position": [)" + std::to_string(position.x) + ", " +
                                   std::to_string(position.y) + R"(], "custom": )" + custom + "}";
        testkit::addLayoutFile("widget_buttons.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "children": [)" +
                                                          menu + R"(, "children": [)" + button + "]}]}}");
        engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
        return testkit::readLayout("widget_buttons.ccbi", library);
    }

    // The button of readButtonLayout, its layer added to `parent` (the scene when null), counting its
    // calls in `calls`.
    JellButton* addButton(const std::string& menuClass, int& calls, const engine::Vec2& position = {284.f, 160.f},
                          const std::string& custom = "[]", engine::Node* parent = nullptr) {
        engine::Node* root = readButtonLayout(menuClass, position, custom);
        if (!root) return nullptr;
        (parent ? parent : scene())->addChild(root);
        auto* button = dynamic_cast<JellButton*>(root->getChildByName("menu")->getChildByName("button"));
        if (button) button->setCallback([&calls](engine::Ref*) { ++calls; });
        return button;
    }

    // Presses of a sound (not looping) the audio engine was asked for.
    static int effectsPlayed(const std::string& file) {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog()) {
            if (call.rfind("playEffect(" + file + ")", 0) == 0) ++count;
        }
        return count;
    }
};
