#pragma once
// The base of non-modal overlays. One that swallows touches (the swallow flag, off by default, set by a
// subclass) listens at the fixed priority -1, before every other listener, and hands every phase it takes
// to the town stage's own handlers, so that the stage's dispatcher routes it.
#include "engine/layout/NodeLoaderListener.h"
#include "UI/UILayer.h"

class UILayerModaless : public UILayer, public engine::NodeLoaderListener {
public:
    static constexpr int kTouchPriority = -1;

    ENGINE_CREATE_FUNC(UILayerModaless)

    // --- life cycle: the listener lives from enter to exit -------------------------------------------------
    void onEnter() override;
    void onExit() override;

    // --- touches, handed to the town stage (refused or dropped without one) ---------------------------------
    // False while invisible or when isSwallowTouch refuses; otherwise the stage's began decides.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    virtual bool isSwallowTouch(engine::Touch* touch);
    // Whether the touch lies in the box of the overlay or of any node below it, visible or not.
    virtual bool isTouched(engine::Touch* touch);
    static bool isTouched(engine::Node* node, engine::Touch* touch);

    // --- layout ------------------------------------------------------------------------------------------------
    // Fills the contents rectangle from the sprites and nine-patches below the overlay.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Overlays that highlight an icon put it back; nothing here.
    virtual void revertSelectedIcon() {}

    bool isSwallow() const { return _swallow; }

protected:
    UILayerModaless() = default;
    void setSwallow(bool swallow) { _swallow = swallow; }

private:
    bool _swallow = false;
};
