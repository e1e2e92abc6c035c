/*
 * Offers the next level of one building and passes the player's choice to that building. Filling
 * stores the building, looks up its record and the rows of the current and next level, and writes
 * the shared labels and icons. Opening then compares the player's level with the next row's unlock
 * level and keeps the result in a lock flag, which the two purchase buttons check later. A fill
 * therefore has to come before opening, as the lock check, the purchase and the labels work from
 * the stored building.
 */
#include "Building/BuildingUpgradePopup.h"

#include <string>

#include "Building/Building.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/STR.h"
#include "UI/CommonGuidePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

// Each layout name is tried in turn and the first match ends the search; a name not listed here
// goes on to the base modal layer. The strings must match the layout's member names exactly.
bool BuildingUpgradePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", m_icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", m_priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", m_name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "time", m_time)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", m_lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tolevel", m_lblToLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorage", m_lblCoinStorage)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorage_count", m_lblCoinStorageCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toyCapacity", m_lblToyCapacity)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toyCapacity_count", m_lblToyCapacityCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_rapidup", m_lblRapidUp)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_rapidup", m_iconRapidUp)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_rapidup_price", m_lblRapidUpPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_upgrade", m_lblUpgrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_upgrade", m_iconUpgrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_upgrade_price", m_lblUpgradePrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txLockLv", m_txLockLv)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BuildingUpgradePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onRapidUp", menu_selector(BuildingUpgradePopup::onRapidUp)},
                                   {"onUpgrade", menu_selector(BuildingUpgradePopup::onUpgrade)},
                                   {"onClose", menu_selector(BuildingUpgradePopup::onClose)},
                                   {"onInfo", menu_selector(BuildingUpgradePopup::onInfo)}});
}

// --- the building --------------------------------------------------------------------------------------------

Building* BuildingUpgradePopup::getBuilding() const { return static_cast<Building*>(m_building.get()); }

// Null without a building or its record, and also when the table has no row for the next level. It
// looks the row up afresh at each call, so it follows the building's current level.
const TbObjectUpgrade* BuildingUpgradePopup::nextUpgrade() const {
    const Building* building = getBuilding();
    const TbObject* record = building ? building->getTbObject() : nullptr;
    return record ? DataMgr::instance()->getTbObjectUpgrade(record->getId(), building->getLevel() + 1) : nullptr;
}

// Stricter than readStep: the balance rows of both levels must exist too. On false no label has
// been touched. On true the caller can go on to use the rows left in step, since showStep does not
// display the balance values.
bool BuildingUpgradePopup::fill(Building* building, Step& step) {
    if (!readStep(building, step) || !step.now || !step.after) return false;
    showStep(step);
    return true;
}

// Succeeds when the next level's upgrade row exists; missing balance rows are left null for the
// caller to check. For a building at level 3, the upgrade row is that of level 4 and the balance
// rows are those of levels 3 and 4.
bool BuildingUpgradePopup::readStep(Building* building, Step& step) {
    if (!building) return false;
    // Stored before the checks below, so the popup refers to this building even when the read then
    // fails.
    m_building.reset(building);
    step.record = building->getTbObject();
    if (!step.record) return false;
    step.level = building->getLevel();
    DataMgr* data = DataMgr::instance();
    step.next = data->getTbObjectUpgrade(step.record->getId(), step.level + 1);
    step.now = data->getTbObjectBalance(step.record->getId(), step.level);
    step.after = data->getTbObjectBalance(step.record->getId(), step.level + 1);
    return step.next != nullptr;
}

// Needs a step that readStep accepted: the record, the next row and the stored building are used
// without a null check. The picture is the next level's look, not the current one.
void BuildingUpgradePopup::showStep(const Step& step) {
    Building* building = getBuilding();
    CommonUtil::setTexture(m_icon,
                           IconUtil::getObjectFromResourceCode(step.record->getResourceCode(), building->getNextImgStep()));
    CommonUtil::setString(m_name, step.record->getName());
    CommonUtil::setString(m_time, TimeUtil::toString(static_cast<int>(step.next->upgradeTime)));
    CommonUtil::setTexture(m_iconRapidUp, IconUtil::getTypeForCurreny(CURRENCY_GEM, true));
    CommonUtil::setString(m_lblRapidUpPrice, make_string::formatNumber(step.next->flashUpgradeGem));
    CommonUtil::setTexture(m_iconUpgrade,
                           IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(step.next->price.typeId), true));
    CommonUtil::setString(m_lblUpgradePrice, make_string::formatNumber(step.next->price.value));
    // At level 3 the two labels read "Lv.3 >" and "Lv.4".
    CommonUtil::setString(m_lblLevel, make_string::format("Lv.%d >", step.level));
    CommonUtil::setString(m_lblToLevel, make_string::format("Lv.%d", step.level + 1));
}

bool BuildingUpgradePopup::open() {
    const TbObjectUpgrade* next = nextUpgrade();
    // Reaching the required level is enough: with an unlock level of 12, a player at 11 is locked
    // and one at 12 is not. Without a next row the popup counts as unlocked, and the building's
    // own upgrade then refuses.
    m_locked = next && next->unlockLevel > InventoryMgr::instance()->getLevel();
    if (m_locked) {
        CommonUtil::setString(m_txLockLv, std::string(STR::getUIText("REQUIRED_TOWN_LEVEL")) +
                                              make_string::format(" Lv.%d", next->unlockLevel));
    }
    // The flag picks the timeline here and also blocks the purchase in upgrade(), so what is shown
    // and what is allowed come from the same check.
    runTimeline(m_locked ? "lock" : "open");
    return UILayerModal::open();
}

// --- handlers ------------------------------------------------------------------------------------------------

void BuildingUpgradePopup::upgrade(bool immediate) {
    // Below the required town level the offer is only shown: nothing is bought.
    Building* building = getBuilding();
    // The building does the paying and sending, and checks row, level and price again itself. Its
    // result is not used: the popup closes whether the upgrade started, was refused or was locked.
    if (building && !m_locked) building->upgrade(immediate);
    close();
}

void BuildingUpgradePopup::onRapidUp(engine::Ref*) { upgrade(true); }

void BuildingUpgradePopup::onUpgrade(engine::Ref*) { upgrade(false); }

void BuildingUpgradePopup::onClose(engine::Ref*) { close(); }

void BuildingUpgradePopup::onInfo(engine::Ref*) {
    CommonGuidePopup::openOverTown(m_guideLayoutFile);
}
