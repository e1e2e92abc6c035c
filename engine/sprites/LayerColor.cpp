/*
 * Turns a colour and a size into plain node state: the factories run an init overload through
 * make, the overloads funnel into the three-argument initWithColor, and draw queues the layer
 * itself without passing colour or size.
 */
#include "engine/sprites/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

template <class Initialiser>
LayerColor* LayerColor::make(Initialiser initialise) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && initialise(layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create() {
    return make([](LayerColor* layer) { return layer->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
    return make([&](LayerColor* layer) { return layer->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return make([&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    // The size is read at this moment and copied into the content size; nothing here follows a
    // later change.
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call skips the override above; a plain init() would come back here through
    // initWithColor and never end.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (renderer) renderer->addCommand(this, transform, drawnGlobalZOrder());
}

}  // namespace engine
