// The sale confirmation popup: what it shows for a building and for a toy, and that confirm runs the
// opener's sale while the popup still stands, then sounds and closes, while cancel only closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/CurrencyType.h"
#include "Data/Price.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "UI/IndicatorNode.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyBuilding/ToyBuildingFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace toy_building_test {
namespace {

// These tests open the sale popup on a fixture stage, give it a building, a toy or an action, and
// read back what its named nodes show. opened() adds the popup to the stage and opens it, member()
// and text() reach the layout's nodes by name, and running() tells which timeline plays. press()
// goes through the button itself, while some cases call onBuy() or onCancel() directly. For the
// closing order, onStage() and sounds() are read both inside the sale action and after the tap.
// The audio log belongs to a singleton, so it has to be cleared before sounds are counted.
class ToyBuildingSalePopupTest : public ToyBuildingFixture {
protected:
    // Created, added to the stage at the popup layer and opened, as the openers do.
    ToyBuildingSalePopup* opened() {
        // The result is null when the layout lacks the members the popup binds, so callers assert
        // on it before use.
        ToyBuildingSalePopup* popup = ToyBuildingSalePopup::createByCCB();
        if (!popup) return nullptr;
        stage->addChild(popup, ZLayer::kPopup);
        popup->open();
        return popup;
    }
    static engine::Node* member(ToyBuildingSalePopup* popup, const char* name) { return popup->getHeldMember(name); }
    static std::string text(ToyBuildingSalePopup* popup, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(member(popup, name));
        return label ? label->getString() : "<none>";
    }
    // No animation manager and no running timeline both give an empty string, so no std::string is
    // built from a null pointer.
    static std::string running(ToyBuildingSalePopup* popup) {
        const char* name = popup->getAnimationManager() ? popup->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // A real tap on the button, then the frames its press takes.
    void press(ToyBuildingSalePopup* popup, const char* button) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(member(popup, button));
        // A fatal assertion returns from press() only; the calling test goes on to its own checks.
        ASSERT_NE(item, nullptr) << button;
        testkit::tap(item);
        step(2);
    }
    // Compares addresses without touching the popup itself.
    bool onStage(ToyBuildingSalePopup* popup) const {
        for (engine::Node* child : stage->getChildren())
            if (child == popup) return true;
        return false;
    }
    // The sale sounds played (the button's own press sound left out).
    static std::vector<std::string> sounds() {
        std::vector<std::string> sales;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            if (call.find("build_sell.mp3") != std::string::npos) sales.push_back(call);
        return sales;
    }
    static TbObject* showcaseRecord() { return DataMgr::instance()->getTbObject(kShowcaseId); }
};

TEST_F(ToyBuildingSalePopupTest, TheLayoutBindsEveryMemberOfThePopup) {
    ToyBuildingSalePopup* popup = opened();
    ASSERT_NE(popup, nullptr);
    for (const char* name : {"icon_building", "node_toy", "price_icon", "price", "name", "title", "buy_indicator",
                             "buy_btn", "cancel_btn", "tx_caution"})
        EXPECT_NE(member(popup, name), nullptr) << name;
    // The indicator has to be of its own class; the null check above would pass with any kind of
    // node.
    EXPECT_NE(dynamic_cast<IndicatorNode*>(member(popup, "buy_indicator")), nullptr);
    EXPECT_NE(popup->getAnimationManager(), nullptr);

    // Puts a bare layer under the popup's layout name. With none of the names to bind, creation
    // has to fail as a whole and not hand out a half-bound popup.
    testkit::addLayoutFile(ToyBuildingSalePopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(ToyBuildingSalePopup::createByCCB(), nullptr);
}

TEST_F(ToyBuildingSalePopupTest, ABuildingShowsItsFirstCoinEntryWithSeparatorsAndTheQuestionWithThePlainNumber) {
    struct Case {
        const char* what;
        std::vector<Price> prices;
        // When false, both price nodes are hidden and the texts are the "0" and "" that an
        // untouched popup has.
        bool priced;
        const char* price;
        const char* title;
    };
    // In the first case the gem entry is passed over, 12500 is taken and the later coin entry of 7
    // is ignored. In the second, the entry led by 2 shares the coin's id but does not count, so 40
    // is shown and not 300.
    const Case cases[] = {
        {"a gem entry before the coin entry", {{1, CURRENCY_GEM, 9}, {1, CURRENCY_COIN, 12500}, {1, CURRENCY_COIN, 7}},
         true, "12,500", "Sell for 12500 coins?"},
        {"an item, not a currency, of the coin's id", {{2, CURRENCY_COIN, 300}, {1, CURRENCY_COIN, 40}}, true, "40",
         "Sell for 40 coins?"},
        {"no coin entry", {{1, CURRENCY_GEM, 9}}, false, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is loaded anew in each round so that the prices start empty; if the 12500 of
        // the first round stayed, it would be found first in the later ones.
        DataMgr::instance()->setTbObject(testkit::json(R"([{"object_id": 11, "object_type": "SHOWCASE",
            "object_resource_code": "test_showcase"}])"));
        for (const Price& price : c.prices) showcaseRecord()->addSellPrice(price);
        TestShowcase* building = showcase(2, 900);
        ToyBuildingSalePopup* popup = opened();
        ASSERT_NE(popup, nullptr);
        popup->setBuilding(building);
        EXPECT_EQ(popup->getBuilding(), building);
        EXPECT_EQ(text(popup, "name"), showcaseRecord()->getName());
        EXPECT_EQ(member(popup, "price")->isVisible(), c.priced);
        EXPECT_EQ(member(popup, "price_icon")->isVisible(), c.priced);
        EXPECT_EQ(text(popup, "price"), c.price);
        EXPECT_EQ(text(popup, "title"), c.title);
        EXPECT_EQ(running(popup), "open");
        // The popup and the building both go before the next round, which makes another building
        // with the same id 900.
        popup->onCancel(nullptr);
        building->removeFromParent();
    }
}

TEST_F(ToyBuildingSalePopupTest, NothingToShowLeavesTheLayoutAsItIs) {
    ToyBuildingSalePopup* popup = opened();
    ASSERT_NE(popup, nullptr);
    // A building without a record counts as nothing to show, just like a null one. It has no
    // parent, so the RefPtr keeps it alive.
    engine::RefPtr<TestShowcase> unrecorded(testkit::makeKind<TestShowcase>(nullptr));
    popup->setBuilding(nullptr);
    popup->setBuilding(unrecorded.get());
    popup->setToy(nullptr, 3);
    EXPECT_EQ(popup->getBuilding(), nullptr);
    EXPECT_EQ(popup->getToy(), nullptr);
    EXPECT_EQ(text(popup, "price"), "0");
    EXPECT_EQ(text(popup, "title"), "");
    EXPECT_TRUE(member(popup, "node_toy")->getChildren().empty());
    // open() alone starts no timeline; one runs only after a setter has been given something to
    // show.
    EXPECT_EQ(running(popup), "");
}

TEST_F(ToyBuildingSalePopupTest, AToyShowsItsCoinPriceAndItsFigureAtTheLevelGiven) {
    struct Case {
        const char* what;
        int toyId;
        int level;
        const char* price;
        const char* title;
        bool figure;
    };
    // The same toy costs 12500 at level 1 and at level 6: the level changes the figure, not the
    // price. When the figure does not load, the name, price and question are still filled in.
    const Case cases[] = {
        {"from a factory slot", kToyId, 1, "12,500", "Sell the toy for 12500 coins?", true},
        {"from the detail popup", kToyId, 6, "12,500", "Sell the toy for 12500 coins?", true},
        {"a figure that does not load", kOtherToyId, 2, "40", "Sell the toy for 40 coins?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TbToy* record = DataMgr::instance()->getTbToy(c.toyId);
        ASSERT_NE(record, nullptr);
        ToyBuildingSalePopup* popup = opened();
        ASSERT_NE(popup, nullptr);
        popup->setToy(record, c.level);
        EXPECT_EQ(popup->getToy(), record);
        EXPECT_EQ(text(popup, "name"), record->getName());
        EXPECT_EQ(text(popup, "price"), c.price);
        EXPECT_EQ(text(popup, "title"), c.title);
        // The name node_toy is used twice: for the timeline a toy plays and for the node that
        // holds its figure.
        EXPECT_EQ(running(popup), "node_toy");
        // This is a reference into the popup's node, so it is read before onCancel() closes the
        // popup.
        const std::vector<engine::Node*>& figures = member(popup, "node_toy")->getChildren();
        // Fatal, because front() below needs a figure in the list.
        ASSERT_EQ(figures.size(), c.figure ? 1u : 0u);
        if (c.figure) {
            auto* figure = dynamic_cast<Toy*>(figures.front());
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->getLevel(), c.level);
            EXPECT_EQ(figure->getPosition(), engine::Vec2::ZERO);
        }
        popup->onCancel(nullptr);
    }
}

TEST_F(ToyBuildingSalePopupTest, ConfirmRunsTheSaleWhileThePopupStandsThenSoundsAndClosesCancelOnlyCloses) {
    struct Case {
        const char* what;
        const char* button;
        bool withAction;
        int runs;
        bool sound;
    };
    const Case cases[] = {
        {"confirm", "buy_btn", true, 1, true},
        {"confirm without an action", "buy_btn", false, 0, true},
        {"cancel", "cancel_btn", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToyBuildingSalePopup* popup = opened();
        ASSERT_NE(popup, nullptr);
        int runs = 0;
        // Recorded inside the action, since after the tap the popup has left the stage and the
        // sound has been logged.
        bool stoodDuringSale = false;
        if (c.withAction) {
            // The action captures this round's locals by reference, so it must run within the
            // round; press() steps the frames for that.
            popup->setSelector(engine::CallFunc::create([&] {
                ++runs;
                stoodDuringSale = onStage(popup) && sounds().empty();
            }));
        }
        // Without this, a sound from an earlier round would be counted again and would also make
        // stoodDuringSale false.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        // Closing takes the popup off the stage. The extra reference keeps it alive, so the
        // address compared afterwards still belongs to it.
        const engine::RefPtr<ToyBuildingSalePopup> held(popup);
        press(popup, c.button);
        EXPECT_EQ(runs, c.runs);
        if (c.runs > 0) {
            EXPECT_TRUE(stoodDuringSale) << "the sale runs first, before the sound and the close";
        }
        EXPECT_FALSE(onStage(popup));
        // Confirming with no action set still sounds and closes.
        ASSERT_EQ(sounds().size(), c.sound ? 1u : 0u);
        if (c.sound) {
            // Only the start of the line is compared, because what follows the arrow is the result
            // of the call.
            EXPECT_EQ(sounds()[0].rfind("playEffect(build_sell.mp3) -> ", 0), 0u) << sounds()[0];
        }
    }
}

TEST_F(ToyBuildingSalePopupTest, ANewActionReplacesTheOldAndNullClearsIt) {
    ToyBuildingSalePopup* popup = opened();
    ASSERT_NE(popup, nullptr);
    int first = 0;
    int second = 0;
    popup->setSelector(engine::CallFunc::create([&first] { ++first; }));
    popup->setSelector(engine::CallFunc::create([&second] { ++second; }));
    // Keeps the first popup alive while onBuy() closes it.
    const engine::RefPtr<ToyBuildingSalePopup> held(popup);
    popup->onBuy(nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    ToyBuildingSalePopup* cleared = opened();
    ASSERT_NE(cleared, nullptr);
    cleared->setSelector(engine::CallFunc::create([&second] { ++second; }));
    cleared->setSelector(nullptr);
    cleared->onBuy(nullptr);
    // Both popups share this counter: it stands at 1 from the first one, and an action that was
    // not cleared would make it 2.
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace toy_building_test
