#include "AppDelegate.h"

#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Town/StageTown.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

void stopScene(engine::Scene* scene) {
    scene->stopAllActions();
    scene->unscheduleAllCallbacks();
}

}  // namespace

void AppDelegate::restartWithMsg(const std::string& message) {
    EnvMgr::instance()->setLoginId(0);
    EnvMgr::instance()->setUserId(0);
    Comm::cleanQ();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* title = engine::Scene::create();
    title->setName(message);
    if (engine::Scene* running = director->getRunningScene()) {
        GameLog::info("restartWithMsg replaceScene.");
        stopScene(running);
        director->replaceScene(title);
        return;
    }
    GameLog::info("restartWithMsg runWithScene.");
    director->runWithScene(title);
}

void AppDelegate::relogin() {
    GameLog::info("AppDelegate::relogin called.");
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        GameLog::error("RunningScene is nullptr in AppDelegate::relogin.");
        return;
    }
    stopScene(running);
    running->runAction(engine::CallFunc::create([] { AppDelegate::login(); }));
}

void AppDelegate::gotoTownStage() {
    StageTown* stage = StageTown::create();
    if (!stage) return;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(stage);
    engine::Director::getInstance()->replaceScene(scene);
    stage->onUserLoggedIn();
}

void AppDelegate::login() { Comm::instance()->loginGamePot(); }
