// The toy factory's upgrade offer, opened by the stage for the edit bar and the no-free-slot message.
#include "ToyFactory/ToyFactoryUpgradePopup.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/STR.h"
#include "ToyFactory/ToyFactory.h"
#include "Town/StageTown.h"
#include "UI/BypassMenu.h"
#include "UI/CommonGuidePopup.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

ToyFactoryUpgradePopup* ToyFactoryUpgradePopup::createByCCB() {
    auto* popup = LayoutFile::read<ToyFactoryUpgradePopup>(kLayoutFile, {{kClassName, ToyFactoryUpgradePopupLoader::loader()},
                                                                         {"IndicatorNode", IndicatorNodeLoader::loader()},
                                                                         {"BypassMenu", BypassMenuLoader::loader()}});
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

bool ToyFactoryUpgradePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UI_BIND_MEMBER(target, memberName, node, "icon", m_icon) ||
           UI_BIND_MEMBER(target, memberName, node, "price_icon", m_priceIcon) ||
           UI_BIND_MEMBER(target, memberName, node, "name", m_name) ||
           UI_BIND_MEMBER(target, memberName, node, "time", m_time) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_level", m_lblLevel) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_tolevel", m_lblToLevel) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorageTitle", m_lblCoinStorageTitle) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorage", m_lblCoinStorage) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorage_count", m_lblCoinStorageCount) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_toyCapacity", m_lblToyCapacity) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_toyCapacity_count", m_lblToyCapacityCount) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_rapidup", m_lblRapidUp) ||
           UI_BIND_MEMBER(target, memberName, node, "icon_rapidup", m_iconRapidUp) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_rapidup_price", m_lblRapidUpPrice) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_upgrade", m_lblUpgrade) ||
           UI_BIND_MEMBER(target, memberName, node, "icon_upgrade", m_iconUpgrade) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_upgrade_price", m_lblUpgradePrice) ||
           UI_BIND_MEMBER(target, memberName, node, "txLockLv", m_txLockLv) ||
           UI_BIND_MEMBER(target, memberName, node, "lbl_bottom_desc", m_lblBottomDesc) ||
           UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void ToyFactoryUpgradePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(m_lblRapidUp, STR::getUIText("UPGRADE_IMMEDIATELY"));
    CommonUtil::setString(m_lblUpgrade, STR::getUIText("BUY"));
    CommonUtil::setString(m_lblCoinStorageTitle, STR::getUIText("SLOT_EXPANSION"));
    CommonUtil::setString(m_txLockLv, STR::getUIText("UPGRADE_ESSENTIAL_MESSAGE"));
}

engine::SEL_MenuHandler ToyFactoryUpgradePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onRapidUp", menu_selector(ToyFactoryUpgradePopup::onRapidUp)},
                                   {"onUpgrade", menu_selector(ToyFactoryUpgradePopup::onUpgrade)},
                                   {"onClose", menu_selector(ToyFactoryUpgradePopup::onClose)},
                                   {"onInfo", menu_selector(ToyFactoryUpgradePopup::onInfo)}});
}

// --- the factory ---------------------------------------------------------------------------------------------

ToyFactory* ToyFactoryUpgradePopup::getObject() const { return static_cast<ToyFactory*>(m_factory.get()); }

const TbObjectUpgrade* ToyFactoryUpgradePopup::nextUpgrade() const {
    const ToyFactory* factory = getObject();
    const TbObject* record = factory ? factory->getTbObject() : nullptr;
    return record ? DataMgr::instance()->getTbObjectUpgrade(record->getId(), factory->getLevel() + 1) : nullptr;
}

void ToyFactoryUpgradePopup::setObject(ToyFactory* factory) {
    if (!factory) return;
    m_factory.reset(factory);
    const TbObject* record = factory->getTbObject();
    if (!record) return;
    const int level = factory->getLevel();
    DataMgr* data = DataMgr::instance();
    const TbObjectUpgrade* next = data->getTbObjectUpgrade(record->getId(), level + 1);
    const TbObjectBalance* now = data->getTbObjectBalance(record->getId(), level);
    const TbObjectBalance* after = data->getTbObjectBalance(record->getId(), level + 1);
    // Any row missing: the layout's own texts and pictures stay.
    if (!next || !now || !after) return;
    CommonUtil::setTexture(m_icon, IconUtil::getObjectFromResourceCode(record->getResourceCode(), factory->getNextImgStep()));
    CommonUtil::setString(m_name, record->getName());
    CommonUtil::setString(m_time, TimeUtil::toString(static_cast<int>(next->upgradeTime)));
    CommonUtil::setTexture(m_iconRapidUp, IconUtil::getTypeForCurreny(CURRENCY_GEM, true));
    CommonUtil::setString(m_lblRapidUpPrice, make_string::formatNumber(next->flashUpgradeGem));
    CommonUtil::setTexture(m_iconUpgrade, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(next->price.typeId), true));
    CommonUtil::setString(m_lblUpgradePrice, make_string::formatNumber(next->price.value));
    CommonUtil::setString(m_lblLevel, make_string::format("Lv.%d >", level));
    CommonUtil::setString(m_lblToLevel, make_string::format("Lv.%d", level + 1));
    CommonUtil::setString(m_lblCoinStorageCount, make_string::format("%d >", now->slotCount));
    CommonUtil::setString(m_lblCoinStorage, std::to_string(after->slotCount));
}

bool ToyFactoryUpgradePopup::open() {
    const TbObjectUpgrade* next = nextUpgrade();
    m_locked = next && next->unlockLevel > InventoryMgr::instance()->getLevel();
    if (m_locked) {
        CommonUtil::setString(m_txLockLv, std::string(STR::getUIText("REQUIRED_TOWN_LEVEL")) +
                                              make_string::format(" Lv.%d", next->unlockLevel));
    }
    runTimeline(m_locked ? "lock" : "open");
    return UILayerModal::open();
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyFactoryUpgradePopup::upgrade(bool immediate) {
    // Below the required town level the offer is only shown: nothing is bought.
    ToyFactory* factory = getObject();
    if (factory && !m_locked) factory->upgrade(immediate);
    close();
}

void ToyFactoryUpgradePopup::onRapidUp(engine::Ref*) { upgrade(true); }

void ToyFactoryUpgradePopup::onUpgrade(engine::Ref*) { upgrade(false); }

void ToyFactoryUpgradePopup::onClose(engine::Ref*) { close(); }

void ToyFactoryUpgradePopup::onInfo(engine::Ref*) {
    CommonGuidePopup* guide = CommonGuidePopup::createByCCB(kGuideLayoutFile);
    StageTown* stage = StageTown::instance();
    if (!guide || !stage) return;
    stage->addChild(guide, ZLayer::kPopup);
    guide->open();
}
