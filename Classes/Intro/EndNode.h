#pragma once
// An end marker of the intro layout: its timeline ends the intro by showing the marker.
#include "UI/LayoutLoader.h"
#include "engine/core/Node.h"

class EndNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(EndNode)
    // Shown under the intro layer: the intro ends.
    void setVisible(bool visible) override;

protected:
    EndNode() = default;
};

// Makes the layout class "EndNode".
using EndNodeLoader = LayoutLoader<EndNode, engine::NodeLoader>;
