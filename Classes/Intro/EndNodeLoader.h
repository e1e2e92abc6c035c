#pragma once
// Makes the layout class "EndNode".
#include "Intro/EndNode.h"
#include "engine/layout/KindLoader.h"

class EndNodeLoader : public engine::KindLoader<EndNode> {
public:
    ENGINE_CREATE_FUNC(EndNodeLoader)

protected:
    EndNodeLoader() = default;
};
