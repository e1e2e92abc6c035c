/*
 * Runs the crossing of two toys in a lab, from choosing the pair to the countdown and the skip for
 * gems. refresh picks the view from the lab's state: the ready view collects candidates for both
 * lists, the crossing view shows the pair and ticks each second, and other states close the
 * screen. A side's choice is kept only as the figure in its drop animation, which the lists,
 * buttons and request read back. A press in a list reaches selectToy, two chosen toys enable the
 * buttons, and doCross sends the request. The lab must be set before open.
 */
#include "ToyLab/ToyLabCrossUI.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Town/StageInterface.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabCrossAttributePopup.h"
#include "ToyLab/ToyLabCrossColorballAni.h"
#include "ToyLab/ToyLabCrossDefaultAni.h"
#include "ToyLab/ToyLabCrossEventPopup.h"
#include "ToyLab/ToyLabCrossPreviewPopup.h"
#include "ToyLab/ToyLabCrossSkipConfirmPopup.h"
#include "ToyLab/ToyLabCrossTable.h"
#include "ToyLab/ToyLabCrossTableItem.h"
#include "ToyLab/ToyLabCrossToyDropAni.h"
#include "ToyLab/ToyLabMgr.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kGuideLayout = "toy_lab_cross_popup_info.ccbi";
constexpr const char* kTown = "TOWN";
constexpr int kTutorialPairResults = 6;
constexpr int kTutorialCrossAnimationEnd = 7;
constexpr int kCrossGuideStory = 10004;
constexpr int kAdjustNewPair = 3;
constexpr int kAdjustRepeatedPair = 4;
constexpr float kGaugeMinWidth = 18.f;
constexpr float kCountdownInterval = 1.f;
constexpr const char* kLightLoopKey = "unique_key_for_cross_on_ani";
constexpr const char* kGlowLoopKey = "unique_key_for_glow_ani";

void showWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, false);
}

void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

void openCrossGuide() { CommonGuidePopup::openOverTown(kGuideLayout, ZLayer::kPopup); }

// Runs a town tutorial step only if it is not yet cleared, so later crosses pass it by.
void runTownStepWhileOpen(int step) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (!tutorial->isClear(kTown, step)) tutorial->excuteTutorial(kTown, step, nullptr);
}

// What orders the candidates, best first; the client action id last makes the order total.
struct CandidateKey {
    bool crossable;
    bool known;
    int grade;
    int level;
    int toyId;
    int64_t clientActionId;
    Toy* toy;
};

// The record is looked up once per toy here, not at each comparison of the sort. A toy without a
// record gets grade -1, and comesBefore puts it after the known toys of equal crossability.
CandidateKey candidateKeyOf(Toy* toy) {
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    return {toy->isCrossAvailable(), record != nullptr, record ? static_cast<int>(record->getGrade()) : -1,
            toy->getLevel(), toy->getId(), toy->getClientActionId(), toy};
}

// Crossability outweighs all else: a crossable toy of grade 1 comes before an uncrossable one of
// grade 4. Within equal grades level 20 precedes level 12, and lower ids settle the rest. Equal
// keys give false, as std::sort requires.
bool comesBefore(const CandidateKey& a, const CandidateKey& b) {
    if (a.crossable != b.crossable) return a.crossable;
    if (a.known != b.known) return a.known;
    if (a.grade != b.grade) return a.grade > b.grade;
    if (a.level != b.level) return a.level > b.level;
    if (a.toyId != b.toyId) return a.toyId < b.toyId;
    return a.clientActionId < b.clientActionId;
}

engine::Vec2 worldPositionOf(const engine::Node* node) {
    if (!node || !node->getParent()) return engine::Vec2(0.f, 0.f);
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace

// --- reading and binding -----------------------------------------------------------------------------------

ToyLabCrossUI* ToyLabCrossUI::createByCCB() {
    auto* screen = LayoutScreen::read<ToyLabCrossUI, ToyLabCrossUILoader>(
        {{"ToyLabCrossTable", ToyLabCrossTableLoader::loader()},
         {"ToyLabCrossDefaultAni", ToyLabCrossDefaultAniLoader::loader()},
         {"ToyLabCrossToyDropAni", ToyLabCrossToyDropAniLoader::loader()}});
    if (!screen) return nullptr;
    // The effects are bound while the layout is read, so their managers can be given only now.
    // Effects the layout does not have are skipped.
    ToyLabCrossDefaultAni* const effects[] = {screen->_selectLeft, screen->_selectRight,  screen->_dropLeft,
                                              screen->_dropRight,  screen->_toyballOnAni, screen->_toyballGlowAni};
    for (ToyLabCrossDefaultAni* effect : effects)
        if (effect) effect->setAnimationManager(LayoutFile::animationManagerOf(effect));
    return screen;
}

bool ToyLabCrossUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_left", _tableLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_right", _tableRight)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_toy_select_ani_left", _selectLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_toy_select_ani_right", _selectRight)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_toy_drop_ani_left", _dropLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_toy_drop_ani_right", _dropRight)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballCrossOn", _toyballCrossOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_toyball_on_ani", _toyballOnAni)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_toyball_on_glow_ani", _toyballGlowAni)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballCrossOff", _toyballCrossOff)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_remainTime", _lblRemainTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_remainTimeGauge", _remainTimeGauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_skipCost", _lblSkipCost)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_cross", _btnCross)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_possibleCross", _btnPossibleCross)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_btnCrossOnText", _lblBtnCrossOnText)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_btnCrossOffText", _lblBtnCrossOffText)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_btnCrossOnEffect", _btnCrossOnEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilterLeft", _selectedFilterLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColorLeft", _selectedFilterColorLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilterRight", _selectedFilterRight)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColorRight", _selectedFilterColorRight)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_possibleCrossIconOn", _possibleCrossIconOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_possibleCrossIconOff", _possibleCrossIconOff)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_possibleCrossTxOn", _possibleCrossTxOn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_possibleCrossTxOff", _possibleCrossTxOff)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_possible_btn_event_effect", _possibleBtnEventEffect)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyLabCrossUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(ToyLabCrossUI::onClose)},
                                   {"onPossibleCross", menu_selector(ToyLabCrossUI::onPossibleCross)},
                                   {"onCross", menu_selector(ToyLabCrossUI::onCross)},
                                   {"onSkip", menu_selector(ToyLabCrossUI::onSkip)},
                                   {"onAttributeLeft", menu_selector(ToyLabCrossUI::onAttributeLeft)},
                                   {"onAttributeRight", menu_selector(ToyLabCrossUI::onAttributeRight)},
                                   {"onCrossEvent", menu_selector(ToyLabCrossUI::onCrossEvent)},
                                   {"onInfo", menu_selector(ToyLabCrossUI::onInfo)}});
}

void ToyLabCrossUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    GameLog::info("ToyLabCrossUI::onNodeLoaded");
    const engine::Size design = CommonUtil::getDesignSize();
    setContentSize(engine::Size(getContentSize().width, design.height));
    // Stretches the background to the design width: 1280 over a width of 1024 gives a scale of
    // 1.25. The width check avoids dividing by zero.
    if (_bg && _bg->getContentSize().width > 0.f) _bg->setScaleX(design.width / _bg->getContentSize().width);
    // Taken before the countdown first narrows the gauge, since this width stands for the full
    // time.
    if (_remainTimeGauge) _gaugeSize = _remainTimeGauge->getContentSize();
    CommonUtil::setVisibleByName(this, "lbl_possibleCnt", false);
    CommonUtil::setVisibleByName(this, "sp_possibleCntBG", false);
    CommonUtil::setVisible(_toyballCrossOn, false);
}

// --- set-up, open, refresh ---------------------------------------------------------------------------------

void ToyLabCrossUI::onExit() {
    // When the screen leaves while the balls play, their callback may not come to take the wait
    // layer down, so it is done here. The flag keeps this from hiding a layer that was not put up
    // for the balls.
    if (_ballsPlaying) {
        _ballsPlaying = false;
        hideWaitLayer();
    }
    UILayerModal::onExit();
}

// An object that is not a ToyLab leaves the screen without a lab, and open then refuses. This cast
// is also what makes the static_cast in getLab valid.
void ToyLabCrossUI::setMapObject(MapObject* object) { _lab.reset(dynamic_cast<ToyLab*>(object)); }

ToyLab* ToyLabCrossUI::getLab() const { return static_cast<ToyLab*>(_lab.get()); }

bool ToyLabCrossUI::open() {
    if (!getLab() || !UILayerModal::open()) return false;
    Comm::instance()->flush();
    // The stored pair is looked up among the candidates, so this has an effect only after a
    // refresh in the ready state.
    if (_repeat) repeatCross();
    if (_toyballGlowAni) _toyballGlowAni->hide();
    TutorialMgr* tutorial = TutorialMgr::instance();
    // The guide is passed to the story as its action, and neither is started here before
    // isOpeningCompleted holds.
    if (tutorial->isOpeningCompleted() && !tutorial->isClearStory(kCrossGuideStory))
        tutorial->excuteStory(kCrossGuideStory, engine::CallFunc::create([] { openCrossGuide(); }));
    return true;
}

void ToyLabCrossUI::refresh() {
    ToyLab* lab = getLab();
    if (!lab) return;
    switch (lab->getState()) {
        case TOYLAB_STATE_NONE: refreshStateReady(); break;
        case TOYLAB_STATE_CROSSING: refreshStateIng(); break;
        default: close(); return;
    }
    CommonUtil::setVisibleByName(this, "node_cross_event_banner", ToyLabMgr::instance()->getCrossEventInfo()->isEvent());
}

void ToyLabCrossUI::refreshStateReady() {
    runTimeline("open");
    // The filters hold indices into this list, so it is rebuilt before initAllTableData, and the
    // views are reloaded only after that. Each list also needs its screen set first, or its filter
    // stays empty.
    _candidates = collectCandidates();
    for (ToyLabCrossTable* table : {_tableLeft, _tableRight}) {
        if (!table) continue;
        table->setParentUI(this);
        if (table->getTableView()) table->getTableView()->clearTouches();
    }
    initAllTableData();
    refreshAllTableData();
    setPossibleCross(false);
}

void ToyLabCrossUI::refreshStateIng() {
    runTimeline("ing");
    if (_toyballOnAni) _toyballOnAni->hide();
    if (_toyballGlowAni) _toyballGlowAni->hide();
    CommonUtil::setVisible(_selectedFilterLeft, false);
    CommonUtil::setVisible(_selectedFilterRight, false);
    if (ToyLab* lab = getLab()) {
        const ToyCrossInfo& info = lab->getCrossInfo();
        const struct {
            ToyLabCrossToyDropAni* drop;
            int64_t toy;
            bool faceRight;
        } sides[] = {{_dropLeft, info.toyClientActionId1, true}, {_dropRight, info.toyClientActionId2, false}};
        for (const auto& side : sides) {
            if (!side.drop) continue;
            // The pair comes from the lab's record, not from an earlier choice on this screen. A
            // null toy leaves the side without a figure.
            side.drop->attachToy(ToyMgr::instance()->getToyFromClientActionId(side.toy), side.faceRight);
            side.drop->animateClick();
            side.drop->repeat();
        }
    }
    if (_selectLeft) _selectLeft->repeat();
    if (_selectRight) _selectRight->repeat();
    // Called directly so the label, gauge and price are right at once; the schedule first fires a
    // second later.
    updateRemainTime(0.f);
    schedule(schedule_selector(ToyLabCrossUI::updateRemainTime), kCountdownInterval);
}

void ToyLabCrossUI::updateRemainTime(float) {
    ToyLab* lab = getLab();
    if (!lab) return;
    const ToyCrossInfo& info = lab->getCrossInfo();
    const int64_t remaining = info.completeTime - EnvMgr::instance()->getCurrentTime();
    // A remainder of zero is still drawn. Below zero the lab's state decides through refresh what
    // to show next.
    if (remaining < 0) {
        unschedule(schedule_selector(ToyLabCrossUI::updateRemainTime));
        refresh();
        return;
    }
    CommonUtil::setString(_lblRemainTime, TimeUtil::toString(static_cast<int>(remaining)));
    // The gauge shrinks with the time left. Started at 1000 and complete at 4600, a cross at time
    // 3700 has 900 of 3600 left, a quarter.
    CommonUtil::setGaugeWidth(_remainTimeGauge, remaining, info.completeTime - info.startTime, kGaugeMinWidth,
                              _gaugeSize.width);
    CommonUtil::setString(_lblSkipCost, make_string::formatNumber(info.getSkipPrice()));
}

// --- candidates and choice ---------------------------------------------------------------------------------

std::vector<Toy*> ToyLabCrossUI::collectCandidates() {
    const ToyMgr* toys = ToyMgr::instance();
    std::vector<CandidateKey> keys;
    keys.reserve(static_cast<std::size_t>(toys->getToyCount()));
    for (int k = 0; k < toys->getToyCount(); ++k) {
        Toy* toy = toys->getToyFromIndex(k);
        // Busy toys are left out. Toys that cannot be crossed stay in, after those that can.
        if (toy && !toy->isBusy()) keys.push_back(candidateKeyOf(toy));
    }
    std::sort(keys.begin(), keys.end(), comesBefore);
    std::vector<Toy*> sorted;
    sorted.reserve(keys.size());
    for (const CandidateKey& key : keys) sorted.push_back(key.toy);
    return sorted;
}

// An index past the end gives null, which the lists need while their filter is older than the
// candidates.
Toy* ToyLabCrossUI::getToy(std::size_t index) const { return index < _candidates.size() ? _candidates[index] : nullptr; }

Toy* ToyLabCrossUI::getSelectToy(bool left) const {
    ToyLabCrossToyDropAni* drop = dropAni(left);
    return drop ? drop->getAttachedToy() : nullptr;
}

int64_t ToyLabCrossUI::chosenId(bool left) const {
    // The figure carries the chosen toy's id; 0 means that nothing is chosen on this side.
    const Toy* chosen = getSelectToy(left);
    return chosen ? chosen->getClientActionId() : 0;
}

// A toy that was busy when the candidates were collected is not found and gives -1.
int64_t ToyLabCrossUI::getToyIdx(int64_t clientActionId) const {
    for (std::size_t k = 0; k < _candidates.size(); ++k)
        if (_candidates[k] && _candidates[k]->getClientActionId() == clientActionId) return static_cast<int64_t>(k);
    return -1;
}

void ToyLabCrossUI::selectToy(Toy* toy, ssize_t, bool left) {
    if (!toy) return;
    const int64_t id = toy->getClientActionId();
    if (chosenId(!left) == id) return;  // taken by the other side
    // Pressing the chosen toy again takes the choice back.
    if (chosenId(left) == id) {
        deselect(left);
        updateTableData(id, 0);
        return;
    }
    // Read before attachToy replaces the figure, or the old toy's rows would keep their marks.
    const int64_t previous = chosenId(left);
    if (ToyLabCrossDefaultAni* effect = selectAni(left)) effect->show();
    if (ToyLabCrossToyDropAni* drop = dropAni(left)) {
        // Only the left side's figure is turned to face right.
        drop->attachToy(toy, left);
        drop->animateIdle();
        drop->show();
    }
    // Asks for the figures again, because attachToy can leave none; only two real figures count as
    // a pair.
    const Toy* other = getSelectToy(!left);
    if (other && getSelectToy(left)) {
        setPossibleCross(true);
        // Until the tutorial step is cleared, a new pair also asks for its combination. The wait
        // layer comes up only if that call reports success.
        if (!TutorialMgr::instance()->isClear(kTown, kTutorialPairResults) &&
            Comm::instance()->toyCompositeCombination(toy->getId(), other->getId()))
            showWaitLayer();
    }
    // Last, because the cells read the new choice back from the screen as they render.
    updateTableData(previous, id);
}

void ToyLabCrossUI::deselect(bool left) {
    if (ToyLabCrossDefaultAni* effect = selectAni(left)) effect->hide();
    if (ToyLabCrossToyDropAni* drop = dropAni(left)) {
        drop->detachToy();
        drop->hide();
    }
    // One toy is not a pair, so the pair's buttons go off, even if the other side keeps its toy.
    setPossibleCross(false);
}

// Each list marks the toys of both sides: the rows of the toy left and the toy taken, in both.
void ToyLabCrossUI::updateTableData(int64_t previous, int64_t chosen) {
    for (ToyLabCrossTable* table : {_tableLeft, _tableRight}) {
        if (!table) continue;
        // Id 0 stands for no toy. Changing the left toy from 101 to 205 re-renders both toys' rows
        // in both lists: the right list must offer 101 again and refuse 205.
        if (previous != 0) table->updateToy(previous);
        if (chosen != 0 && chosen != previous) table->updateToy(chosen);
    }
}

void ToyLabCrossUI::initAllTableData() {
    if (_tableLeft) _tableLeft->initTable(ToyLabCrossTable::SIDE_LEFT);
    if (_tableRight) _tableRight->initTable(ToyLabCrossTable::SIDE_RIGHT);
}

void ToyLabCrossUI::refreshAllTableData() {
    if (_tableLeft) _tableLeft->refresh();
    if (_tableRight) _tableRight->refresh();
}

// --- the pair's buttons --------------------------------------------------------------------------------------

void ToyLabCrossUI::setPossibleCross(bool on) {
    setEnableCrossPossibleButton(on);
    CommonUtil::setVisible(_toyballCrossOff, !on);
    CommonUtil::setVisible(_toyballCrossOn, on);
    // With a pair the light and glow play their opening and then loop; without one a loop still
    // waiting to start is cancelled.
    if (on) {
        loopAfterShow(_toyballOnAni, kLightLoopKey);
        loopAfterShow(_toyballGlowAni, kGlowLoopKey);
    } else {
        stopLoop(_toyballOnAni, kLightLoopKey);
        stopLoop(_toyballGlowAni, kGlowLoopKey);
    }
    setEnableCrossButton(on);
}

void ToyLabCrossUI::loopAfterShow(ToyLabCrossDefaultAni* effect, const char* key) {
    if (!effect) return;
    // The repeat starts when the opening has run its length. The key lets stopLoop cancel it
    // during that wait.
    effect->show();
    // The effect is a descendant: it lives as long as this schedule can run.
    scheduleOnce([effect](float) { effect->repeat(); }, effect->getShowAniDuration(), key);
}

void ToyLabCrossUI::stopLoop(ToyLabCrossDefaultAni* effect, const char* key) {
    if (!effect) return;
    // Cancelled before hiding; a repeat left waiting would start the effect again after the pair
    // is gone.
    unschedule(key);
    effect->hide();
}

void ToyLabCrossUI::setEnableCrossPossibleButton(bool on) {
    CommonUtil::setEnableButton(_btnPossibleCross, on);
    CommonUtil::setVisible(_possibleCrossIconOn, on);
    CommonUtil::setVisible(_possibleCrossTxOn, on);
    CommonUtil::setVisible(_possibleCrossIconOff, !on);
    CommonUtil::setVisible(_possibleCrossTxOff, !on);
}

void ToyLabCrossUI::setEnableCrossButton(bool on) {
    // Only turning on runs a timeline; turning off leaves the current one as it is.
    if (on) runTimeline("select");
    CommonUtil::setEnableButton(_btnCross, on);
    CommonUtil::setVisible(_lblBtnCrossOnText, on);
    CommonUtil::setVisible(_lblBtnCrossOffText, !on);
    CommonUtil::setVisible(_btnCrossOnEffect, on);
    const Toy* left = getSelectToy(true);
    const Toy* right = getSelectToy(false);
    // Shown only for two toys that are the material of the cross event. The null checks stand
    // before the ids are read.
    CommonUtil::setVisible(_possibleBtnEventEffect,
                           on && left && right && ToyLabMgr::instance()->isCrossEventMaterialToys(left->getId(), right->getId()));
}

// --- the cross -------------------------------------------------------------------------------------------------

void ToyLabCrossUI::onCross(engine::Ref*) { doCross(); }

void ToyLabCrossUI::doCross() {
    ToyLab* lab = getLab();
    // These are display figures, but they carry the client action ids of the real toys, which the
    // request sends.
    const Toy* left = getSelectToy(true);
    const Toy* right = getSelectToy(false);
    if (!lab || !lab->getTbObject() || !left || !right) return;
    // A friend's lab is not the visitor's to cross in.
    if (EnvMgr::instance()->amINeighborHome()) return;
    // When the call fails, nothing is tracked or stored, so the last stored pair stays as it was.
    if (!Comm::instance()->toyComposite(lab->getClientActionId(), lab->getTbObject()->getId(), left->getClientActionId(),
                                        right->getClientActionId()))
        return;
    const bool repeat = isRepeat();  // before the pair is stored anew
    TDManager::CombieInfo leftInfo;
    TDManager::CombieInfo rightInfo;
    leftInfo.setInfo(left, 1);
    rightInfo.setInfo(right, 2);
    TDManager::instance()->trackToyLabCombieStart(repeat, leftInfo, rightInfo);
    AdjustCaller::instance()->sendGameEvent(repeat ? kAdjustRepeatedPair : kAdjustNewPair);
    showWaitLayer();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Stored as decimal text, the form readStoredToyId parses back to 64 bits.
    store->setStringForKey(kRepeatLeftKey, std::to_string(left->getClientActionId()));
    store->setStringForKey(kRepeatRightKey, std::to_string(right->getClientActionId()));
}

void ToyLabCrossUI::progressCrossAni() {
    ToyLabCrossColorballAni* balls = ToyLabCrossColorballAni::createByCCB();
    if (!balls) return;
    if (ToyLab* lab = getLab()) {
        const TbToy* left = DataMgr::instance()->getTbToy(lab->getCrossInfo().toyId1);
        const TbToy* right = DataMgr::instance()->getTbToy(lab->getCrossInfo().toyId2);
        if (left && right) balls->setColorInfo(left->getColors(), right->getColors());
    }
    // The balls are a child: their callback cannot outlive this screen.
    balls->addCallback([this] { progressCrossAniCallback(); });
    // Up before the balls open: balls that cannot play end at once and take it down again.
    showWaitLayer();
    // Set before open, since balls that end at once run the callback inside it; set afterwards,
    // the flag would stay true and onExit would hide the wait layer again.
    _ballsPlaying = true;
    addChild(balls);
    balls->open();
}

void ToyLabCrossUI::progressCrossAniCallback() {
    const engine::RefPtr<ToyLabCrossUI> keepAlive(this);  // the refresh may close the screen
    // Cleared before the refresh, so an onExit caused by it does not hide the wait layer a second
    // time.
    _ballsPlaying = false;
    hideWaitLayer();
    refresh();
    runTownStepWhileOpen(kTutorialCrossAnimationEnd);
}

// --- the repeat pair -----------------------------------------------------------------------------------------

int64_t ToyLabCrossUI::readStoredToyId(const char* key) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "0");
    if (text.empty()) return 0;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise be
    // taken for its own.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number in range: "205" gives 205, while "205x" and a number too
    // large for 64 bits give 0, meaning no toy.
    if (errno != 0 || !end || *end != '\0') return 0;
    return static_cast<int64_t>(value);
}

bool ToyLabCrossUI::isRepeat() const {
    const int64_t left = chosenId(true);
    const int64_t right = chosenId(false);
    if (left == 0 || right == 0) return false;
    // Sides count: after 101 left and 205 right, the same choice is a repeat, but 205 left and 101
    // right is a new pair.
    return readStoredToyId(kRepeatLeftKey) == left && readStoredToyId(kRepeatRightKey) == right;
}

void ToyLabCrossUI::repeatCross() {
    const int64_t leftIndex = getToyIdx(readStoredToyId(kRepeatLeftKey));
    const int64_t rightIndex = getToyIdx(readStoredToyId(kRepeatRightKey));
    // Both toys must be candidates now; half a pair is not restored.
    if (leftIndex < 0 || rightIndex < 0) return;
    const Toy* left = getToy(static_cast<std::size_t>(leftIndex));
    const Toy* right = getToy(static_cast<std::size_t>(rightIndex));
    // selectCell calls the item's onSelect directly, past the disabled button, so toys in a toy
    // box are refused here.
    if (!left || !right || left->getBuildingObjectType() == TbObject::TOY_BOX ||
        right->getBuildingObjectType() == TbObject::TOY_BOX)
        return;
    // The lists show every candidate after a refresh: a candidate's index is its row.
    if (_tableLeft) _tableLeft->selectCell(static_cast<ssize_t>(leftIndex));
    // The second choice completes the pair and turns the buttons on through selectToy.
    if (_tableRight) _tableRight->selectCell(static_cast<ssize_t>(rightIndex));
}

// --- colour filters --------------------------------------------------------------------------------------------

void ToyLabCrossUI::onAttributeLeft(engine::Ref*) { sortAttribute(true); }
void ToyLabCrossUI::onAttributeRight(engine::Ref*) { sortAttribute(false); }

void ToyLabCrossUI::sortAttribute(bool left) {
    // One popup, found by its tag, serves both sides and is made at the first use.
    auto* popup = dynamic_cast<ToyLabCrossAttributePopup*>(getChildByTag(kAttributePopupTag));
    if (popup) {
        popup->open();
    } else {
        popup = ToyLabCrossAttributePopup::createByCCB();
        if (!popup) return;
        addChild(popup, 0, kAttributePopupTag);
        popup->open();
    }
    // Given on each call, because the popup may last have served the other side.
    if (left) popup->addSelectCallback([this](COLOR_TYPE color) { sortAttributeLeft(color); });
    else popup->addSelectCallback([this](COLOR_TYPE color) { sortAttributeRight(color); });
    popup->setUIPos(left);
}

void ToyLabCrossUI::sortAttributeLeft(COLOR_TYPE color) {
    setSelectedFilter(color, true);
    // Only the rows change: a chosen toy that the filter hides stays chosen, and its figure stays
    // on its side.
    if (_tableLeft) _tableLeft->sortAttribute(color);
}

void ToyLabCrossUI::sortAttributeRight(COLOR_TYPE color) {
    setSelectedFilter(color, false);
    if (_tableRight) _tableRight->sortAttribute(color);
}

void ToyLabCrossUI::setSelectedFilter(COLOR_TYPE color, bool left) {
    CommonUtil::setVisible(left ? _selectedFilterLeft : _selectedFilterRight, color != COLOR_ALL);
    if (color != COLOR_ALL)
        CommonUtil::setTexture(left ? _selectedFilterColorLeft : _selectedFilterColorRight,
                               IconUtil::getColorAttributeFromType(color, false, false));
}

// --- preview, skip, events, guide, close -----------------------------------------------------------------------

void ToyLabCrossUI::onPossibleCross(engine::Ref*) { showCrossPreviewPopup(); }

void ToyLabCrossUI::showCrossPreviewPopup() {
    ToyLabCrossPreviewPopup* popup = ToyLabCrossPreviewPopup::createByCCB();
    if (!popup) return;
    addChild(popup, 0, kPreviewPopupTag);
    // The popup gets the pair's display figures, null for a side without a choice.
    popup->setInfo(getSelectToy(true), getSelectToy(false));
    popup->open();
}

void ToyLabCrossUI::refreshCrossPreviewPopup() {
    // Does nothing unless the preview is still a child of this screen.
    if (auto* popup = dynamic_cast<ToyLabCrossPreviewPopup*>(getChildByTag(kPreviewPopupTag))) popup->refreshUI();
}

void ToyLabCrossUI::onSkip(engine::Ref*) { showCrossSkipConfirmPopup(); }

void ToyLabCrossUI::showCrossSkipConfirmPopup() {
    ToyLab* lab = getLab();
    if (!lab) return;
    ToyLabCrossSkipConfirmPopup* popup = ToyLabCrossSkipConfirmPopup::createByCCB();
    if (!popup) return;
    addChild(popup);
    popup->setCrossInfo(lab->getCrossInfo());
    // The popup is a child of this screen, so the captured pointer stays valid while it is on
    // show.
    popup->setConfirmCallFunc([this](int shownPrice) { confirmCrossSkip(shownPrice); });
    popup->open();
}

void ToyLabCrossUI::confirmCrossSkip(int shownPrice) {
    // The lab gets the price the player saw when confirming, not one worked out anew at this
    // moment.
    if (ToyLab* lab = getLab()) lab->confirmCrossSkip(shownPrice);
}

void ToyLabCrossUI::onCrossEvent(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    ToyLabCrossEventPopup* popup = stage ? ToyLabCrossEventPopup::createByCCB() : nullptr;
    // Opened only once the town stage has taken it; without a stage no popup is made at all.
    if (popup && stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyLabCrossEvent)) popup->open();
}

void ToyLabCrossUI::onInfo(engine::Ref*) { openCrossGuide(); }

void ToyLabCrossUI::onClose(engine::Ref*) { close(); }

// --- tutorial hooks ----------------------------------------------------------------------------------------------

engine::Vec2 ToyLabCrossUI::getCrossBtnPos() const { return worldPositionOf(_btnCross); }

engine::Vec2 ToyLabCrossUI::getTableItemPos(int row, bool left) const {
    const ToyLabCrossTable* table = getTable(left);
    // Rows count in display order under the current filter. A row scrolled out of view has no item
    // and gives the zero position, the same as a missing list.
    const ToyLabCrossTableItem* item = table ? table->getItemForIdx(row) : nullptr;
    return item ? item->getBuyBtnPos() : engine::Vec2(0.f, 0.f);
}
