/*
 * Checks the item description panel and the list of icon slots, both built from layouts. Panel
 * tests call one of the refresh methods, then read the labels by name and ask which timeline runs,
 * since the timeline decides which of the two descriptions is on show. List tests check which
 * layout members are bound to slots and what happens to a member of the wrong kind. The last test
 * gives both classes a layout that cannot produce them.
 */
#include "UI/ItemInfo.h"

#include <string>

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/android/log.h"
#include "tests/UI/WidgetFixture.h"

namespace {

class ItemInfoTest : public WidgetFixture {
protected:
    static std::string textOf(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(root->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    static std::string running(LayoutAnimated* panel) {
        // Both the manager and the sequence name may be null. The null is turned into an empty
        // string because a std::string must not be built from a null pointer.
        const char* name = panel->getAnimationManager() ? panel->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(ItemInfoTest, RefreshShowsTheDescriptionItIsGiven) {
    ItemInfo* info = ItemInfo::createByCCB();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getAnimationManager(), nullptr);
    ASSERT_NE(info->getChildByName("board"), nullptr);

    info->residentRefresh("Apple", "Grows in town");
    EXPECT_EQ(textOf(info, "name"), "Apple");
    EXPECT_EQ(textOf(info, "desc_resident"), "Grows in town");
    EXPECT_EQ(running(info), ItemInfo::kResidentDescTimeline);

    info->refresh("Pear", "Sweet");
    EXPECT_EQ(textOf(info, "name"), "Pear");
    EXPECT_EQ(textOf(info, "desc"), "Sweet");
    // The resident text is left in its label; switching the timeline is what changes the
    // description on show.
    EXPECT_EQ(textOf(info, "desc_resident"), "Grows in town");
    EXPECT_EQ(running(info), ItemInfo::kOnlyDescTimeline);

    info->refresh(nullptr, nullptr);  // no text is an empty text, not a fault
    EXPECT_EQ(textOf(info, "name"), "");
    EXPECT_EQ(textOf(info, "desc"), "");
}

TEST_F(ItemInfoTest, NumberRefreshesShowTheOrdinaryDescriptionOnly) {
    ItemInfo* info = ItemInfo::createByCCB();
    ASSERT_NE(info, nullptr);
    info->refresh("Pear", "Sweet");
    auto* time = dynamic_cast<engine::Label*>(info->getChildByName("time"));
    ASSERT_NE(time, nullptr);
    // A leftover time is planted here so that the number refresh below has something to clear.
    time->setString("3:00");

    // Puts the panel back on the resident timeline first. Without this, the check after the number
    // refresh would pass even if that call had not touched the timeline.
    info->residentRefresh("Pear", "Resident");
    info->refresh(10, 20);
    EXPECT_EQ(textOf(info, "time"), "");
    EXPECT_EQ(running(info), ItemInfo::kOnlyDescTimeline);

    info->residentRefresh("Pear", "Resident");
    info->refreshCurrency(5);
    EXPECT_EQ(running(info), ItemInfo::kOnlyDescTimeline);

    info->residentRefresh("Pear", "Resident");
    time->setString("1:00");
    // Unlike the two number refreshes above, this one reports success and leaves the panel as it
    // was: the resident timeline, the three texts and the time "1:00" all stay. "Sweet" dates from
    // the first refresh of this test, so the number refreshes did not touch the description
    // either.
    EXPECT_TRUE(info->refreshObject(7));
    EXPECT_EQ(running(info), ItemInfo::kResidentDescTimeline);
    EXPECT_EQ(textOf(info, "name"), "Pear");
    EXPECT_EQ(textOf(info, "desc"), "Sweet");
    EXPECT_EQ(textOf(info, "desc_resident"), "Resident");
    EXPECT_EQ(textOf(info, "time"), "1:00");
}

TEST_F(ItemInfoTest, ListBindsIconSlotsOneToTenOnly) {
    ItemInfoList* list = ItemInfoList::createByCCB();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->getAnimationManager(), nullptr);
    // Slots count from 1, not 0, and each must hold the member whose name ends in the same number.
    for (int slot = 1; slot <= ItemInfoList::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_NE(list->getIcon(slot), nullptr);
        EXPECT_EQ(list->getIcon(slot)->getName(), "icon" + std::to_string(slot));
    }
    EXPECT_EQ(list->getIcon(0), nullptr);
    EXPECT_EQ(list->getIcon(11), nullptr);
    // Asks by member name as well, so that a layout member just outside the range is shown not to
    // be held, rather than merely out of reach of getIcon.
    EXPECT_EQ(list->getHeldMember("icon0"), nullptr);
    EXPECT_EQ(list->getHeldMember("icon11"), nullptr);
    list->refresh({"a", "b"});
    EXPECT_NE(list->getIcon(1), nullptr);
}

TEST_F(ItemInfoTest, ListSlotOfTheWrongKindIsLoggedAndLeftEmpty) {
    // icon3 is a plain node where a sprite is wanted, while icon4 is a proper sprite. The good
    // slot shows that one bad member does not stop the binding of the others.
    testkit::addLayoutFile(ItemInfoList::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer",
        "class": "ItemInfoList", "children": [{"kind": "Node", "member": "icon3"},
        {"kind": "Sprite", "member": "icon4", "texture": "dummy.png"}]}})");
    ItemInfoList* list = ItemInfoList::createByCCB();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getIcon(3), nullptr);
    EXPECT_NE(list->getIcon(4), nullptr);
    // The expected text stops at "line:", so the check does not depend on the line number that
    // follows.
    EXPECT_TRUE(platform::androidLog().contains("Classes/UI/ItemInfo function:onAssignCCBMemberVariable line:"));
}

TEST_F(ItemInfoTest, ALayoutOfAnotherClassGivesNoPanel) {
    const struct {
        const char* file;
        const char* message;
        bool list;
    } cases[] = {
        {ItemInfo::kLayoutFile, "Assert failed: ItemInfo loading failed.", false},
        {ItemInfoList::kLayoutFile, "Assert failed: ItemInfoList loading failed.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The layout itself can be read, but its root names no class and so gives a plain layer.
        // Creation then returns null and logs the message instead of handing out an object of the
        // wrong type.
        testkit::addLayoutFile(c.file, R"({"layout": 1, "root": {"kind": "Layer"}})");
        if (c.list) {
            EXPECT_EQ(ItemInfoList::createByCCB(), nullptr);
        } else {
            EXPECT_EQ(ItemInfo::createByCCB(), nullptr);
        }
        EXPECT_TRUE(engineLogContains(c.message));
    }
}

}  // namespace
