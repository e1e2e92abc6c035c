/*
 * Ties NodeIndicator to a node loader, so a layout read can build the finger.
 */
#pragma once
// Makes the finger of "tutor_guide_finger.ccbi".
#include "UI/NodeIndicator.h"
#include "engine/layout/KindLoader.h"

class NodeIndicatorLoader : public engine::KindLoader<NodeIndicator> {
public:
    ENGINE_CREATE_FUNC(NodeIndicatorLoader)

protected:
    NodeIndicatorLoader() = default;
};
