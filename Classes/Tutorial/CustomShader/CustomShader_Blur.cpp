#include "Tutorial/CustomShader/CustomShader_Blur.h"

#include "engine/sprites/Sprite.h"

void CustomShader_Blur::setBackground(engine::Layer* layer) {
    if (_background.get() || !layer) return;
    _background = layer;
    layer->setVisible(false);
}

void CustomShader_Blur::setBackground(const std::string& imageFile) {
    if (engine::Sprite* image = engine::Sprite::create(imageFile)) addChild(image);
}

void CustomShader_Blur::removeBackground() {
    removeAllChildren();
    if (_background.get()) _background->setVisible(true);
    _background.reset(nullptr);
}
