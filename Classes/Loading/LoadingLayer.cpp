/*
 * Runs the loading screen in its town, visiting and download layouts. Once the layout is read,
 * onNodeLoaded sets the starting texts and shrinks the gauge; setVisible then locks the town's
 * touches and starts a timer that raises the percentage in random steps. Callers with a real
 * figure use setPercent, which can stop that timer. Both ways store _percent and draw it through
 * showProgress. A second timer changes the tip, and the destructor releases the touch lock.
 */
#include "Loading/LoadingLayer.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Social/SocialMgr.h"
#include "Toy/Toy.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/FullScreenCover.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Scale9Sprite.h"

std::string LoadingLayer::g_residentCcbNameSaved;

namespace {

// With steps of at most 4 percent every 0.05 seconds, the simulated climb from 0 to 100 takes at
// least 25 steps, or 1.25 seconds.
constexpr float kPercentStepInterval = 0.05f;
constexpr float kTipInterval = 3.0f;
// One name for each slot of _titles, in order: setTitle adds the dots by position. kCompletedNames
// pairs with _completedLabels in the same way.
const char* const kTitleNames[] = {"title1", "title2", "title3"};
const char* const kCompletedNames[] = {"lbl_completed_1", "lbl_completed_2", "lbl_completed_3"};

std::string percentText(int percent) { return make_string() << percent << "%"; }

}  // namespace

LoadingLayer* LoadingLayer::createByCCB(bool visiting) {
    return readLayout(visiting ? kVisitingLayoutFile : kLayoutFile);
}

LoadingLayer* LoadingLayer::createByCCB_download() { return readLayout(kDownloadLayoutFile); }

LoadingLayer* LoadingLayer::readLayout(const char* fileName) {
    return LayoutFile::read<LoadingLayer>(fileName, {{"LoadingLayer", LoadingLayerLoader::loader()}});
}

// Releases the lock taken by setVisible(true) even when the layer is removed without being hidden
// first.
LoadingLayer::~LoadingLayer() {
    // The stage may be the one going away: it has forgotten itself by then, so nothing dying is touched.
    if (StageTown* town = StageTown::instance()) town->unlockAllTouch();
}

// --- layout ----------------------------------------------------------------------------------------------

bool LoadingLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg_menu", _bgMenu)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _toyNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "percent", _percentLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tip", _tipLabel)) return true;
    for (std::size_t i = 0; i < _titles.size(); ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kTitleNames[i], _titles[i])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "gauge", _gauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ad_parent", _adParent)) return true;
    for (std::size_t i = 0; i < _completedLabels.size(); ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kCompletedNames[i], _completedLabels[i])) return true;
    }
    return false;
}

engine::SEL_MenuHandler LoadingLayer::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onLoading", menu_selector(LoadingLayer::onLoading)},
                                                         {"onSkip", menu_selector(LoadingLayer::onSkip)}});
}

void LoadingLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    FullScreenCover::stretchToDesign(_bgMenu);
    if (_gauge) {
        // The full size has to be saved before the gauge is shrunk, because showProgress works out
        // each width from it.
        _fullGaugeSize = _gauge->getPreferredSize();
        _gauge->setPreferredSize(engine::Size(kMinGaugeWidth, _fullGaugeSize.height));
    }
    if (_percentLabel) _percentLabel->setString(percentText(0));
    if (_tipLabel) {
        _tipLabel->setVisible(true);
        _tipLabel->setString(STR::getTip());
    }
    setTitle(nullptr);
    fillPromotionText();
}

void LoadingLayer::fillPromotionText() {
    // Picks one of the numbered promotion texts at random each time a layout is loaded.
    const std::string key = make_string() << "DOWNLOAD_PROMOTION_SCREEN_TEXT_" << GameRandom::between(1, 2);
    std::string text = STR::get(key.c_str());
    for (engine::Label* label : _completedLabels) {
        if (!label) continue;
        // The dots pile up in the one string, so three bound labels end in ".", ".." and "...". An
        // unbound label adds no dot, unlike in setTitle.
        text += ".";
        label->setString(text);
    }
}

// --- showing ---------------------------------------------------------------------------------------------

void LoadingLayer::setVisible(bool visible) {
    // Read before the base call changes the visibility. A node starts out visible, so isVisible
    // alone would take the first showing for a continued one; _firstShowPending tells them apart.
    const bool continuing = isVisible() && !_firstShowPending;
    _firstShowPending = false;
    engine::Layer::setVisible(visible);
    StageTown* town = StageTown::instance();
    if (visible) {
        if (town) town->lockAllTouch();
        if (!continuing) {
            // Set directly as well, because setPercent returns early when there is no percent
            // label.
            _percent = 0;
            setPercent(0, true);
        }
        return;
    }
    if (town) town->unlockAllTouch();
    // Whatever was attached under the ad tag goes when the screen is hidden, so the next showing
    // starts without it.
    if (_adParent) _adParent->removeChildByTag(kAdTag, true);
}

// --- progress --------------------------------------------------------------------------------------------

void LoadingLayer::setPercent(int percent, bool animate) {
    // Without the label nothing below happens: no value is stored and neither timer starts.
    if (!_percentLabel) return;
    // Values out of range are logged and dropped, not clamped, so the last good percentage stays
    // on screen.
    if (percent < 0 || percent > 100) {
        GameLog::info("percent range over : %d", percent);
        return;
    }
    _percent = percent;
    showProgress();
    if (animate) {
        schedule(schedule_selector(LoadingLayer::updatePercent), kPercentStepInterval);
    } else {
        // This stops the tip timer along with the simulated progress, which is why the tip is
        // scheduled after it and not before.
        unscheduleAllCallbacks();
    }
    schedule(schedule_selector(LoadingLayer::autoRefreshTip), kTipInterval);
}

bool LoadingLayer::isSimulatingProgress() const { return isScheduled(schedule_selector(LoadingLayer::updatePercent)); }

bool LoadingLayer::isRotatingTip() const { return isScheduled(schedule_selector(LoadingLayer::autoRefreshTip)); }

void LoadingLayer::showProgress() {
    if (_percentLabel) _percentLabel->setString(percentText(_percent));
    if (!_gauge) return;
    const float width = _fullGaugeSize.width * static_cast<float>(_percent) / 100.f;
    // The minimum keeps a low percentage from making the gauge too narrow: with a full width of
    // 200, 5 percent would be 10 and is drawn as 14.5, while 50 percent is drawn as 100.
    _gauge->setPreferredSize(engine::Size(std::max(width, kMinGaugeWidth), _fullGaugeSize.height));
}

void LoadingLayer::updatePercent(float) {
    // A step may be 0, so the figure can stand still for a moment. The clamp catches the last
    // step: 98 plus 4 becomes 100.
    _percent = std::clamp(_percent + GameRandom::between(0, 4), 0, 100);
    if (_percent == 100) {
        unschedule(schedule_selector(LoadingLayer::updatePercent));
        // Reaching 100 by simulation ends the tip changes too; setPercent(100, false) leaves them
        // running.
        unschedule(schedule_selector(LoadingLayer::autoRefreshTip));
    }
    showProgress();
}

// Goes through the virtual refreshTip, so a subclass that overrides it also changes what the timer
// shows.
void LoadingLayer::autoRefreshTip(float) { refreshTip(); }

// --- texts -----------------------------------------------------------------------------------------------

void LoadingLayer::setTitle(const char* text) {
    const std::string title = text ? text : "Loading";
    std::string dots;
    for (engine::Label* label : _titles) {
        if (label) label->setString(title + dots);
        // Grows for each slot, bound or not, so a label's dots depend on its place: "Loading",
        // "Loading.", "Loading..".
        dots += ".";
    }
}

void LoadingLayer::removeTitle() {
    // Taken by reference so that the array's own pointer is cleared; a later setTitle then skips
    // the removed label.
    for (engine::Label*& label : _titles) {
        if (label) label->removeFromParent();
        label = nullptr;
    }
}

void LoadingLayer::setTip(const char* tip) {
    // Null or empty text keeps the tip already shown.
    if (!tip || !*tip) return;
    CommonUtil::setString(_tipLabel, tip);
}

void LoadingLayer::refreshTip() {
    EnvMgr* env = EnvMgr::instance();
    // A user id of 0 counts as the player's own town, so the neighbour tips appear only with
    // another id while away from home.
    const bool ownTown = env->getUserId() == 0 || env->amIHome();
    CommonUtil::setString(_tipLabel, ownTown ? STR::getTip() : STR::getNeighborTip());
}

// --- download look ---------------------------------------------------------------------------------------

void LoadingLayer::setDownLoading() { runTimeline("loading"); }

void LoadingLayer::setCompleted() { runTimeline("skip_loading"); }

// --- visiting --------------------------------------------------------------------------------------------

void LoadingLayer::showToy() {
    if (!_toyNode) return;
    // Used when there is no representative toy to show: the default toy at level 1.
    int toyId = kDefaultToyId;
    int toyLevel = 1;
    if (const RepresentToyData* represent = SocialMgr::instance()->getRepresentToy()) {
        toyId = represent->toy_id;
        toyLevel = represent->toy_level;
    }
    const TbToy* definition = DataMgr::instance()->getTbToy(toyId);
    if (!definition) return;
    const std::string& code = definition->getResourceCode();
    // A toy, not a bare skeleton: its walk is named by the toy's grade and level.
    Toy* actor = Actor::loadSpine<Toy>((code + ".json").c_str(), (code + ".atlas").c_str());
    if (!actor) return;
    actor->setName(make_string() << "toy_" << toyId << "_lv" << toyLevel);
    // The level has to be set before animateWalk, since the walk's name depends on it.
    actor->setLevel(toyLevel);
    actor->animateWalk();
    _toyNode->addChild(actor);
}

void LoadingLayer::saveResidentCcbName() { g_residentCcbNameSaved = _residentCcbName; }

// --- handlers --------------------------------------------------------------------------------------------

void LoadingLayer::onLoading(engine::Ref*) { GameLog::info("Loading touched."); }

void LoadingLayer::onSkip(engine::Ref*) {
    if (StageInterface* stage = StageInterface::instance()) stage->doDdrExtracted();
}

// The layer claims no touch itself; the town is kept still by the lock taken in setVisible.
bool LoadingLayer::onTouchBegan(engine::Touch*, engine::Event*) { return false; }
void LoadingLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void LoadingLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void LoadingLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}
