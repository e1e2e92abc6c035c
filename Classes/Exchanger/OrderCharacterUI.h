#pragma once
// A plain layout node that plays its own layout's timelines by name (the block combine screen and the
// story layouts place it).
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class OrderCharacterUI : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(OrderCharacterUI)
    // Runs the timeline of that name when the node holds a layout animation manager; else nothing.
    void play(const std::string& name);

protected:
    OrderCharacterUI() = default;
};

// Makes the layout class "OrderCharacterUI".
using OrderCharacterUILoader = LayoutLoader<OrderCharacterUI, engine::LayerLoader>;
