// The delegate's start chain up to the title: splash, permission check and intro video.
#include "AppDelegate.h"

#include "Adjust/ApiCaller.h"
#include "Adjust/TDManager.h"
#include "DevSupport/DevSupport.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Intro/IntroLayer.h"
#include "Intro/Splash.h"
#include "Pennant/Classes/PennantManager.h"
#include "Setting/AosPermissionPopup.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

// The replacement happens only when the action runs, so the closure holds a counted reference that
// keeps the new scene alive until then.
engine::CallFunc* replaceRunningSceneWith(engine::Scene* scene) {
    engine::RefPtr<engine::Scene> next(scene);
    return engine::CallFunc::create([next] { engine::Director::getInstance()->replaceScene(next.get()); });
}

}  // namespace

void AppDelegate::showSplash(bool replace) {
    GameLog::info("showSplash");
    SoundMgr::instance()->preloading();
    TDManager::instance()->trackSplash();
    PennantManager* pennant = PennantManager::instance();
    // A failed initialisation at launch is tried again at each splash for as long as the error
    // code is not zero.
    if (pennant->getInitErrorCode() != 0) pennant->pennantInitialize();
    engine::Scene* splashScene = Splash::scene();
    // The first scene is also run when a replacement was asked for but no scene is running,
    // because runOnRunningScene then returns false.
    if (!(replace && runOnRunningScene(replaceRunningSceneWith(splashScene)))) {
        engine::Director::getInstance()->runWithScene(splashScene);
    }
    if (Splash::g_splash) Splash::g_splash->endSplash();
}

void AppDelegate::selectServer() {
#ifdef PELLMOOR_DEVELOPER_SCREENS
    // Without a developer scene the method falls through to the restart below.
    if (engine::Scene* scene = DevSupport::scene()) {
        switchToScene(scene);
        return;
    }
#endif
    restartWithMsg(STR::get("SERVER_UNAVAILABLE_RESTART"));
}

// Without the permissions it only asks for them and returns; setPermissionAllGranted later queues
// this method again, and that second pass goes on to the intro or the title.
void AppDelegate::playIntro() {
    GameLog::info("playIntro");
    if (!_permissionGranted) {
        ApiCaller::getInstance()->requestPermission();
        return;
    }
    TDManager::instance()->trackIntroStart();
    if (_introPlayed || !engine::Director::getInstance()->getRunningScene()) {
        showTitle();
        return;
    }
    // Set before the scene is built, so an intro that could not be made is not tried again in this
    // process.
    _introPlayed = true;
    engine::Scene* introScene = IntroLayer::scene();
    if (!introScene) {
        // Without the intro the chain goes on to the title over the splash.
        showTitle();
        return;
    }
    runOnRunningScene(replaceRunningSceneWith(introScene));
}

// Queued instead of built at once, so the popup is made from a scene action; without a running
// scene the request is dropped.
void AppDelegate::showPermissionNeed(bool okOnly) {
    runOnRunningScene(callOnDelegate([okOnly](AppDelegate& app) { app.showPermissionNeedPost(okOnly); }));
}

void AppDelegate::showPermissionNeedPost(bool okOnly) {
    AosPermissionPopup* popup = AosPermissionPopup::createWithFormat(
        okOnly ? AosPermissionPopup::TYPE_OK : AosPermissionPopup::TYPE_OK_CANCEL);
    if (!popup) return;
    engine::CallFunc* quit = callOnDelegate([](AppDelegate& app) { app.quit(); });
    if (okOnly) {
        popup->setSelector(quit, nullptr);
    } else {
        // OK goes back through playIntro, which asks for the permissions again while they are
        // still missing; the other answer quits.
        popup->setSelector(callOnDelegate([](AppDelegate& app) { app.playIntro(); }), quit);
    }
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        running->addChild(popup, ZLayer::kTop);
    }
}

void AppDelegate::setPermissionAllGranted() {
    // Must be set before playIntro runs, or that would ask for the permissions once more.
    _permissionGranted = true;
    if (!runOnRunningScene(callOnDelegate([](AppDelegate& app) { app.playIntro(); }))) {
        ENGINE_ASSERT(false, "running scene is none.");
    }
}
