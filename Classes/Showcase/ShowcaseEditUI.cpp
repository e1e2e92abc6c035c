/*
 * Drives the edit bar of showcases and toy factories from selection to button press. The layout is
 * bound and measured first, because onNodeLoaded records the width and position that
 * showShowcaseRows later shifts from. showState then caches the building, picks a timeline from
 * its state and fills the showcase rows, after which update keeps the countdown and coin count
 * current. Button handlers fetch the map object anew at each press, and they end the edit through
 * onCancel once their own checks have passed, except for the info button.
 */
#include "Showcase/ShowcaseEditUI.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Building/Building.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Frame/ScreenLog.h"
#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseUpgradePopup.h"
#include "ToyFactory/ToyFactory.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kShowcaseNameX = 8.f;
constexpr float kColorIconRise = 0.5f;
// Japanese text needs a little more room than it measures.
constexpr float kJapaneseCapacityPadding = 6.f;

EditBarForm showcaseForm() {
    EditBarForm form;
    form.logName = "ShowcaseEditUI";
    return form;
}

// Three slots give the localized caption followed by " : 3". onNodeLoaded measures this same text
// to size the background, so a change of format here also changes that width.
std::string capacityText(int slots) { return std::string(STR::getUIText("TOY_CAPACITY")) + " : " + std::to_string(slots); }

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

}  // namespace

ShowcaseEditUI::ShowcaseEditUI() : MapObjectEditUI(showcaseForm()) {}

// --- what the stage drives -----------------------------------------------------------------------------------

void ShowcaseEditUI::showState(MapObject* object, const TbObject* record) {
    // Null without a record or when the object is not a Building; update, buildingCost and
    // onUpgrade all test it before doing anything.
    _building = record ? dynamic_cast<Building*>(object) : nullptr;
    if (!record) {
        setVisible(false);
        return;
    }
    if (getAnimationManager() && _building) {
        // An upgrade from level 3 needs the row of level 4; when that row is missing the building
        // counts as top level and gets the "_lv_max" panels.
        const bool hasUpgradeRow =
            DataMgr::instance()->getTbObjectUpgrade(record->getId(), object->getLevel() + 1) != nullptr;
        // Registration mode is tested first, so it shows the move look whatever state the building
        // is in.
        if (getRegMode()) {
            runTimeline(isGemPriced() ? "move_caution" : "move");
        } else if (_building->isOpened() || _building->isConstructionDone()) {
            hideGrade();
            // A building whose construction is done but which is not yet opened gets this panel
            // too, not the construction one.
            showReadyPanel(*_building, *record, hasUpgradeRow);
        } else {
            hideGrade();
            showConstruction(_building, hasTimeline("object_build") ? "object_build" : "move");
            // The next tick shows the row while time remains.
            showTimeRow(false);
        }
    }
    // Outside the animation check above, so the showcase rows are filled even when no timeline can
    // run.
    if (auto* showcase = dynamic_cast<Showcase*>(object)) {
        showShowcaseRows(*showcase);
        return;
    }
    // Undoes the name shift and the colour icon that showShowcaseRows sets, for objects that are
    // not showcases.
    if (engine::Label* name = getNameLabel()) name->setPositionX(0.f);
    CommonUtil::setVisible(_colorIcon, false);
}

void ShowcaseEditUI::showReadyPanel(Building& building, const TbObject&, bool hasUpgradeRow) {
    // With no next level "choice_basic" becomes "choice_basic_lv_max"; the layout needs both names
    // for each panel passed through here.
    auto levelled = [hasUpgradeRow](const char* panel) {
        return hasUpgradeRow ? std::string(panel) : std::string(panel) + "_lv_max";
    };
    if (dynamic_cast<ToyFactory*>(&building)) {
        // A full building gets the panel without "toy_ball" in its name; the showcase branch at
        // the end follows the same rule.
        runTimeline(levelled(building.isFull() ? "choice_no_coin" : "choice_no_coin_toy_ball"));
    } else if (!dynamic_cast<Showcase*>(&building)) {
        return;
    } else if (building.isUpgrading()) {
        // Upgrading is tested before empty, so an empty showcase under upgrade gets an upgrade
        // panel with its countdown and not "deco_basic".
        runTimeline(building.isFull() ? "upgrade" : "upgrade_no_toy");
        startCountdown(building.getUpgradableTime(), building.getTotalTime());
        showTimeRow(false);
    } else if (building.isEmpty()) {
        runTimeline(levelled("deco_basic"));
    } else {
        runTimeline(levelled(building.isFull() ? "choice_basic" : "choice_basic_toy_ball"));
    }
}

void ShowcaseEditUI::showShowcaseRows(Showcase& showcase) {
    CommonUtil::setString(_capacity, capacityText(showcase.getSlotCount()));
    CommonUtil::setVisible(_capacityRow, showcase.isOpened() || showcase.isConstructionDone());
    // Passing false only reads the amount. With true each earning toy's count would restart, and
    // merely showing the bar would disturb what is waiting.
    CommonUtil::setString(_coin, make_string::formatNumber(showcase.getAutogenCoin(now(), false)));
    engine::Label* name = getNameLabel();
    if (name) name->setPositionX(kShowcaseNameX);
    if (_colorIcon) {
        const TbObject* record = showcase.getTbObject();
        const TbShowcase* row = record ? DataMgr::instance()->getTbShowcase(record->getId()) : nullptr;
        // A showcase without a record or a table row gets the icon for every colour.
        CommonUtil::setTexture(_colorIcon, IconUtil::getColorAttributeFromType(row ? row->color : COLOR_ALL, true, true));
        if (name) _colorIcon->setPositionY(name->getPositionY() + kColorIconRise);
        _colorIcon->setVisible(true);
    }
    // The coin row counts on.
    if (!showcase.isEmpty()) startTicking();
    // The wider capacity row pushes the time row left, from its layout place each time.
    if (showcase.isUpgrading() && _capacityBg && _timeRow) {
        // _capacityBgWidth is the width from before onNodeLoaded stretched the background. If it
        // grew from 100 to 120, the time row moves 10 to the left, half the growth.
        const float wider = _capacityBg->getPreferredSize().width - _capacityBgWidth;
        if (wider > 0.f) _timeRow->setPositionX(_timeRowX - wider / 2.f);
    }
}

void ShowcaseEditUI::showMoveLook() {
    if (getMapObject() && getAnimationManager()) runTimeline(isGemPriced() ? "move_caution" : "move");
}

void ShowcaseEditUI::showTimeRow(bool shown) {
    MapObjectEditUI::showTimeRow(shown);
    CommonUtil::setVisible(_timeGaugeBg, shown);
}

void ShowcaseEditUI::update(float dt) {
    if (!getMapObject() || !_building) return;
    // The base tick runs the countdown, so it is skipped for an opened building with no upgrade;
    // such a showcase ticks only for its coins.
    if (!_building->isOpened() || _building->isUpgrading()) MapObjectEditUI::update(dt);
    // The countdown's end may have closed the bar.
    auto* showcase = dynamic_cast<Showcase*>(getMapObject());
    // The map object is looked up again after the base tick instead of being reused from before
    // it, so a cleared one gives null and the count is skipped.
    if (showcase && !showcase->isEmpty() && _coin)
        CommonUtil::setString(_coin, make_string::formatNumber(showcase->getAutogenCoin(now(), false)));
}

void ShowcaseEditUI::buildingCost() {
    // The price is never below 1: a flash price of 0 is passed on as 1, while 7 stays 7.
    if (_building) _building->openFinishCost(std::max(1, _building->getFlashGem()));
}

engine::Vec2 ShowcaseEditUI::getToyBallBtnPos() const { return NodeUtil::worldPositionOf(_toyBallBtn); }

// --- storing and selling -------------------------------------------------------------------------------------

bool ShowcaseEditUI::mayKeep(const TbObject& record) const {
    // An object that is not a Building passes on isStorable alone.
    auto* building = dynamic_cast<Building*>(getMapObject());
    return record.isStorable() && !(building && (!building->isEmpty() || building->isUpgrading()));
}

bool ShowcaseEditUI::maySell(const TbObject& record) const {
    auto* factory = dynamic_cast<ToyFactory*>(getMapObject());
    // Only a factory's toys are checked here; a showcase holding toys gets past this test and is
    // stopped in offerSale.
    return record.isSellable() && !(factory && !factory->isEmpty());
}

void ShowcaseEditUI::offerSale(const TbObject&) {
    auto* building = dynamic_cast<Building*>(getMapObject());
    // For an object that is not a Building both casts give null, so isEmpty is not called and the
    // popup receives a null building.
    if (dynamic_cast<Showcase*>(building) && !building->isEmpty()) return;
    offerSaleInPopup(building);
}

void ShowcaseEditUI::sendSale(MapObject& object) { Comm::instance()->tbObjectSell(object.getClientActionId()); }

void ShowcaseEditUI::beforeLeaving(MapObject& object) {
    // The result can be ignored: with no coins waiting the call returns false and changes nothing,
    // and the showcase leaves all the same.
    if (auto* showcase = dynamic_cast<Showcase*>(&object)) showcase->gatherAutogenCoin();
}

// --- buttons -------------------------------------------------------------------------------------------------

void ShowcaseEditUI::onUpgrade(engine::Ref*) {
    ScreenLog::getInstance()->log(ScreenLog::LEVEL_INFO, "%s", "ShowcaseEditUI::onUpgrade");
    engine::log("%s", "ShowcaseEditUI::onUpgrade");
    MapObject* object = getMapObject();
    TbObject* record = object ? object->getTbObject() : nullptr;
    StageTown* stage = StageTown::instance();
    if (!_building || _building->isUpgrading() || !record || !stage) return;
    // Checked again at the press, whatever panel is showing; without the row the player gets a
    // toast and the bar stays open.
    if (!DataMgr::instance()->getTbObjectUpgrade(record->getId(), object->getLevel() + 1)) {
        showToast(*object, "ERROR_OCCURRED");
        return;
    }
    if (record->getType() == TbObject::SHOWCASE) {
        auto* showcase = dynamic_cast<Showcase*>(object);
        if (!showcase) return;
        // One offer at a time: a second press while it is up only ends the edit.
        if (!stage->getChildByTag(StageTag::kShowcaseUpgrade)) {
            ShowcaseUpgradePopup* popup = ShowcaseUpgradePopup::createByCCB();
            if (!popup) return;
            popup->setObject(showcase);
            // The tag must be the one tested above, or a second press would stack another popup on
            // the first.
            stage->addScreen(popup, ZLayer::kPopup, StageTag::kShowcaseUpgrade);
            popup->open();
        }
    } else if (record->getType() == TbObject::TOY_FACTORY) {
        auto* factory = dynamic_cast<ToyFactory*>(object);
        if (!factory) return;
        stage->openToyFactoryUpgradePopup(factory, false);
    }
    // Both building types end the edit here, while the early returns above leave the bar as it
    // was.
    onCancel(nullptr);
}

void ShowcaseEditUI::onCoin(engine::Ref*) {
    // A counted reference, because onCancel ends the edit before the coins are gathered and the
    // showcase must outlive that call.
    engine::RefPtr<Showcase> showcase(dynamic_cast<Showcase*>(getMapObject()));
    if (!showcase || showcase->getAutogenCoin(now(), false) == 0) return;
    onCancel(nullptr);
    showcase->gatherAutogenCoin();
}

void ShowcaseEditUI::onToyBall(engine::Ref*) {
    MapObject* object = getMapObject();
    StageTown* stage = StageTown::instance();
    if (!object || !stage) return;
    if (const TbObject* record = object->getTbObject()) {
        if (record->getType() != TbObject::SHOWCASE) {
            stage->openShopUI(0, COLOR_ALL);
            TDManager::instance()->trackOpenShop("ToyFactory");
        } else if (const TbShowcase* row = DataMgr::instance()->getTbShowcase(record->getId())) {
            // The shop opens on the showcase's own colour, where a factory's opens on all colours.
            // Without a table row no shop opens, yet the edit still ends below.
            stage->openShopUI(0, row->color);
            TDManager::instance()->trackOpenShop("Showcase");
        }
    }
    onCancel(nullptr);
}

void ShowcaseEditUI::onInfo(engine::Ref*) {
    MapObject* object = getMapObject();
    TbObject* record = object ? object->getTbObject() : nullptr;
    StageTown* stage = StageTown::instance();
    if (record && stage) stage->openShopShowcaseInfoPopup(record, object->getLevel(), object->getLevel());
}

// --- layout --------------------------------------------------------------------------------------------------

bool ShowcaseEditUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_time", _timeRow)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "time_gauge_bg", _timeGaugeBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_capacity", _capacityRow)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_capacity", _capacity)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_capacity_bg", _capacityBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coin", _coin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toyball", _toyBallBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_color", _colorIcon)) return true;
    // Names matched above do not reach the base bar, which gets the chance to bind the rest.
    return MapObjectEditUI::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ShowcaseEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // This list does not fall back to the base class, so the inherited handlers such as onOk,
    // onFlip and onGem have to be named here as well.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onOk", menu_selector(ShowcaseEditUI::onOk)},
                                   {"onCancel", menu_selector(ShowcaseEditUI::onCancel)},
                                   {"onUpgrade", menu_selector(ShowcaseEditUI::onUpgrade)},
                                   {"onKeep", menu_selector(ShowcaseEditUI::onKeep)},
                                   {"onFlip", menu_selector(ShowcaseEditUI::onFlip)},
                                   {"onDelete", menu_selector(ShowcaseEditUI::onDelete)},
                                   {"onCoin", menu_selector(ShowcaseEditUI::onCoin)},
                                   {"onToyBall", menu_selector(ShowcaseEditUI::onToyBall)},
                                   {"onGem", menu_selector(ShowcaseEditUI::onGem)},
                                   {"onInfo", menu_selector(ShowcaseEditUI::onInfo)}});
}

void ShowcaseEditUI::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    MapObjectEditUI::onNodeLoaded(node, loader);
    // Taken before showShowcaseRows can move the row; later shifts start from this value and so do
    // not add up.
    if (_timeRow) _timeRowX = _timeRow->getPositionX();
    if (!_capacityBg || !_capacity) return;
    _capacityBgWidth = _capacityBg->getPreferredSize().width;
    const float before = _capacity->getContentSize().width;
    // Measures how far the localized caption outgrows the layout's own text. If the label goes
    // from 50 to 70 on a background 100 wide, the background becomes 120, or 126 in Japanese.
    CommonUtil::setString(_capacity, capacityText(0));
    const float grown = _capacity->getContentSize().width - before;
    // A caption that is no wider keeps the layout's width, so showShowcaseRows finds no growth and
    // leaves the time row in place.
    if (grown <= 0.f) return;
    const float padding = STR::g_locale == "ja" ? kJapaneseCapacityPadding : 0.f;
    _capacityBg->setPreferredSize(
        engine::Size(_capacityBgWidth + grown + padding, _capacityBg->getPreferredSize().height));
}
