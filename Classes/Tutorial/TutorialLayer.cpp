#include "Tutorial/TutorialLayer.h"

bool TutorialLayer::init() {
    if (!engine::Layer::init()) return false;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool TutorialLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
