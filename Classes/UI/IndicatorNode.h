#pragma once
// A layout node that can carry the tutorial's finger ("IndicatorNode" in the layouts of popups and edit
// bars): the finger is added to this node, so its position is in this node's space.
#include "UI/IndicatorOwner.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Node.h"

class IndicatorNode : public engine::Node, public IndicatorOwner {
public:
    ENGINE_CREATE_FUNC(IndicatorNode)

protected:
    IndicatorNode() = default;
    engine::Node* getIndicatorHost() override { return this; }
};

// Makes the layout class "IndicatorNode".
using IndicatorNodeLoader = LayoutLoader<IndicatorNode, engine::NodeLoader>;
