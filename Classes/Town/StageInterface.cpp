/*
 * Gives the current stage its screen-wide services and runs the start-up chain after a login. Most
 * screens here are children of the stage, reached by a raw pointer nulled on removal or by a tag
 * lookup. The chain runs from onUserLoggedIn through onInitializeDdr, onDdrDownloading and
 * onDdrDownloaded to onDdrExtracted, passing the size prompt and onDdrInitialized when the
 * download screen is due. Steps queue one another with callLater, and one that finds its manager
 * not ready queues itself again. _extracted, _extractionWaited and _downloadStartTime carry state
 * between steps, and _removeLoadingOnHide hands the outcome to hideLoading.
 */
#include "Town/StageInterface.h"

#include "Adjust/TDManager.h"
#include "AppDelegate.h"
#include "Comm/Comm.h"
#include "Comm/PacketLoadingLayer.h"
#include "CurrencyShop/CurrencyShopUI.h"
#include "engine/base/RefPtr.h"
#include "Data/DataMgr.h"
#include "Ddr/DdrMgr.h"
#include "Ddr/DownloadPopup.h"
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include "DevLogin/LoginLayer.h"
#endif
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Hud/IconGetEffect.h"
#include "Hud/OutputIcon.h"
#include "Loading/LoadingLayer.h"
#include "Town/TiledMap.h"
#include "Tutorial/CustomShader/CustomShader_Blur.h"
#include "Tutorial/TutorialLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/ScreenLockCutton.h"
#include "Util/BezierUtil.h"
#include "Util/GameRandom.h"
#include "Util/SimpleTimer.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

// Every cached sprite frame and texture, then those no longer in use, and the parsed town map.
void dropCachedArt() {
    // Sprite frames refer to textures, so they are dropped before the textures are. Without a
    // texture cache only the map and the frames go.
    TiledMap::dropParsedMap();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    if (engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache()) {
        textures->removeAllTextures();
        textures->removeUnusedTextures();
    }
}

}  // namespace

StageInterface* StageInterface::m_instance = nullptr;

StageInterface* StageInterface::instance() { return m_instance; }

// Only the pointer is kept, with no reference taken: registering a stage does not keep it alive.
void StageInterface::setInterface(StageInterface* stage) { m_instance = stage; }

StageInterface::~StageInterface() {
    // A new stage may have registered before the old one is destroyed. The comparison keeps the
    // old stage's end from wiping out the new registration.
    if (m_instance == this) m_instance = nullptr;
}

bool StageInterface::init() {
    if (!LayerTouchDispatcher::init()) return false;
    setKeyboardEnabled(true);
    adoptTickingNode(Comm::instance());
    adoptTickingNode(SimpleTimer::instance());
    return true;
}

// The node may be new or still hang under an earlier parent, such as the previous stage. Either
// way it ends as a child of this one.
void StageInterface::adoptTickingNode(engine::Node* node) {
    if (!node->getParent()) {
        addChild(node);
        return;
    }
    // Leaving the old parent drops that parent's reference, which may be the last one. This extra
    // reference keeps the node alive until addChild has taken its own, and is given back after
    // that.
    node->retain();
    // Without cleanup: the node's own schedules (a named timer waiting) go on under the new parent.
    node->removeFromParentAndCleanup(false);
    addChild(node);
    node->release();
}

void StageInterface::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event*) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK && keyCode != engine::EventKeyboard::KeyCode::KEY_BACKSPACE)
        return;
    if (AppDelegate* app = AppDelegate::instance()) app->showMsgToQuit();
}

void StageInterface::callLater(const std::function<void()>& step, float seconds) {
    // The sequence is an action of the stage itself, so a step that captures `this` cannot outlive
    // it, and stopAllActions cancels whatever is still waiting. Each call runs its step once;
    // polling comes from the step calling callLater again.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(step), nullptr));
}

// --- loading and download screens ------------------------------------------------------------------------

void StageInterface::showLoading(bool removeTitle) {
    EnvMgr* env = EnvMgr::instance();
    // Before a login the user id is 0, and the neighbour question is then not even asked.
    const bool visiting = env->getUserId() != 0 && env->amINeighborHome();
    if (!_loadingLayer) {
        // If either layer cannot be built, the call ends before the tip and the title are touched.
        // The pointer stays null, so the next showLoading tries again.
        _loadingLayer = addLoadingLayer(LoadingLayer::createByCCB(visiting), "Failed to create LoadingLayer.");
        if (!_loadingLayer) return;
    }
    if (!_downloadLayer) {
        _downloadLayer = addLoadingLayer(LoadingLayer::createByCCB_download(), "Failed to create DownloadLayer.");
        if (!_downloadLayer) return;
    }
    _loadingLayer->refreshTip();
    if (!_loadingLayer->isVisible()) _loadingLayer->setVisible(true);
    if (removeTitle) {
        _loadingLayer->saveResidentCcbName();
        _loadingLayer->removeTitle();
    }
    if (visiting) _loadingLayer->showToy();
}

LoadingLayer* StageInterface::addLoadingLayer(LoadingLayer* layer, const char* failure) {
    if (!layer) {
        GAME_FAILED_CHECK(failure);
        return nullptr;
    }
    addChild(layer, ZLayer::kLoading);
    // Both layers start hidden. showLoading shows the loading screen, and onDdrInitialized later
    // swaps it for the download screen.
    layer->setVisible(false);
    return layer;
}

void StageInterface::forEachLoadingLayer(const std::function<void(LoadingLayer&)>& apply) const {
    for (LoadingLayer* layer : {_loadingLayer, _downloadLayer}) {
        if (layer) apply(*layer);
    }
}

void StageInterface::setLoadingTitle(const char* text) {
    // Both layers get the text, also the hidden one, so the title is already right when the chain
    // swaps the screens.
    forEachLoadingLayer([text](LoadingLayer& layer) { layer.setTitle(text); });
}

void StageInterface::setLoadingPercent(int percent) {
    forEachLoadingLayer([percent](LoadingLayer& layer) { layer.setPercent(percent, false); });
}

void StageInterface::hideLoading(bool remove) {
    forEachLoadingLayer([](LoadingLayer& layer) { layer.setVisible(false); });
    // onDdrDownloaded sets the flag after an extraction that had to be waited for. The next
    // hideLoading(false) then removes the layers as well, and clearing the flag limits that to one
    // time.
    if (!remove && !_removeLoadingOnHide) return;
    _removeLoadingOnHide = false;
    removeLoadingLayers();
}

void StageInterface::removeLoadingLayers() {
    // The loop goes over the addresses of the two members so that it can null them. Removal may
    // free a layer, and a pointer left behind would be used by the next showLoading or isLoading.
    for (LoadingLayer** layer : {&_loadingLayer, &_downloadLayer}) {
        if (*layer) (*layer)->removeFromParentAndCleanup(true);
        *layer = nullptr;
    }
}

bool StageInterface::isLoading() const {
    // Layers that exist but are hidden do not count, so this turns false after hideLoading even
    // when the layers are kept.
    return (_loadingLayer && _loadingLayer->isVisible()) || (_downloadLayer && _downloadLayer->isVisible());
}

// --- wait layer ------------------------------------------------------------------------------------------

void StageInterface::showPacketLoading(bool showBg, bool showAni) {
    if (_packetLoading) return;
    PacketLoadingLayer* layer = PacketLoadingLayer::createByCCB();
    if (!layer) {
        GAME_FAILED_CHECK("Failed to create PacketLoadingLayer.");
        return;
    }
    layer->setVisible(true);
    addChild(layer, ZLayer::kLoading);
    _packetLoading = layer;
    if (showBg) layer->showBg();
    if (!showAni) layer->hideAni();
}

void StageInterface::hidePacketLoading() {
    if (!_packetLoading) return;
    _packetLoading->removeFromParent();
    // This pointer is also the record that a wait layer is shown. Left set, it would make
    // showPacketLoading return early from then on.
    _packetLoading = nullptr;
}

// --- lock curtain ----------------------------------------------------------------------------------------

void StageInterface::onScreenLockCutton(int zOrder) {
    ScreenLockCutton* curtain = ScreenLockCutton::createByCCB();
    if (!curtain) return;
    // All curtains share one tag and offScreenLockCutton takes off a single one, so two calls here
    // need two calls there.
    addChild(curtain, zOrder, StageTag::kScreenLock);
    curtain->setTouchable(false);
    curtain->setVisible(true);
}

void StageInterface::offScreenLockCutton() {
    engine::Node* curtain = getChildByTag(StageTag::kScreenLock);
    if (!curtain) return;
    curtain->setVisible(false);
    curtain->removeFromParentAndCleanup(true);
}

// --- screens ---------------------------------------------------------------------------------------------

MsgBox* StageInterface::showMessage(std::string text, int type, std::string title, float fontSize) {
    // The type arrives as a plain int, so it is checked against the first and last enum values
    // before the cast. A number outside them falls back to the OK box.
    if (type < MsgBox::TYPE_OK || type > MsgBox::TYPE_OK_CANCEL_CURRENCY) {
        GameLog::error("Unknown message box type %d; an OK box is shown.", type);
        type = MsgBox::TYPE_OK;
    }
    MsgBox* box = MsgBox::createWithFormat(std::move(text), static_cast<MsgBox::TYPE>(type), std::move(title));
    if (!box) return nullptr;
    // A size of 0 leaves the box with its own font size.
    if (fontSize != 0.f) box->setFontSize(fontSize);
    addChild(box, ZLayer::kTop);
    box->open();
    return box;
}

#ifdef PELLMOOR_DEVELOPER_SCREENS
// --- developer login screen -------------------------------------------------------------------------------

void StageInterface::openLoginUI() {
    LoginLayer* login = LoginLayer::createByCCB();
    if (!login) return;
    // The old login screen is closed only after the new one has been built, so a failed build
    // leaves the old one in place.
    closeLoginUI();
    _loginLayer = login;
    addChild(login, ZLayer::kDeveloperLogin);
    GameLog::info("stage login");
}

void StageInterface::closeLoginUI() {
    if (!_loginLayer) return;
    _loginLayer->setVisible(false);
    _loginLayer->removeFromParentAndCleanup(true);
    _loginLayer.reset();
}

#endif
// --- restarts --------------------------------------------------------------------------------------------

void StageInterface::msgAndRestart(const std::string& msg, const std::string& log) {
    GameLog::error("ERRMSG:%s", msg.c_str());
    GameLog::error("ERRLOG:%s", log.c_str());
    clear();
    if (AppDelegate* app = AppDelegate::instance()) app->restartWithMsg(msg);
}

void StageInterface::logAndRestart(const std::string& clientMsg, const std::string& serverMsg) {
    GameLog::error("ERRMSG CLIENT:%s", clientMsg.c_str());
    GameLog::error("ERRMSG SERVER:%s", serverMsg.c_str());
    clear();
    if (AppDelegate* app = AppDelegate::instance()) app->restartWithMsg(STR::getUIText("SERVER_UNAVAILABLE_RESTART"));
}

// --- reward fly-ins --------------------------------------------------------------------------------------

void StageInterface::showAcquisition(engine::Vec2 from, engine::Vec2 to, int zOrder, std::string icon, int count,
                                     engine::FiniteTimeAction* onArrive, float delay) {
    OutputIcon* flyer = OutputIcon::createByCCB();
    if (!flyer) return;
    // A count of 0 takes the minus form too, not only negative ones.
    if (count >= 1) {
        flyer->setInfo(icon.c_str(), count);
    } else {
        flyer->setInfoMinus(icon.c_str(), count);
    }
    OutputIconFlight flight;
    flight.from = from;
    // The hop goes up 30 and a little to the right, so icons starting at one spot spread out. From
    // (100, 200) a draw of 4 gives a hop to (105, 230).
    flight.hop = from + engine::Vec2(static_cast<float>(GameRandom::between(0, 9) + 1), 30.f);
    flight.to = to;
    flight.zOrder = zOrder;
    flight.delay = delay;
    flight.seconds = 0.5f;
    flight.pop = true;
    // The caller's action goes into the slot after turnOff, so it runs once the icon has arrived
    // and been turned off. The onArrive slot of the flight stays null and becomes a zero wait.
    flight.afterTurnOff = onArrive;
    flyOutputIcon(flyer, flight);
}

void StageInterface::flyOutputIcon(OutputIcon* icon, const OutputIconFlight& flight) {
    constexpr float kHopSeconds = 0.22f;
    constexpr double kHangSeconds = 0.4;
    constexpr double kFadeSeconds = 1.25;
    constexpr float kRate = 1.5f;
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The place must be set before the curves below are built, because they start from where the
    // icon then stands.
    icon->setPosition(flight.from);
    icon->setVisible(false);
    if (flight.pop) icon->setScale(0.4f);
    addChild(icon, flight.zOrder);

    // Both moves are made before the icon moves, so both curves start from `from`; a skipped step is a zero
    // wait, so the timing never changes.
    auto* hop = BezierUtil::accelBezierTo(icon, kHopSeconds, flight.hop, kRate);
    auto* fly = BezierUtil::accelBezierTo(icon, flight.seconds, flight.to, kRate);
    // The list given to Sequence::create ends at its first null, so a null action in the middle
    // would cut off the fade and the removal. The zero wait fills its place.
    const auto nothing = [] { return engine::DelayTime::create(0.0); };
    // For a flight of 0.5 s the icon arrives 0.22 + 0.4 + 0.5 = 1.12 s after the delay and is
    // removed 1.25 s later, at 2.37 s. The lambda can hold the bare icon pointer because the icon
    // itself runs the action.
    auto* move = engine::Sequence::create(
        hop, engine::DelayTime::create(kHangSeconds), fly, flight.onArrive ? flight.onArrive : nothing(),
        engine::CallFunc::create([icon]() { icon->turnOff(); }), flight.afterTurnOff ? flight.afterTurnOff : nothing(),
        engine::DelayTime::create(kFadeSeconds), engine::RemoveSelf::create(), nullptr);
    engine::FiniteTimeAction* run = move;
    if (flight.pop) {
        // The pop takes 0.21 + 0.12 + 0.12 = 0.45 s. Hop and hang take 0.62 s, so the icon has its
        // full size before it sets off for the target.
        auto* grow = engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.21, 1.0f)),
                                              engine::ScaleTo::create(0.12, 0.95f),
                                              engine::ScaleTo::create(0.12, 1.0f), nullptr);
        run = engine::Spawn::create(grow, move, nullptr);
    }
    // The name is copied because the sound plays only after the delay, when the caller's
    // characters may be gone.
    const std::string sound = flight.sound ? flight.sound : "";
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(flight.delay), engine::Show::create(), engine::CallFunc::create([sound]() {
            if (!sound.empty()) SoundMgr::instance()->playEffForBind(sound.c_str());
        }),
        run, nullptr));
}

void StageInterface::showGetEffectAction(engine::Vec2 from, engine::Vec2 to, int zOrder, std::string type, int count,
                                         engine::FiniteTimeAction* onArrive, float) {
    // On this return, as after a failed build, onArrive is not handed on, so nothing here will run
    // it.
    if (count < 1) return;
    IconGetEffect* effect = IconGetEffect::createByCCB(type);
    if (!effect) return;
    effect->setPosition(from);
    addChild(effect, zOrder);
    // The burst aims 12 left of and 8 below the given point: a target of (300, 200) becomes (288,
    // 192).
    effect->setInfo(type, count, to - engine::Vec2(12.f, 8.f), onArrive);
}

// --- the managers the chain polls ------------------------------------------------------------------------

bool StageInterface::isStaticDataReady() { return DataMgr::instance()->initialize(); }
bool StageInterface::initializeDdrList() { return DdrMgr::instance()->initialize(); }
bool StageInterface::canRetryDdr() { return DdrMgr::instance()->canRetry(); }
int64_t StageInterface::getTotalDownloadSize() { return DdrMgr::instance()->getTotalDownloadSize(); }
bool StageInterface::downloadDdrs() { return DdrMgr::instance()->downloadDdrs(); }
bool StageInterface::extractDdrs() { return DdrMgr::instance()->extractDdrs(); }

StageInterface::DdrStatus StageInterface::getDdrStatus() {
    DdrStatus status;
    // The manager fills its own enum type by reference, while DdrStatus holds a plain int. The
    // value therefore passes through this local.
    DdrMgr::STATE state = DdrMgr::STATE_IDLE;
    DdrMgr::instance()->getUpdateStatus(state, status.current, status.total, status.currentArchive,
                                        status.archiveCount);
    status.state = state;
    return status;
}

// --- start-up chain --------------------------------------------------------------------------------------

bool StageInterface::onUserLoggedIn() {
    GameLog::info("StageInterface::onUserLoggedIn");
    if (isStaticDataReady()) {
        // Only the pass that finds the data ready gets here, so the polling before it does not
        // repeat these requests.
        Comm::instance()->userAdConfigSet();
        Comm::instance()->getUserPush();
        callLater([this] { onInitializeDdr(); }, 0.f);
        TDManager::instance()->userDataSetOnce();
        return true;
    }
    // Without a running scene no further poll is queued, and the chain ends here.
    if (!engine::Director::getInstance()->getRunningScene()) {
        GameLog::error("RunningScene is nullptr in AppDelegate::launch.");
        return false;
    }
    // A later poll's result is dropped, so a direct caller that got false learns nothing more from
    // the return value when the data arrives.
    callLater([this] { onUserLoggedIn(); }, kStaticDataPollSeconds);
    return false;
}

bool StageInterface::onInitializeDdr() {
    if (!initializeDdrList()) {
        // Without retries left the resource manager has shown its own message.
        if (canRetryDdr()) callLater([this] { onInitializeDdr(); }, kDdrPollSeconds);
        return false;
    }
    // With something to download, the chain stops at the prompt. With nothing to download, a new
    // account still passes through onDdrInitialized to see the download screen, and other accounts
    // go straight on to onDdrDownloading.
    if (getTotalDownloadSize() >= 1) {
        callLater([this] { showDownloadSize(); }, 0.f);
    } else if (EnvMgr::instance()->getIsNewAccount()) {
        callLater([this] { onDdrInitialized(); }, 0.f);
    } else {
        callLater([this] { onDdrDownloading(); }, 0.f);
    }
    return true;
}

bool StageInterface::onDdrInitialized() {
    // onDdrExtracted counts a new account's minimum display time from this moment.
    _downloadStartTime = EnvMgr::instance()->getCurrentTime();
    if (_loadingLayer) _loadingLayer->setVisible(false);
    if (_downloadLayer) {
        _downloadLayer->setVisible(true);
        _downloadLayer->setDownLoading();
    }
    callLater([this] { onDdrDownloading(); }, 0.f);
    return true;
}

bool StageInterface::onDdrDownloading() {
    if (downloadDdrs()) {
        callLater([this] { onDdrDownloaded(); }, 0.f);
        return true;
    }
    if (canRetryDdr()) callLater([this] { onDdrDownloading(); }, kDdrPollSeconds);
    return false;
}

bool StageInterface::onDdrDownloaded() {
    if (!extractDdrs()) {
        // One failed poll is enough to set this. It stays set until the extraction succeeds, when
        // it is traded for _removeLoadingOnHide.
        _extractionWaited = true;
        if (canRetryDdr()) callLater([this] { onDdrDownloaded(); }, kDdrPollSeconds);
        return false;
    }
    // From here on doDdrExtracted accepts a skip.
    _extracted = true;
    // Replaced art must be read again from the new files; a later town's road installs none and keeps
    // what is decoded.
    if (DdrMgr::instance()->takeArtChanged()) dropCachedArt();
    DataMgr::setSearchPath();
    if (_extractionWaited) {
        _extractionWaited = false;
        _removeLoadingOnHide = true;
    }
    callLater([this] { onDdrExtracted(); }, 0.f);
    TDManager::instance()->trackDdrDownloadEnd();
    return true;
}

bool StageInterface::onDdrExtracted() {
    EnvMgr* env = EnvMgr::instance();
    if (env->getIsNewAccount()) {
        const int64_t now = env->getCurrentTime();
        const int64_t end = _downloadStartTime + kNewAccountDownloadSeconds;
        // With a start at 1000 the end is 1008. Arriving at 1003, the step shows the completed
        // state and calls itself again after 5 s, and that call finds the time used up and goes
        // on.
        if (now < end) {
            if (_downloadLayer) _downloadLayer->setCompleted();
            callLater([this] { onDdrExtracted(); }, static_cast<float>(end - now));
            return false;
        }
        // Cleared once the display time is over, so a further call of this step does not wait
        // again.
        env->setIsNewAccount(false);
    }
    if (_downloadLayer) _downloadLayer->setVisible(false);
    if (_loadingLayer) _loadingLayer->setVisible(true);
    SoundMgr::instance()->preloadingDdr();
    return true;
}

bool StageInterface::doDdrExtracted() {
    if (!_extracted) {
        GameLog::info("Skip ignored: the resources are not extracted yet.");
        return false;
    }
    // With a start of 0 the end becomes 8, far below any real server time, so onDdrExtracted does
    // not wait.
    _downloadStartTime = 0;
    // Cancels the call of onDdrExtracted that may still be waiting, which would otherwise run the
    // step a second time. It ends every other action on the stage too, pending callLater steps
    // included.
    stopAllActions();
    return onDdrExtracted();
}

void StageInterface::showDownloadSize() {
    // The road waits here for the player's OK.
    GameLog::info("StageInterface::showDownloadSize");
    // Nothing is queued here, so no timer runs while the prompt is open.
    if (DownloadPopup* popup = DownloadPopup::createByCCB()) addChild(popup, ZLayer::kTop);
}

// --- tutorial overlay and blur ---------------------------------------------------------------------------

TutorialLayer* StageInterface::createTutorialLayer() {
    engine::log("createTutorialLayer");
    // One curtain goes with the one overlay: a second call finds both in place.
    if (TutorialLayer* existing = getTutorialLayer()) return existing;
    TutorialLayer* overlay = TutorialLayer::create();
    if (!overlay) return nullptr;
    // The curtain goes up only once the overlay exists, so a failed creation does not leave the
    // screen locked.
    onScreenLockCutton(ZLayer::kScreenLockUnderTutorial);
    addChild(overlay, ZLayer::kTutorial, StageTag::kTutorial);
    return overlay;
}

TutorialLayer* StageInterface::getTutorialLayer() const {
    // The lookup by tag leaves no pointer to keep in step with the child list. The cast gives null
    // both for no child and for a child of another type.
    return dynamic_cast<TutorialLayer*>(getChildByTag(StageTag::kTutorial));
}

void StageInterface::removeTutorialLayer() {
    engine::log("removeTutorialLayer");
    if (getChildByTag(StageTag::kTutorial)) removeChildByTag(StageTag::kTutorial, true);
    offScreenLockCutton();
}

CustomShader_Blur* StageInterface::createBlurShader(engine::Layer* background, int zOrder) {
    // A blur already in place is returned as it stands; the background and zOrder of this call are
    // then ignored.
    if (CustomShader_Blur* existing = getBlurShader()) return existing;
    CustomShader_Blur* blur = CustomShader_Blur::create();
    blur->setBackground(background);
    return addBlurShader(blur, zOrder);
}

CustomShader_Blur* StageInterface::createBlurShader(const std::string& imageFile, int zOrder) {
    // The same rule holds for an image: the file is used only when no blur is in place.
    if (CustomShader_Blur* existing = getBlurShader()) return existing;
    CustomShader_Blur* blur = CustomShader_Blur::create();
    blur->setBackground(imageFile);
    return addBlurShader(blur, zOrder);
}

CustomShader_Blur* StageInterface::getBlurShader() const {
    return dynamic_cast<CustomShader_Blur*>(getChildByTag(StageTag::kBlur));
}

CustomShader_Blur* StageInterface::addBlurShader(CustomShader_Blur* blur, int zOrder) {
    addChild(blur, zOrder, StageTag::kBlur);
    return blur;
}

void StageInterface::removeBlurShader() {
    CustomShader_Blur* blur = getBlurShader();
    if (!blur) return;
    blur->removeBackground();
    blur->removeFromParentAndCleanup(true);
}

// --- currency shop ---------------------------------------------------------------------------------------

void StageInterface::openCurrencyShopUI(CURRENCY_TYPE tab) {
    CurrencyShopUI* shop = getCurrencyShopUI();
    if (!shop) {
        shop = CurrencyShopUI::createByCCB();
        if (!shop) return;
        shop->open();
        addChild(shop, ZLayer::kCurrencyShop, StageTag::kCurrencyShop);
    }
    // Runs for a new shop and for an open one, so the requested tab is selected in both cases.
    shop->setSelectTab(tab);
}

void StageInterface::closeCurrencyShopUI() {
    CurrencyShopUI* shop = getCurrencyShopUI();
    if (!shop) return;
    // a modal window's close takes it off the stage itself
    engine::RefPtr<CurrencyShopUI> closing(shop);
    shop->close();
    // The shop may already be off the stage at this point. The reference held above keeps the
    // object valid for this check, and the parent test avoids a second removal.
    if (shop->getParent()) shop->removeFromParentAndCleanup(true);
}

CurrencyShopUI* StageInterface::getCurrencyShopUI() const {
    return dynamic_cast<CurrencyShopUI*>(getChildByTag(StageTag::kCurrencyShop));
}

void StageInterface::refreshCurrencyShopUI() {
    if (CurrencyShopUI* shop = getCurrencyShopUI()) shop->refreshUI();
}

void StageInterface::refreshCurrencyShopInfo() {
    if (CurrencyShopUI* shop = getCurrencyShopUI()) shop->refreshInfo();
}
