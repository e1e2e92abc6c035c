#pragma once
// One step mark of the invitation gauge: "check" once the step is received, else "default".
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class InviteFriendMark : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(InviteFriendMark)

    void runAnimation(bool checked);

protected:
    InviteFriendMark() = default;
};

// Makes the layout class "InviteFriendMark".
using InviteFriendMarkLoader = LayoutLoader<InviteFriendMark, engine::LayerLoader>;
