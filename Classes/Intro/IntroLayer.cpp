/*
 * Builds the intro scene from its layout and routes the ways it can finish into one exit. init()
 * adds the video and a transparent touch cover over it; a touch on the cover, a player event or an
 * EndNode being shown each call videoEnd(). The _ended flag lets the first of them through and
 * turns the later ones away, so the title is requested once.
 */
#include "Intro/IntroLayer.h"

#include "AppDelegate.h"
#include "Frame/GameLog.h"
#include "Intro/EndNode.h"
#include "UI/LayoutFile.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/sprites/LayerColor.h"

engine::Scene* IntroLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) {
        GameLog::error("Failed to create scene.");
        return nullptr;
    }
    IntroLayer* layer = createByCCB();
    if (!layer) {
        GameLog::error("Failed to create IntroLayer.");
        return nullptr;
    }
    scene->addChild(layer, 0, kTag);
    return scene;
}

IntroLayer* IntroLayer::createByCCB() {
    // The intro needs none of the game's other classes.
    auto* layer = LayoutFile::readWithEngineLoaders<IntroLayer>(
        kLayoutFile, {{"IntroLayer", IntroLayerLoader::loader()}, {"EndNode", EndNodeLoader::loader()}});
    if (!layer) {
        GAME_FAILED_CHECK("Failed to load intro_move.ccbi.");
        return nullptr;
    }
    return layer;
}

bool IntroLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addVideoPlayer(visible);
    addSkipCover(visible);
    return true;
}

// The lambda holds a bare this pointer, which is why videoEnd() replaces the listener with an
// empty one before letting go of the player. The player is centred at the size of the visible
// area, and keeping the aspect ratio may leave bars beside the picture.
void IntroLayer::addVideoPlayer(const engine::Size& visible) {
    _videoPlayer = engine::VideoPlayer::create();
    _videoPlayer->setFileName(kVideoFile);
    _videoPlayer->setContentSize(visible);
    _videoPlayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _videoPlayer->setPosition(visible.width / 2.f, visible.height / 2.f);
    _videoPlayer->setKeepAspectRatioEnabled(true);
    _videoPlayer->setControlsEnabled(false);
    _videoPlayer->addEventListener(
        [this](engine::Ref* sender, engine::VideoPlayer::EventType event) { onVideoEnd(sender, event); });
    _videoPlayer->play();
    addChild(_videoPlayer);
}

// The cover is fully transparent and sits at z 1, above the player at z 0, so it takes the touch
// without hiding the video. Swallowing keeps that touch from listeners further down.
void IntroLayer::addSkipCover(const engine::Size& visible) {
    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), visible.width, visible.height);
    cover->setPosition(0.f, 0.f);
    addChild(cover, 1);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, cover](engine::Touch* touch, engine::Event*) {
        if (!cover->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
        videoEnd();
        return true;
    };
    // Scene graph priority ties the listener to the cover, so it goes when the cover is destroyed.
    cover->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);
}

// PAUSED ends the intro just as STOPPED and COMPLETED do, whatever caused the pause. ERROR does
// not end it, which leaves the touch cover and the layout's end marker as the ways out.
void IntroLayer::onVideoEnd(engine::Ref*, engine::VideoPlayer::EventType event) {
    switch (event) {
        case engine::VideoPlayer::EventType::PAUSED:
        case engine::VideoPlayer::EventType::STOPPED:
        case engine::VideoPlayer::EventType::COMPLETED: videoEnd(); return;
        case engine::VideoPlayer::EventType::PLAYING:
        case engine::VideoPlayer::EventType::ERROR: return;
    }
}

void IntroLayer::videoEnd() {
    if (_ended) return;
    // Set before stop(), because a STOPPED event raised by that call leads back here through
    // onVideoEnd() and must find the intro already ended.
    _ended = true;
    engine::log("IntroLayer::videoEnd()");
    if (_videoPlayer) {
        _videoPlayer->stop();
        _videoPlayer->addEventListener(engine::VideoPlayer::EventCallback());
        _videoPlayer = nullptr;
    }
    // Removal goes through an action, so the layer is not torn down inside the touch or player
    // callback that may have led here.
    runAction(engine::RemoveSelf::create());
    if (AppDelegate* app = AppDelegate::instance()) app->showTitle();
}

void IntroLayer::videoPause() {
    if (_videoPlayer) _videoPlayer->pause();
}

void IntroLayer::videoResume() {
    if (_videoPlayer) _videoPlayer->resume();
}
