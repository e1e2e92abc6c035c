// The candy factory's upgrade offer; filled and opened by its openers, the edit bar and the candy screen.
#include "CandyFactory/CandyFactoryUpgradePopup.h"

#include <cstddef>
#include <string>

#include "Building/Building.h"
#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Fills and runs the upgrade offer for one map object. The layout loader binds widgets by name
// first, then onNodeLoaded groups them into product slots and button rows that refresh writes to.
// An opener calls setMapObject before open; both lead through refresh, which reads the record of
// the level above the current one and closes the popup when there is none. The two upgrade
// handlers pass the choice to the building and then close, so no price or level is changed here.
const char* const kTextNames[CandyFactoryUpgradePopup::kProductSlotCount] = {"text1", "text2", "text3", "text4"};
// Entry i pairs with entry i of the text names, so "text2" and "icon2" both belong to slot 1. A
// larger slot count needs new names in both tables, or the added entries are null.
const char* const kIconNames[CandyFactoryUpgradePopup::kProductSlotCount] = {"icon1", "icon2", "icon3", "icon4"};

// Takes the Node base so that labels and sprites share it; a widget the layout did not bind is
// skipped.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

CandyFactoryUpgradePopup* CandyFactoryUpgradePopup::createByCCB() {
    auto* popup = LayoutFile::read<CandyFactoryUpgradePopup>(
        kLayoutFile, {{kClassName, CandyFactoryUpgradePopupLoader::loader()}});
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

// Both pointers are set together, so a non-null m_building implies a non-null m_mapObject; other
// methods rely on that. An object that is not a Building leaves m_building null: refresh then
// returns early and the upgrade handlers only close.
void CandyFactoryUpgradePopup::setMapObject(MapObject* object) {
    if (!object) return;
    m_mapObject = object;
    m_building = dynamic_cast<Building*>(object);
    refresh();
}

bool CandyFactoryUpgradePopup::open() {
    // The modal's open refreshes: a factory without a next level closes the popup, and the open fails.
    if (!UILayerModal::open()) return false;
    bool locked = false;
    const TbObject* record = m_mapObject ? m_mapObject->getTbObject() : nullptr;
    const TbObjectUpgrade* next =
        record ? DataMgr::instance()->getTbObjectUpgrade(record->getId(), m_mapObject->getLevel() + 1) : nullptr;
    // A town level equal to the required one is enough: with unlockLevel 12, level 11 locks and
    // level 12 does not. The label is written only when locked, as "Lv.12 >" after the caption.
    if (next && next->unlockLevel > InventoryMgr::instance()->getLevel()) {
        locked = true;
        CommonUtil::setString(m_txLockLv, std::string(STR::getUIText("REQUIRED_TOWN_LEVEL")) +
                                              make_string::format("Lv.%d >", next->unlockLevel));
    }
    // With no object or record set, nothing counts as locked and "open" plays.
    runTimeline(locked ? "lock" : "open");
    if (m_building && m_building->isMovable()) m_mapObject->revertMovable();
    if (m_btnClose) m_btnClose->revertScale();
    return true;
}

// Also reached from refresh when there is no next level, so the HUD comes back on that path too,
// provided the modal close succeeds.
bool CandyFactoryUpgradePopup::close() {
    StageTown* stage = StageTown::instance();
    if (!UILayerModal::close()) return false;
    if (stage) stage->showHomeHUD();
    return true;
}

void CandyFactoryUpgradePopup::refresh() {
    const TbObject* record = m_mapObject ? m_mapObject->getTbObject() : nullptr;
    // Leaves the widgets as they were when there is nothing to describe.
    if (!record || !m_building) return;
    CommonUtil::setString(m_txTitle, record->getName());
    const int level = m_mapObject->getLevel();
    const TbObjectUpgrade* next = DataMgr::instance()->getTbObjectUpgrade(record->getId(), level + 1);
    if (!next || !CandyFactoryDataManager::checkInstance()) {
        close();
        return;
    }
    // Asks for the level being offered, not the current one: a factory at level 1 lists the
    // products of level 2.
    const std::vector<const CandyFactoryDataManager::BaseInfo*> products =
        CandyFactoryDataManager::instance()->getProductInfos(m_mapObject->getClientActionId(), level + 1);
    // Every slot first: an earlier showing may have filled more of them than this one does.
    for (const ProductInfo& slot : m_productInfos) {
        setShown(slot.icon, false);
        setShown(slot.name, false);
    }
    // Stops at the shorter of the two lists. Two products fill slots 0 and 1 and leave the other
    // two hidden; a fifth product would not be shown.
    for (std::size_t i = 0; i < m_productInfos.size() && i < products.size(); ++i) {
        const ProductInfo& slot = m_productInfos[i];
        CommonUtil::setString(slot.name, STR::getCandyNameText(products[i]->productId));
        CommonUtil::setTexture(slot.icon, IconUtil::getObjectFromResourceCode(products[i]->productCode, 0));
        setShown(slot.icon, true);
        setShown(slot.name, true);
    }
    // The rows exist only after onNodeLoaded, so an unloaded popup skips the prices. Row 0 takes
    // the gem price and row 1 the normal price, matching the order they are pushed in.
    if (m_buttonInfos.size() == 2) {
        CommonUtil::setString(m_buttonInfos[0].price, make_string::formatNumber(next->flashUpgradeGem));
        CommonUtil::setString(m_buttonInfos[1].price, make_string::formatNumber(next->price.value));
    }
    // Other kinds of building keep whatever picture the icon already has.
    if (dynamic_cast<CandyFactory*>(m_mapObject)) {
        CommonUtil::setTexture(m_icon, IconUtil::getObjectFromResourceCode(record->getResourceCode(), m_building->getNextImgStep()));
    }
    CommonUtil::setString(m_txTimer, TimeUtil::toString(static_cast<int>(next->upgradeTime)));
    CommonUtil::setString(m_txCurLevel, make_string::format("Lv.%d >", level));
    CommonUtil::setString(m_txNextLevel, make_string::format("Lv.%d", next->objectLevel));
}

// Starts the timed upgrade, where onBtnImUpgrade passes true for the immediate one. The popup
// closes afterwards, with or without a building.
void CandyFactoryUpgradePopup::onBtnUpgrade(engine::Ref*) {
    if (m_building) m_building->upgrade(false);
    close();
}

void CandyFactoryUpgradePopup::onBtnImUpgrade(engine::Ref*) {
    if (m_building) m_building->upgrade(true);
    close();
}

void CandyFactoryUpgradePopup::onClose(engine::Ref*) { close(); }

void CandyFactoryUpgradePopup::onBg(engine::Ref*) {}

bool CandyFactoryUpgradePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    // The first matching name ends the search; names not matched here go on to the modal base
    // class.
    for (int i = 0; i < kProductSlotCount; ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kTextNames[i], m_texts[i])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, kIconNames[i], m_icons[i])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "txTimer", m_txTimer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txCurLevel", m_txCurLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txNextLevel", m_txNextLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txTitle", m_txTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txDesc", m_txDesc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnImUpgrade", m_btnImUpgrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txImUpgrade", m_txImUpgrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnicon1", m_btnIcon1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txImUpgradePrice", m_txImUpgradePrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnUpgrade", m_btnUpgrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txUpgrade", m_txUpgrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnicon2", m_btnIcon2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txUpgradePrice", m_txUpgradePrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", m_icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btnClose", m_btnClose)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_caution", m_strCaution)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "txLockLv", m_txLockLv)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_lock", m_btnLock)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// Copies the widget pointers, so it has to run after the members are bound; a row built earlier
// would keep nulls. Clearing first keeps a repeated call from doubling the rows, which would fail
// refresh's check for exactly two buttons.
void CandyFactoryUpgradePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    m_productInfos.clear();
    m_buttonInfos.clear();
    // The braces fill ProductInfo in declaration order, name before icon; the button rows below
    // depend on their field order in the same way.
    for (int i = 0; i < kProductSlotCount; ++i) m_productInfos.push_back({m_texts[i], m_icons[i]});
    m_buttonInfos.push_back({m_btnImUpgrade, m_txImUpgrade, m_btnIcon1, m_txImUpgradePrice});
    m_buttonInfos.push_back({m_btnUpgrade, m_txUpgrade, m_btnIcon2, m_txUpgradePrice});
    CommonUtil::setString(m_strCaution, STR::getUIText("UPGRADE_ESSENTIAL_MESSAGE"));
    CommonUtil::setEnableButton(m_btnLock, false);
}

engine::SEL_MenuHandler CandyFactoryUpgradePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onBtnUpgrade", menu_selector(CandyFactoryUpgradePopup::onBtnUpgrade)},
                                   {"onBtnImUpgrade", menu_selector(CandyFactoryUpgradePopup::onBtnImUpgrade)},
                                   {"onClose", menu_selector(CandyFactoryUpgradePopup::onClose)}});
}
