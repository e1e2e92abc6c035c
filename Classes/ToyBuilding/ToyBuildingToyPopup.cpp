// The toy detail popup: the toy's figures and texts, its tabs and views, lock, move, the tower shortcut and
// the sale. Feeding lives in ToyBuildingToyPopupFeeding.cpp.
#include "ToyBuilding/ToyBuildingToyPopup.h"

#include <string>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Data/TbTownRecords.h"
#include "Frame/STR.h"
#include "Shop/ShopUI.h"
#include "Social/SocialMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "TownHall/TownHall.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/CommonInfoPopup.h"
#include "UI/CountActionLabel.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "UI/NewMark.h"
#include "UI/NodeSortUtil.h"
#include "UI/SingleEffect.h"
#include "UI/SingleEffectLabel.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/core/GLView.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// The position in this list is the index into m_colorMarks, so the order of the names decides
// which mark gets the toy's first colour.
const char* const kColorNames[ToyBuildingToyPopup::kColorMarks] = {"sp_toyballColor_1", "sp_toyballColor_2",
                                                                   "sp_toyballColor_3"};
// The coin line is centred on this x of its parent.
constexpr float kCoinRowCenterX = 9.f;
// The panel sits this share of the visible height higher while a caution line shows.
constexpr float kCautionRaise = 0.02f;
// Holds the sale's coin effect back when the toy has just paid out its gathered coins; in other
// sales the delay is 0.
constexpr float kSaleCoinDelay = 1.f;
// The place reported with a toy sale. It has the same text as kInflowPath, which is reported when
// the shop is opened from here, but the two go into different tracking calls.
constexpr const char* kSellPosition = "ToyBuildingToyPopup";
constexpr const char* kInflowPath = "ToyBuildingToyPopup";
constexpr int kNameLines = 1;

// Level 7 reads "Lv.7"; the prefix is fixed and does not come from the text table.
std::string levelText(int level) { return make_string::format("Lv.%d", level); }

}  // namespace

// Each nested class of the layout needs its loader in this table, the point table under the class
// name this layout uses for it. A failed read is reported and returns null.
ToyBuildingToyPopup* ToyBuildingToyPopup::createByCCB() {
    auto* popup = LayoutFile::read<ToyBuildingToyPopup>(
        kLayoutFile, {{kClassName, ToyBuildingToyPopupLoader::loader()},
                      {"ToyBuildingToyPopupPointTable", CommonToyballInfoPopupPointTableLoader::loader()},
                      {"NewMark", NewMarkLoader::loader()},
                      {"SingleEffect", SingleEffectLoader::loader()},
                      {"SingleEffectLabel", SingleEffectLabelLoader::loader()},
                      {"CountActionLabel", CountActionLabelLoader::loader()}});
    if (!popup) {
        LayoutScreen::reportLoadingFailed(kClassName);
        return nullptr;
    }
    // The effects are nested layouts with timelines of their own, so each is given the animation
    // manager of its own node. This has to wait until the read is over, because the members are
    // bound during it. The cast lets the label effect share the list, and an effect the layout
    // lacks is skipped.
    for (SingleEffect* effect : {popup->m_effCandyFeeding, popup->m_levelupEffect,
                                 static_cast<SingleEffect*>(popup->m_pointEffect)}) {
        if (effect) effect->setAnimationManager(LayoutFile::animationManagerOf(effect));
    }
    // Has the popup's own manager call onTimelineEnd when a timeline of the popup finishes.
    if (engine::AnimationManager* manager = popup->getAnimationManager()) {
        manager->setAnimationCompletedCallback(popup, callfunc_selector(ToyBuildingToyPopup::onTimelineEnd));
    }
    return popup;
}

// The numbered colour marks are tried first: "sp_toyballColor_2" fills m_colorMarks[1]. A name
// that matches nothing here goes to the base class. A layout may lack a node, which is why code
// that calls a node directly tests its pointer first.
bool ToyBuildingToyPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int i = 0; i < kColorMarks; ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kColorNames[i], m_colorMarks[i])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "node_top", m_nodeTop)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", m_lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_explain", m_lblExplain)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", m_nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyball", m_spToyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_grade", m_spGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_btnToy", m_spBtnToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_btnToyball", m_spBtnToyball)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_requiredCandy", m_lblRequiredCandy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_expGauge", m_spExpGauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", m_lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level2", m_lblLevel2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_coin", m_spCoin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coin", m_lblCoin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coin_per_hour", m_lblCoinPerHour)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_time", m_lblTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_candy", m_btnCandy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_candy_max", m_btnCandyMax)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_move", m_btnMove)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_sell", m_btnSell)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toy_unlock", m_btnToyUnlock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_toy_lock", m_btnToyLock)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_eff_candy_feeding", m_effCandyFeeding)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_levelup_effect", m_levelupEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_point_effect", m_pointEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "new_mark", m_newMark)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_change", m_btnChange)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_point", m_lblPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_point", m_tablePoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_tab_toy", m_btnTabToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_tab_point", m_btnTabPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy_state_parent", m_nodeToyStateParent)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_btn_cross", m_spBtnCross)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_btn_toybox", m_spBtnToybox)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_cross_caution", m_nodeCrossCaution)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toybox_caution", m_nodeToyboxCaution)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// Runs once the layout's nodes are bound, and records the measures that later methods change and
// have to start from.
void ToyBuildingToyPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The full width has to be taken before updateExp() first resizes the gauge; measured later,
    // it would be the width of a partly filled bar.
    if (m_spExpGauge) m_gaugeWidth = m_spExpGauge->getContentSize().width;
    // The unit, one hour, is the same for every toy, so it is written on loading and not in
    // refreshUI().
    CommonUtil::setString(m_lblCoinPerHour, "/ " + make_string::format(STR::getUIText("TIME_STYLE_H"), 1));
    CommonUtil::setVisible(m_newMark, false);
    // The resting heights of the coin texts, which repositionCoinText() restores.
    if (m_lblCoin) m_coinY = m_lblCoin->getPositionY();
    if (m_lblCoinPerHour) m_coinUnitY = m_lblCoinPerHour->getPositionY();
}

// The layout's names differ from the methods in places: "on_tab1" is the toy tab and "on_tab2" the
// point tab.
engine::SEL_MenuHandler ToyBuildingToyPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyBuildingToyPopup::onClose)},
                                                         {"onChange", menu_selector(ToyBuildingToyPopup::onChange)},
                                                         {"on_tab1", menu_selector(ToyBuildingToyPopup::onToy)},
                                                         {"on_tab2", menu_selector(ToyBuildingToyPopup::onPoint)},
                                                         {"onAddCandy", menu_selector(ToyBuildingToyPopup::onAddCandy)},
                                                         {"onCandyMax", menu_selector(ToyBuildingToyPopup::onCandyMax)},
                                                         {"onMove", menu_selector(ToyBuildingToyPopup::onMove)},
                                                         {"onSell", menu_selector(ToyBuildingToyPopup::onSell)},
                                                         {"onToyUnlock", menu_selector(ToyBuildingToyPopup::onToyUnlock)},
                                                         {"onToyLock", menu_selector(ToyBuildingToyPopup::onToyLock)}});
}

// --- the toy -------------------------------------------------------------------------------------------------

void ToyBuildingToyPopup::setObject(ToyBuilding* building, Toy* toy) {
    // Has to come before open(), whose refreshUI() fills in nothing without a building and a toy.
    m_building = building;
    m_toy = toy;
    // Silent, because showing a toy that is already locked is no news to the player.
    if (toy) refreshLock(toy->isLock(), true);
}

// Looked up by the toy's id on each call. It is null without a toy or without a table row, so each
// user has to allow for that.
const TbToy* ToyBuildingToyPopup::record() const { return m_toy ? DataMgr::instance()->getTbToy(m_toy->getId()) : nullptr; }

// The view has no flag of its own: the visibility of the toyball sprite is the state. The
// timelines have to switch that sprite, or onChange() would pick the same view again.
bool ToyBuildingToyPopup::isToyballView() const { return m_spToyball && m_spToyball->isVisible(); }

// Decided by the building's actual type; no building counts as not being in a toy box.
bool ToyBuildingToyPopup::inToyBox() const { return dynamic_cast<ToyBox*>(m_building) != nullptr; }

void ToyBuildingToyPopup::runSequence(const char* name) {
    if (engine::AnimationManager* manager = getAnimationManager()) CommonUtil::runAnimationsForSequenceNamed(manager, name);
}

// Redraws the whole popup from the toy and its record, and can be called again whenever the toy
// changes. Without a building or a record it leaves the screen as it is.
void ToyBuildingToyPopup::refreshUI() {
    const TbToy* toy = record();
    if (!m_building || !toy) return;
    CommonUtil::setString(m_lblName, toy->getName(), true, 0.f, kNameLines);
    CommonUtil::setString(m_lblExplain, toy->getDesc());
    CommonUtil::setString(m_lblLevel, levelText(m_toy->getLevel()));
    CommonUtil::setString(m_lblLevel2, levelText(m_toy->getLevel()));
    // The time shown is that of the toyball item linked to the toy, not a value of the toy itself.
    // Without such an item the label keeps its text.
    if (const TbItem* toyball = DataMgr::instance()->getTbItem(toy->getLinkItemId())) {
        CommonUtil::setString(m_lblTime, TimeUtil::toString(static_cast<int>(toyball->getMakeTime())));
    }
    addToyFigure(*toy);

    CommonUtil::setTextureByName(this, "sp_color_bg", IconUtil::getColorAttributeBGFromType(toy->getMainColor(), false));
    CommonUtil::setTextureByName(this, "sp_color_bg_long", IconUtil::getColorAttributeBGFromType(toy->getMainColor(), true));
    CommonUtil::setTexture(m_spToyball, IconUtil::getToyballFromResourceCode(toy->getResourceCode()));
    CommonUtil::setTexture(m_spGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), false));
    CommonUtil::setString(m_lblRequiredCandy, make_string::formatNumber(m_toy->getRequiredCandy()));

    // Hiding all marks first clears those of a toy shown before. With two colours the first two
    // marks are set and the rest stay hidden; colours beyond kColorMarks are left out.
    for (engine::Sprite* mark : m_colorMarks) CommonUtil::setVisible(mark, false);
    const std::vector<COLOR_TYPE>& colours = toy->getColors();
    for (std::size_t i = 0; i < colours.size() && i < static_cast<std::size_t>(kColorMarks); ++i) {
        setColorAttribute(m_colorMarks[i], colours[i]);
    }

    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    const bool inLab = m_toy->isInToyLab();
    // Either state raises the panel, but only one caution line shows: the lab's takes precedence
    // for a toy that is in the lab and also belongs to a toy box.
    const bool caution = inLab || inToyBox();
    CommonUtil::setVisible(m_nodeCrossCaution, inLab);
    CommonUtil::setVisible(m_nodeToyboxCaution, !inLab && inToyBox());
    // The position is worked out from the screen centre each time, so repeated refreshes do not
    // push the panel higher. With a visible height of 1000 and the origin at 0, y is 500, or 520
    // with a caution.
    CommonUtil::setPosition(m_nodeTop, engine::Vec2(origin.x + visible.width / 2.f,
                                                    origin.y + visible.height / 2.f +
                                                        (caution ? visible.height * kCautionRaise : 0.f)));

    // The lab blocks both moving and selling, while a toy box blocks neither.
    CommonUtil::setEnableButton(m_btnMove, !inLab);
    CommonUtil::setEnableButton(m_btnSell, !inLab && toy->isSellable());
    // A lock only matters for the sale, which onSell() refuses for a locked toy, so a toy that
    // cannot be sold shows no lock at all.
    CommonUtil::setVisibleByName(this, "node_lock", toy->isSellable());
    CommonUtil::setVisibleByName(this, "sp_lock_bg", toy->isSellable());

    refreshAddCandyBtn();
    // No count-up here: the number is set directly, and becomes the start of the next rolling
    // change.
    setAutogenCoin(false);
    updateExp();
    refreshLock(m_toy->isLock(), true);
    if (m_tablePoint) m_tablePoint->setToy(toy);
}

// The tag finds the previous figure, which goes first so that refreshes do not stack figures. The
// figure is built from the record for display and is a different object from m_toy. onTouchBegan()
// finds it by the same tag.
void ToyBuildingToyPopup::addToyFigure(const TbToy& toy) {
    if (!m_nodeToy) return;
    if (engine::Node* old = m_nodeToy->getChildByTag(kToyTag)) old->removeFromParent();
    if (Toy* figure = ToyFigure::create(toy, m_toy->getLevel())) m_nodeToy->addChild(figure, 0, kToyTag);
}

void ToyBuildingToyPopup::setColorAttribute(engine::Sprite* mark, COLOR_TYPE colour) {
    IconUtil::setColorAttribute(mark, colour, true);
}

// Chooses between three states: on the point tab no feeding controls show; in an ordinary building
// one of the two buttons shows, depending on the level; in the lab or a toy box the candy button
// shows disabled, together with the node that tells why.
void ToyBuildingToyPopup::refreshAddCandyBtn() {
    if (!m_toy) return;
    if (isPointTab()) {
        CommonUtil::setVisible(m_btnCandy, false);
        CommonUtil::setVisible(m_btnCandyMax, false);
        CommonUtil::setVisible(m_nodeToyStateParent, false);
        return;
    }
    CommonUtil::setVisible(m_nodeToyStateParent, false);
    const bool max = ToyMgr::instance()->isMaxLevel(m_toy->getClientActionId());
    const bool inLab = m_toy->isInToyLab();
    // At the top level the max button takes the place of the candy button, and its press leads to
    // the tower offer in onCandyMax().
    if (!inLab && !inToyBox()) {
        CommonUtil::setVisible(m_btnCandy, !max);
        CommonUtil::setVisible(m_btnCandyMax, max);
        CommonUtil::setEnableButton(m_btnCandy, true);
        CommonUtil::setEnableButton(m_btnCandyMax, true);
        return;
    }
    // in the lab or in a toy box a toy cannot be fed
    if (max) CommonUtil::setStringByName(m_btnCandy, "lbl_add_candy", "MAX");
    // The candy button is shown here even at the top level: the max button would offer the tower,
    // which this state leaves out.
    CommonUtil::setVisible(m_btnCandy, true);
    CommonUtil::setVisible(m_btnCandyMax, false);
    CommonUtil::setEnableButton(m_btnCandy, false);
    CommonUtil::setEnableButton(m_btnCandyMax, false);
    CommonUtil::setVisible(m_nodeToyStateParent, true);
    CommonUtil::setVisible(m_spBtnCross, inLab);
    CommonUtil::setVisible(m_spBtnToybox, inToyBox());
}

// Sets the width of the gauge from the toy's progress to its next level; the height stays as it
// is.
void ToyBuildingToyPopup::updateExp() {
    if (!m_spExpGauge || !m_toy) return;
    const float height = m_spExpGauge->getPreferredSize().height;
    // At the top level the bar is full whatever the experience says. The buttons are refreshed
    // too, since the toy may have reached that level just now and the candy button then has to
    // give way.
    if (ToyMgr::instance()->isMaxLevel(m_toy->getClientActionId())) {
        m_spExpGauge->setPreferredSize(engine::Size(m_gaugeWidth, height));
        refreshAddCandyBtn();
        return;
    }
    // The percentage is used as a fraction: 0.25 of a gauge 200 wide gives 50.
    m_spExpGauge->setPreferredSize(engine::Size(m_toy->getExpPercent() * m_gaugeWidth, height));
}

// Shows the coins per hour and centres icon, number and unit as one row; when rolling, the number
// then counts from the old rate to the new one.
void ToyBuildingToyPopup::setAutogenCoin(bool rolling) {
    if (!m_toy) return;
    const float rate = m_toy->calcAutogenCoinPerHour();
    // The final number goes in first, because the row is laid out around the labels as they are;
    // the count-up starts only after that.
    if (m_lblCoin) m_lblCoin->setActionInfoNotRolling(static_cast<int>(rate));
    NodeSortInfo row(NodeSortDir::Right);
    row.addNodeWithGap(m_spCoin, 1.f);
    row.addNodeWithGap(m_lblCoin, 1.f);
    row.addNodeWithGap(m_lblCoinPerHour, 0.f);
    NodeSortUtil::nodeSortToCenterWithGap(kCoinRowCenterX, row);
    // Starts from the rate shown last: going from 120.6 to 150.2 counts from 120 to 150, as both
    // ends are cut to whole numbers.
    if (rolling && m_lblCoin) m_lblCoin->setActionInfo(static_cast<int>(m_coinRateShown), static_cast<int>(rate), 5);
    // Stored only after the roll, which still needs the old value, and kept with its fraction.
    m_coinRateShown = rate;
}

// Restores only the heights recorded on loading; the horizontal places stay as setAutogenCoin()
// laid them out.
void ToyBuildingToyPopup::repositionCoinText() {
    if (m_lblCoin) m_lblCoin->setPositionY(m_coinY);
    if (m_lblCoinPerHour) m_lblCoinPerHour->setPositionY(m_coinUnitY);
}

// Points are looked up by the toy's table id and not by its client action id, so two toys of the
// same kind show the same number.
void ToyBuildingToyPopup::updatePoint() {
    if (!m_toy) return;
    CommonUtil::setString(m_lblPoint, std::to_string(ToyMgr::instance()->getEarnedCollectedPoint(m_toy->getId())));
    if (m_tablePoint) m_tablePoint->refresh();
}

// The common last step of tab and view changes. m_tab has to be set by then, since the button
// state depends on it.
void ToyBuildingToyPopup::refreshPosAndVisible() {
    if (m_toy) refreshAddCandyBtn();
}

// Tabs, view change, lock and close stay usable. A later refreshUI() enables again what the toy's
// state and the current tab allow.
void ToyBuildingToyPopup::setAllButtonDisable() {
    for (engine::MenuItem* button : {m_btnCandy, m_btnCandyMax, m_btnMove, m_btnSell}) {
        CommonUtil::setEnableButton(button, false);
    }
}

void ToyBuildingToyPopup::refreshLock(bool locked, bool silent) { showLock(this, locked, silent); }

// Works on the screen it is given and finds the buttons by name, so it needs no members of this
// popup. Just one of the two shows, and it is named after the present state: "btn_toy_unlock"
// stands for an unlocked toy. The message appears only on locking, and not when silent.
void ToyBuildingToyPopup::showLock(engine::Node* screen, bool locked, bool silent) {
    CommonUtil::setVisibleByName(screen, "btn_toy_unlock", !locked);
    CommonUtil::setVisibleByName(screen, "btn_toy_lock", locked);
    if (locked && !silent) showMessageBox("TOY_LOCK_POPUP_TITLE", "TOY_LOCK_POPUP_TEXT");
}

// Without a stage there is nowhere to show the box, so the message is dropped.
void ToyBuildingToyPopup::showMessageBox(const char* titleKey, const char* textKey) {
    StageTown* stage = StageTown::instance();
    MsgBox* box = stage ? MsgBox::createWithFormat(STR::getUIText(textKey), MsgBox::TYPE_OK, STR::getUIText(titleKey))
                        : nullptr;
    if (!box) return;
    stage->addScreen(box, ZLayer::kPopup);
    box->open();
}

// --- the opener's calls ---------------------------------------------------------------------------------------

void ToyBuildingToyPopup::setSelector(engine::CallFunc* move, engine::CallFunc* close) {
    // Without a move action nothing is stored, not even the close action. A missing close action
    // leaves an earlier one in place.
    if (!move) return;
    m_moveCallFunc = move;
    if (close) m_closeCallFunc = close;
}

// The action takes the toy's ids instead of the toy, so it does not need the toy when it runs. The
// building is held as a plain pointer and has to exist until then. The stage is looked up at that
// moment, and without one nothing happens.
engine::CallFunc* ToyBuildingToyPopup::showGuideArrowsCall(Toy* toy) {
    if (!toy) return nullptr;
    ToyBuilding* building = toy->getBuilding();
    const long clientActionId = static_cast<long>(toy->getClientActionId());
    const int toyId = toy->getId();
    return engine::CallFunc::create([building, clientActionId, toyId] {
        if (StageTown* stage = StageTown::instance()) stage->showGuideArrows(ToyBuildingGuideArrowData(building, clientActionId), toyId);
    });
}

// Puts the popup into its starting state on the toy tab, whose own button is disabled as the
// current one. The toy has to be set by then.
bool ToyBuildingToyPopup::open() {
    runSequence("open_1");
    CommonUtil::setVisible(m_levelupEffect, false);
    CommonUtil::setVisible(m_pointEffect, false);
    CommonUtil::setEnableButton(m_btnTabToy, false);
    refreshUI();
    // Ticks until close() stops it.
    schedule(schedule_selector(ToyBuildingToyPopup::updateFeedTimer), kFeedTick);
    return UILayerModal::open();
}

// Several paths end here, and onMove() can arrive after its close action has already closed the
// popup, so the steps have to bear being run twice.
bool ToyBuildingToyPopup::close() {
    // Lets go of whatever the actions hold. onMove() therefore takes its own references before
    // anything can close the popup.
    m_moveCallFunc.reset();
    m_closeCallFunc.reset();
    unschedule(schedule_selector(ToyBuildingToyPopup::updateFeedTimer));
    // The timer has just been stopped, so feed presses still waiting for it are sent now instead
    // of being lost.
    reqFeed();
    hideStyleUpWait();
    return UILayerModal::close();
}

// A node's position is given in its parent's space, so the parent does the conversion. Without the
// button or a parent the result is the zero point.
engine::Vec2 ToyBuildingToyPopup::getAddCandyBtnPos() const {
    if (!m_btnCandy || !m_btnCandy->getParent()) return engine::Vec2::ZERO;
    return m_btnCandy->getParent()->convertToWorldSpace(m_btnCandy->getPosition());
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyBuildingToyPopup::onClose(engine::Ref*) { close(); }

// The view survives a change of tab: from the point tab with the toyball showing, "toy_ball" is
// played and not "toy". A press on the current tab does nothing.
void ToyBuildingToyPopup::onToy(engine::Ref*) {
    if (!isPointTab()) return;
    m_tab = kToyTab;
    runSequence(isToyballView() ? "toy_ball" : "toy");
    CommonUtil::setEnableButton(m_btnTabToy, false);
    CommonUtil::setEnableButton(m_btnTabPoint, true);
    refreshPosAndVisible();
}

void ToyBuildingToyPopup::onPoint(engine::Ref*) {
    if (isPointTab()) return;
    // Set before refreshPosAndVisible(), which hides the feeding controls only when it finds the
    // point tab current.
    m_tab = kPointTab;
    runSequence(isToyballView() ? "collect_point_toy_ball" : "collect_point_toy");
    // The points are read when the tab is opened, so they include those earned since the popup
    // opened.
    updatePoint();
    refreshPosAndVisible();
    CommonUtil::setEnableButton(m_btnTabToy, true);
    CommonUtil::setEnableButton(m_btnTabPoint, false);
    // Opening the tab counts as having seen what is new in it.
    CommonUtil::setVisible(m_newMark, false);
}

// Switches between toy and toyball without leaving the tab. Tab and view together give four
// timelines; from the toyball on the point tab, for example, "collect_point_toy" is played.
void ToyBuildingToyPopup::onChange(engine::Ref*) {
    if (isToyballView()) {
        runSequence(isPointTab() ? "collect_point_toy" : "toy");
    } else {
        runSequence(isPointTab() ? "collect_point_toy_ball" : "toy_ball");
    }
    NodeUtil::highlight(m_btnChange, 1.f, 0.9f, 1.1f, 2, 1.f);
    refreshPosAndVisible();
}

bool ToyBuildingToyPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The displayed figure reacts, not the toy it stands for. It is given the toy's id before
    // playVoice(), so that the voice belongs to this toy.
    if (Toy* figure = ToyFigure::touched(m_nodeToy, kToyTag, touch)) {
        figure->animateClick();
        if (m_toy) {
            figure->setId(m_toy->getId());
            figure->playVoice();
        }
    }
    // The touch goes on to the base class even when it hit the figure, so the modal handling stays
    // the same.
    return UILayerModal::onTouchBegan(touch, event);
}

// The button is named after the state it shows, so pressing "unlock" asks for the toy to be
// locked, and the other one asks for the reverse.
void ToyBuildingToyPopup::onToyUnlock(engine::Ref*) { requestLock(true); }

void ToyBuildingToyPopup::onToyLock(engine::Ref*) { requestLock(false); }

// Only sends the request. The buttons do not change here; refreshLock() shows the new state.
void ToyBuildingToyPopup::requestLock(bool lock) {
    if (m_toy) Comm::instance()->tbToyLock(m_toy->getClientActionId(), m_toy->getId(), lock);
}

// The actions are held by value: the close action may close the opener, and this popup with it.
void ToyBuildingToyPopup::onMove(engine::Ref*) {
    const engine::RefPtr<engine::CallFunc> move = m_moveCallFunc;
    const engine::RefPtr<engine::CallFunc> closeAction = m_closeCallFunc;
    // Copied as well, because it decides at the end which screen to close, when the popup has
    // already been closed.
    ToyBuilding* building = m_building;
    runCallback(move);
    runCallback(closeAction);
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // Moving happens in the town, so the toy box or town hall screen has to go too. Other
    // buildings have no screen to close here.
    if (dynamic_cast<ToyBox*>(building)) {
        stage->closeToyBoxUI();
    } else if (dynamic_cast<TownHall*>(building)) {
        stage->closeTownHallUI();
    }
}

// A toy at the top level takes no more candy, so the player is offered the toy tower of its main
// colour instead.
void ToyBuildingToyPopup::onCandyMax(engine::Ref*) {
    const TbToy* toy = record();
    StageTown* stage = StageTown::instance();
    if (!toy || !stage) return;
    // Held by the confirm action, so the popup still exists if it is closed before the player
    // answers.
    const engine::RefPtr<ToyBuildingToyPopup> self(this);
    stage->showAlertObject(TbObject::TOY_TOWER, STR::getUIText("TOY_TOWER_ADD_POPUP_TITLE"),
                           STR::getUIText("FEED_CANDY_TOY_MAX_POPUP_TEXT"), toy->getMainColor(), true,
                           engine::CallFunc::create([self] { self->callback_tower_move(); }), nullptr);
}

void ToyBuildingToyPopup::callback_tower_move() {
    // The close action may release the popup, while its toy is still needed below.
    const engine::RefPtr<ToyBuildingToyPopup> self(this);
    runCallback(m_closeCallFunc);
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    const TbToy* toy = record();
    if (!map || !toy) return;
    const COLOR_TYPE colour = toy->getMainColor();
    DataMgr* data = DataMgr::instance();
    // Looks for a tower of the toy's main colour already standing in the town; the first match is
    // used.
    for (MapObject* object : map->getMapObjects()) {
        const TbObject* objectRecord = object ? object->getTbObject() : nullptr;
        if (!objectRecord || objectRecord->getType() != TbObject::TOY_TOWER) continue;
        const tbToyTower* row = data->getTbToyTowerList(objectRecord->getId(), 1);
        if (!row || row->towerProperty != colour) continue;
        // The tower found is made movable and brought into focus, and the early return keeps the
        // shop from opening.
        object->setMovable();
        stage->setFocusedLayer(object);
        close();
        return;
    }
    // Reached only when no tower of that colour stands in the town: the shop opens so that one can
    // be bought.
    TDManager::instance()->trackOpenShop(kInflowPath);
    stage->openShopUI(0, COLOR_ALL);
    const tbToyTower* tower = data->getTbToyTowerFromColor(colour);
    // The shop screen is fetched only after openShopUI(), which has to bring it up first. Without
    // a table row for the colour it is not scrolled.
    if (ShopUI* shop = stage->getShopUI(); shop && tower) shop->setScrollCellPosition(ShopUI::FACILITY, tower->objectId);
    close();
}

// Only opens the confirmation; the sale is made in doToySell() once the player agrees. A locked
// toy is refused first, with a message about unlocking it.
void ToyBuildingToyPopup::onSell(engine::Ref*) {
    if (!m_toy) return;
    StageTown* stage = StageTown::instance();
    if (m_toy->isLock()) {
        showMessageBox("TOY_UNLOCK_NEED_POPUP_TITLE", "TOY_UNLOCK_NEED_POPUP_TEXT");
        return;
    }
    // refreshUI() disables the button for a toy in the lab; this check also covers a toy that has
    // gone there since.
    if (m_toy->isInToyLab()) {
        if (stage) stage->showMessage(STR::getUIText("ERROR_OCCURRED"), MsgBox::TYPE_OK, "", 0.f);
        return;
    }
    ToyBuildingSalePopup* sale = stage ? ToyBuildingSalePopup::createByCCB() : nullptr;
    if (!sale) return;
    // Held by the confirm action, so doToySell() has its popup even if that was closed while the
    // question was open.
    const engine::RefPtr<ToyBuildingToyPopup> self(this);
    sale->setSelector(engine::CallFunc::create([self] { self->doToySell(); }));
    // A missing record is ignored by setToy(), and doToySell() checks for it again before selling.
    sale->setToy(record(), m_toy->getLevel());
    stage->addScreen(sale, ZLayer::kPopup);
    sale->open();
}

// Everything the sale needs is taken first: the registry lets the toy go, and the popup closes itself.
void ToyBuildingToyPopup::doToySell() {
    // Checked afresh, since time has passed since the question was asked. After a sale m_toy is
    // null, so a second confirmation ends here.
    const TbToy* toy = record();
    if (!m_toy || !m_building || !toy) return;
    StageTown* stage = StageTown::instance();
    // onSell() does not test this itself; it relies on the button being disabled for such a toy.
    if (!toy->isSellable()) {
        if (stage) stage->showMessage(STR::getUIText("ERROR_OCCURRED"), MsgBox::TYPE_OK, "", 0.f);
        return;
    }
    const engine::RefPtr<ToyBuildingToyPopup> self(this);
    // Keeps the toy in existence through both removals, which still need its pointer.
    const engine::RefPtr<Toy> sold(m_toy);
    ToyBuilding* building = m_building;
    // Ids, price and building type are copied here because the code after the removals and the
    // closing still uses them.
    const int64_t toyClientActionId = sold->getClientActionId();
    const int64_t buildingClientActionId = building->getClientActionId();
    const int toyId = toy->getId();
    const int price = toy->getSellPriceCoin();
    const bool townHall = dynamic_cast<TownHall*>(building) != nullptr;
    const bool toyBox = dynamic_cast<ToyBox*>(building) != nullptr;
    // presses still counted leave before the sale: the server would refuse feeds of a sold toy
    reqFeed();

    if (stage) {
        engine::Vec2 from = engine::Vec2::ZERO;
        float delay = 0.f;
        // In this case the coins start from the toy's own place. Its gathered coins are collected
        // first, and the sale's coins wait only if there were some. Both need the toy before it is
        // removed.
        if (townHall && ToyMgr::instance()->isDisposed(sold.get())) {
            const bool gathered = sold->gatherAutogenCoin(false);
            from = NodeUtil::worldPositionOf(sold.get());
            delay = gathered ? kSaleCoinDelay : 0.f;
        } else if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
            const engine::Size design = view->getDesignResolutionSize();
            // Otherwise the coins start from the middle of the design area: (480, 320) for a
            // design size of 960 by 640.
            from = engine::Vec2(design.width / 2.f, design.height / 2.f);
        }
        stage->showCoinEffect(from, price, delay, true);
    }
    TDManager* analytics = TDManager::instance();
    analytics->trackItemSell(toyId, "TOY", kSellPosition);
    analytics->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_TOY_SALE,
                                   {{CommonUtil::replaceCurrencyType2Str(CURRENCY_COIN), price,
                                     InventoryMgr::instance()->getCurrency(CURRENCY_COIN)}});
    Comm::instance()->tbToyMapObjectSell(toyClientActionId, buildingClientActionId);
    // The building gives the toy up before the registry does, and only then is the popup's own
    // pointer cleared.
    building->removeToy(sold.get());
    ToyMgr::instance()->removeToy(sold.get());
    m_toy = nullptr;
    // Compared by client action id, so selling another toy of the same kind asks for nothing. If
    // the sold toy was the representing one, the current choice is requested from the server
    // again.
    const RepresentToyData* represent = SocialMgr::instance()->getRepresentToy();
    if (represent && represent->client_action_id == toyClientActionId) Comm::instance()->toyRepresentGet();
    close();
    if (!stage) return;
    // The screen below is refreshed after the removal, so it no longer finds the sold toy in the
    // building.
    if (toyBox) {
        stage->refreshToyBoxUI(true, false);
    } else if (townHall) {
        stage->refreshTownHallUI(false);
    }
}
