/*
 * Lets a layout build IndicatorNode objects; loader() returns what create() makes, a new loader
 * for each call.
 */
#pragma once
// Makes the layout class "IndicatorNode".
#include "UI/IndicatorNode.h"
#include "engine/layout/KindLoader.h"

class IndicatorNodeLoader : public engine::KindLoader<IndicatorNode> {
public:
    ENGINE_CREATE_FUNC(IndicatorNodeLoader)
    static IndicatorNodeLoader* loader() { return create(); }

protected:
    IndicatorNodeLoader() = default;
};
