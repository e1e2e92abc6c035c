#include "SettlementEvent/SettlementEventToyItem.h"

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Event/EventRecords.h"
#include "Ranking/RankingUI.h"
#include "Town/StageTown.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

SettlementEventToyItem* SettlementEventToyItem::createByCCB() {
    auto* tab = LayoutFile::read<SettlementEventToyItem>(kLayoutFile, {{kClassName, SettlementEventToyItemLoader::loader()}});
    if (tab) tab->setAnimationManager(LayoutFile::animationManagerOf(tab));
    return tab;
}

void SettlementEventToyItem::setInfo(unsigned long index, const SettlementEvent* event, bool selected) {
    _index = index;
    _selected = selected;
    const TbToy* toy = event ? DataMgr::instance()->getTbToy(event->toy_id) : nullptr;
    CommonUtil::setString(_lblToyName, toy ? toy->getName() : "");
    runTimeline(selected ? "on" : "default");
}

void SettlementEventToyItem::onTab(engine::Ref*) {
    if (_selected) return;
    StageTown* stage = StageTown::instance();
    if (RankingUI* board = stage ? stage->getRankingUI() : nullptr) board->selectTab(_index);
}

bool SettlementEventToyItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UI_BIND_MEMBER(target, memberName, node, "lbl_toy_name", _lblToyName);
}

engine::SEL_MenuHandler SettlementEventToyItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTab", menu_selector(SettlementEventToyItem::onTab)}});
}
