#pragma once
// The screen lock from "screen_lock_cutton.ccbi": a full-screen modal curtain that swallows every touch
// that reaches it. The stage puts it right under the tutorial layer and removes it directly.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Sprite;
}

class ScreenLockCutton : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "screen_lock_cutton.ccbi";
    static constexpr const char* kClassName = "ScreenLockCutton";

    ENGINE_CREATE_FUNC(ScreenLockCutton)

    // An autoreleased curtain without a parent, or null (a failed check) when the layout is not one.
    static ScreenLockCutton* createByCCB();

    // False: a tap anywhere does nothing (the touches are still swallowed); true by default.
    void setTouchable(bool touchable) { setCloseOnBackground(touchable); }
    engine::Sprite* getBackdrop() const { return _backdrop; }

    // --- layout: "bg", then the popup's own names; no handler ----------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Stretches the backdrop over the design resolution.
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;

protected:
    ScreenLockCutton() = default;

private:
    engine::Sprite* _backdrop = nullptr;
};

// Makes the layout class of the curtain ScreenLockCutton.
using ScreenLockCuttonLoader = LayoutLoader<ScreenLockCutton, UILayerLoader>;
