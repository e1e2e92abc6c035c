/*
 * Creates the delegate when the library loads, then steers the engine from launch to quit. Launch
 * sets up the view, the managers and the language before the first splash; pausing and resuming
 * are passed on to video, audio, attribution and the stage. Work that should run after the current
 * call is wrapped by callOnDelegate and queued as an action on the running scene, so stopping that
 * scene's actions also drops it. switchToScene stops the old scene's work before it puts up the
 * next one, and restart relies on that.
 */
#include "AppDelegate.h"

#include <utility>

#include "Adjust/SdkSettings.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/ScreenLog.h"
#include "Intro/IntroLayer.h"
#include "Pennant/Classes/Pennant3rdPartyCaller.h"
#include "Pennant/Classes/PennantManager.h"
#include "Pennant/Classes/Pennant_JNI.h"
#include "Purchase/PurchaseManager.h"
#include "SingletonManager.h"
#include "Title/Start.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/UILayerMgr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "platform/android/log.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/jni.h"
#include "platform/sdk/attribution/Adjust.h"
#include "platform/sdk/attribution/AdjustConfig.h"

namespace {

// Does not own the delegate: the constructor sets it and the destructor clears it.
AppDelegate* g_delegate = nullptr;

constexpr float kDesignRowHeight = 320.f;

// Null without a running scene, without a child carrying the intro's tag, or when the child with
// that tag is of another class, which the checked cast turns into null.
IntroLayer* runningIntroLayer() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<IntroLayer*>(running->getChildByTag(IntroLayer::kTag)) : nullptr;
}

// Drops the fraction, then steps an odd number down by one: 568.9 gives 568 and 853.3 gives 852.
int evenTruncated(float value) {
    const int whole = static_cast<int>(value);
    return whole % 2 == 0 ? whole : whole - 1;
}

}  // namespace

// --- construction -----------------------------------------------------------------------------------------

AppDelegate* AppDelegate::instance() { return g_delegate; }

AppDelegate::AppDelegate() {
    // Set before the managers are built, so that code run by their construction already finds the
    // delegate through instance().
    g_delegate = this;
    Singleton<SingletonManager>::construct<SingletonManager>();
}

AppDelegate::~AppDelegate() {
    engine::SimpleAudioEngine::end();
    // Cleared only if it still names this object; a second delegate that had taken the pointer
    // over stays reachable.
    if (g_delegate == this) g_delegate = nullptr;
}

// --- engine life cycle --------------------------------------------------------------------------------------

void AppDelegate::initGLContextAttrs() { engine::GLView::setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8}); }

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create(kViewName));
    applyDesignResolution(director->getOpenGLView());
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    PennantManager::instance()->pennantInitialize();
    // The managers are initialised before the language, tracking and splash steps below; a refusal
    // ends start-up here, with no scene run.
    if (Singleton<SingletonManager>::checkInstance() && !SingletonManager::instance()->initialize()) {
        GAME_FAILED_CHECK("error!");
        return false;
    }
    TDManager::instance()->init();
    FileMgr::loadLangOption();
    DataMgr::setSearchPath();
    STR::setLocalLangInfo();
    startAttribution();
    TDManager::instance()->trackNewDevice();
    // Nothing is to be swapped out at launch, so the splash is run as the engine's first scene.
    showSplash(false);
    return true;
}

void AppDelegate::applyDesignResolution(engine::GLView* view) {
    if (!view) return;
    const float w = view->getFrameSize().width;
    const float h = view->getFrameSize().height;
    GameLog::info("FrameSize width:%f, height:%f", w, h);
    // Wide frames keep 320 rows; frames narrower than 3:2 lose the excess width from the scale instead.
    const float excess = 1.5f * h - w;
    // A 1920x1080 frame has a negative excess and scales by 1080 / 320 = 3.375, giving 568.9x320,
    // cut to 568x320. A 1024x768 frame has an excess of 128, so its scale falls from 2.4 to 2.0
    // and the result is 512x384.
    float scale = h / kDesignRowHeight;
    if (excess > 0.f) scale -= excess / kDesignRowHeight;
    // The reduced scale equals (w - h / 2) / 320, so it reaches zero once the frame is no wider
    // than half its height; a zero height ends here too. Returning now keeps a zero or negative
    // scale out of the divisions below.
    if (scale <= 0.f) {
        view->setDesignResolutionSize(kFallbackDesignWidth, kFallbackDesignHeight, engine::ResolutionPolicy::NO_BORDER);
        return;
    }
    const float exactWidth = w / scale;
    const float exactHeight = h / scale;
    const int width = evenTruncated(exactWidth);
    const int height = evenTruncated(exactHeight);
    // EXACT_FIT stretches the even size over the whole frame, so the less than two points lost by
    // truncation leave no border, only a tiny distortion.
    view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                  engine::ResolutionPolicy::EXACT_FIT);
    GameLog::info("DesignResolutionSize width:%d(%f), height:%d(%f)", width, exactWidth, height, exactHeight);
}

void AppDelegate::startAttribution() {
    adjust::AdjustConfig config(PELLMOOR_ATTRIBUTION_APP_TOKEN, adjust::AdjustEnvironmentProduction);
    // Verbose SDK logs can carry device identifiers: release builds keep errors only.
#ifdef NDEBUG
    config.setLogLevel(adjust::AdjustLogLevel::Error);
#else
    config.setLogLevel(adjust::AdjustLogLevel::Verbose);
#endif
    adjust::Adjust::start(config);
}

void AppDelegate::applicationDidEnterBackground() {
    GameLog::info("AppDelegate::applicationDidEnterBackground");
    if (IntroLayer* intro = runningIntroLayer()) intro->videoPause();
    engine::Director::getInstance()->stopAnimation();
    engine::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->pauseAllEffects();
    Comm::instance()->flush();
    adjust::Adjust::onPause();
    if (StageInterface* stage = StageInterface::instance()) stage->enteredBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    GameLog::info("AppDelegate::applicationWillEnterForeground");
    adjust::Adjust::onResume();
    // The animation has to run again for the video to resume: that resume is queued below as an
    // action, and actions advance only with the frames.
    engine::Director::getInstance()->startAnimation();
    engine::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->resumeAllEffects();
    if (runningIntroLayer()) {
        // Looked up again on the next frame: the intro may have ended meanwhile.
        runOnRunningScene(engine::CallFunc::create([] {
            if (IntroLayer* intro = runningIntroLayer()) intro->videoResume();
        }));
    }
    Pennant3rdPartyCaller::getInstance()->enterForeground();
    if (StageInterface* stage = StageInterface::instance()) stage->enteringForeground();
}

void AppDelegate::applicationWillTerminate() {
    // With the manager already gone this does nothing, so it is not destroyed twice.
    if (Singleton<SingletonManager>::checkInstance()) Singleton<SingletonManager>::destruct();
}

// --- restart, quit and the back key ---------------------------------------------------------------------------

void AppDelegate::restart() { restartWithMsg(""); }

// Resets the login and user ids and empties the queues before the new title is built, so that
// leftovers of the old session do not carry over into it.
void AppDelegate::restartWithMsg(const std::string& msg) {
    EnvMgr::instance()->setLoginId(0);
    EnvMgr::instance()->setUserId(0);
    Comm::cleanQ();
    UILayerMgr::instance()->uiLayerModalQueueClean();
    // Asked only when the manager exists; without one there is no purchase to end.
    if (PurchaseManager::hasInstance()) PurchaseManager::instance()->endPurchaseUnderWay();
    engine::Scene* title = Start::scene(msg.c_str(), false);
    // The two branches differ only in their log line; switchToScene makes the same choice again by
    // itself.
    if (engine::Director::getInstance()->getRunningScene()) {
        GameLog::info("restartWithMsg replaceScene.");
    } else {
        GameLog::info("restartWithMsg runWithScene.");
    }
    switchToScene(title);
}

// Takes things down from the users to the resources: the town, the callbacks and the actions stop
// first, before the textures and frames they may draw on are removed. The director is ended last,
// as the steps before still go through it.
void AppDelegate::quit() {
    if (StageTown* town = StageTown::instance()) town->clear();
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* running = director->getRunningScene()) running->unscheduleAllCallbacks();
    director->getActionManager()->removeAllActions();
    if (engine::TextureCache* textures = director->getTextureCache()) textures->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    Comm::instance()->uninit();
    director->end();
}

void AppDelegate::showMsgToQuit() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // An open prompt is found again by its tag, so repeated presses of the back key do not stack a
    // second one.
    if (!running || running->getChildByTag(kQuitPromptTag)) return;
    GameLog::info("showMsgToQuit");
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("QUIT_CONFIRM"), MsgBox::TYPE_OK_CANCEL);
    if (!box) return;
    box->setSelector(callOnDelegate([](AppDelegate& app) { app.quit(); }), nullptr);
    running->addChild(box, ZLayer::kTop, kQuitPromptTag);
    box->open();
}

// --- touch lock and screen log -----------------------------------------------------------------------------------

void AppDelegate::addTouchLockToRunningScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    engine::Node* lock = engine::Node::create();
    lock->setName(kTouchLockName);
    running->addChild(lock, ZLayer::kTop);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and only a claimed touch is swallowed. The position is not
    // tested, so the lock covers the screen although its node was given no size.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    lock->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, lock);
}

void AppDelegate::removeTouchLockFromRunningScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    // A lock belongs to the scene it was added to. After a scene change the new scene has none,
    // and the removal then does nothing.
    if (engine::Node* lock = running->getChildByName(kTouchLockName)) lock->removeFromParentAndCleanup(true);
}

void AppDelegate::attachScreenLog() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        logMissingRunningScene("attachScreenLog");
        return;
    }
    ScreenLog::instance()->setFontFile(kScreenLogFont);
    ScreenLog::instance()->attachToScene(running);
    GameLog::info("ScreenLog enabled.");
}

// --- helpers ----------------------------------------------------------------------------------------------------

engine::CallFunc* AppDelegate::callOnDelegate(std::function<void(AppDelegate&)> operation) {
    // The delegate is looked up when the action runs, not when it is made, so an action that
    // outlives the delegate does nothing instead of calling a dead object.
    return engine::CallFunc::create([operation = std::move(operation)] {
        if (AppDelegate* app = AppDelegate::instance()) operation(*app);
    });
}

bool AppDelegate::runOnRunningScene(engine::FiniteTimeAction* action) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return false;
    running->runAction(action);
    return true;
}

void AppDelegate::switchToScene(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (!running) {
        director->runWithScene(scene);
        return;
    }
    // Done before the replacement, so that a call queued earlier, such as a login, cannot still
    // fire from the scene being left.
    stopSceneWork(running);
    director->replaceScene(scene);
}

void AppDelegate::stopSceneWork(engine::Scene* scene) {
    scene->stopAllActions();
    scene->unscheduleAllCallbacks();
}

void AppDelegate::logMissingRunningScene(const char* operation) {
    GameLog::error("RunningScene is nullptr in AppDelegate::%s.", operation);
}

// --- library entry ---------------------------------------------------------------------------------------------

// Called once by the engine when the activity has loaded the library. The delegate and the platform SDK's
// bridge stay for the life of the process.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "JNI_OnLoad");
    // Stored first, so that the delegate's constructor and the bridge can already reach Java
    // through JniHelper.
    if (vm) engine::JniHelper::setJavaVM(vm);
    // The result is not kept here because the constructor stores the object in g_delegate; the
    // check stops a second load call from making another one.
    if (!AppDelegate::instance()) new AppDelegate();
    Pennant_JNI::install();
    return JNI_VERSION_1_6;
}
