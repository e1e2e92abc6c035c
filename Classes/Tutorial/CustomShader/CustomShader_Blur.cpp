/*
 * Chains two off-screen passes: the background layer is rendered into the first pass, then the
 * first pass into the second, so the result across is the input of the blur down. Both
 * setBackground overloads end by building fresh passes and scheduling the update, which draws the
 * chain until the shared strength has passed 1. A background layer already held is not replaced,
 * so removeBackground has to come before a different one.
 */
#include "Tutorial/CustomShader/CustomShader_Blur.h"

#include "Frame/GameLog.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace {
constexpr int kFirstPassZ = 1;
constexpr int kSecondPassZ = 2;
}  // namespace

void CustomShader_Blur::setBackground(const std::string& imageFile) {
    if (!_backgroundLayer) {
        engine::Layer* layer = engine::Layer::create();
        addChild(layer);
        _backgroundLayer.reset(layer);
        if (!_backgroundSprite) {
            _backgroundSprite.reset(makeBackgroundSprite(imageFile));
            if (_backgroundSprite) layer->addChild(_backgroundSprite.get());
        }
    }
    buildPasses();
}

void CustomShader_Blur::setBackground(engine::Layer* layer) {
    // A layer handed in is only referenced, not added as a child; with one already held the
    // argument is ignored, yet the passes are still rebuilt.
    if (!_backgroundLayer) _backgroundLayer.reset(layer);
    buildPasses();
}

void CustomShader_Blur::buildPasses() {
    // A second background call builds anew rather than leaving passes that nothing removes.
    removePasses();
    _firstPass.reset(addPass(kFirstPassZ));
    _secondPass.reset(addPass(kSecondPassZ));
    // Hidden from the start: the frame before the first blur step would show it sharp.
    if (_backgroundLayer) _backgroundLayer->setVisible(false);
    scheduleUpdate();
}

engine::Sprite* CustomShader_Blur::makeBackgroundSprite(const std::string& imageFile) {
    engine::Director* director = engine::Director::getInstance();
    engine::TextureCache* cache = director->getTextureCache();
    engine::Texture2D* picture = cache ? cache->addImage(imageFile) : nullptr;
    if (!picture) {
        GAME_FAILED_CHECK("Couln't find tutorial background image");
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(picture);
    if (!sprite) return nullptr;
    // A 640 x 360 picture gets a content size of 1280 x 720.
    sprite->setContentSize(picture->getContentSize() * 2.f);
    const engine::Size window = director->getWinSize();
    sprite->setPosition(engine::Vec2(window.width / 2.f, window.height / 2.f));
    return sprite;
}

EffectPostProcess* CustomShader_Blur::addPass(int zOrder) {
    EffectPostProcess* pass = EffectPostProcess::create(kVertexShader, kFragmentShader);
    if (!pass) return nullptr;
    pass->setAnchorPoint(engine::Vec2::ZERO);
    pass->setPosition(engine::Vec2::ZERO);
    addChild(pass, zOrder);
    return pass;
}

void CustomShader_Blur::removePasses() {
    // Detaching needs the pointers, so the references are dropped last.
    if (_firstPass) removeChild(_firstPass.get());
    if (_secondPass) removeChild(_secondPass.get());
    _firstPass.reset();
    _secondPass.reset();
}

void CustomShader_Blur::removeBackground() {
    if (!_backgroundLayer) return;
    unscheduleUpdate();
    if (_backgroundSprite) _backgroundLayer->removeChild(_backgroundSprite.get());
    _backgroundSprite.reset();
    removePasses();
    // Undoes the hiding done by buildPasses and drawPass, so a layer handed in goes back visible.
    _backgroundLayer->setVisible(true);
    _backgroundLayer.reset();
}

void CustomShader_Blur::update(float dt) {
    // Tested before the increase, so the last drawn strength may exceed 1: with a dt of 0.25 the
    // fifth call draws at 1.25 and the sixth stops.
    if (_strength > 1.f) {
        unscheduleUpdate();
        return;
    }
    _strength += dt;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Must precede the second draw, which reads this result. A visible width of 1280 gives an
    // offset of about 0.00078 across.
    drawPass(_firstPass.get(), _backgroundLayer.get(), engine::Vec2(1.f / visible.width, 0.f));
    drawPass(_secondPass.get(), _firstPass.get(), engine::Vec2(0.f, 1.f / visible.height));
}

void CustomShader_Blur::drawPass(EffectPostProcess* pass, engine::Layer* source, const engine::Vec2& offset) {
    // A missing first pass skips both draws, being the second one's source.
    if (!pass || !source) return;
    engine::GLProgramState* state = pass->ProgramState();
    state->setUniformVec2("u_blurOffset", offset);
    state->setUniformFloat("u_blurStrength", _strength);
    source->setVisible(true);
    pass->draw(source);
    source->setVisible(false);
}
