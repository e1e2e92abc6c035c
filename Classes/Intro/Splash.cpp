/*
 * Shows one image scaled to the window and, when told to, hands over to the delegate after a
 * delay. Neither scene() nor init() starts that delay: whoever shows the scene has to call
 * endSplash().
 */
#include "Intro/Splash.h"

#include "AppDelegate.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/sprites/Sprite.h"

Splash* Splash::g_splash = nullptr;

engine::Scene* Splash::scene() {
    engine::Scene* scene = engine::Scene::create();
    g_splash = Splash::create();
    scene->addChild(g_splash);
    return scene;
}

Splash::~Splash() {
    // A newer splash may already have taken g_splash, so only the current one clears it.
    if (g_splash == this) g_splash = nullptr;
}

bool Splash::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* image = engine::Sprite::create(kImage);
    if (!image) return true;  // a missing image leaves the splash blank; its timer still runs
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float imageHeight = image->getBoundingBox().size.height;
    // One factor for both axes: an image 640 high in a window 1280 high is doubled, and its width
    // may overrun or fall short of the window. A zero height would divide by zero.
    if (imageHeight > 0.f) image->setScale(window.height / imageHeight);
    image->setPosition(window.width / 2.f, window.height / 2.f);
    addChild(image);
    return true;
}

void Splash::endSplash() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([] {
        if (AppDelegate* app = AppDelegate::instance()) app->playIntro();
    })));
}
