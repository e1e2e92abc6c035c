#pragma once
// The base of every screen: a touch target that opens (shown) and closes (hidden). A new layer is
// closed and invisible; the open flag always equals the visibility. Opening purges unused sprite frames
// and textures unless the layer keeps them, then refreshes the screen.
#include "engine/base/Geometry.h"
#include "UI/LayerTouch.h"
#include "UI/LayoutAnimated.h"

// Its layout's animation manager is LayoutAnimated's, held until the layer goes.
class UILayer : public LayerTouch, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(UILayer)
    ~UILayer() override;

    // --- visibility is the open state -------------------------------------------------------------------
    void setVisible(bool visible) override;

    // --- touch target defaults: refuses the began, accepts moves ----------------------------------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    // Open and the dispatchable flag set.
    bool isDispatchable() override;

    // --- open and close ---------------------------------------------------------------------------------------
    // False, changing nothing, when already open; otherwise shows the layer, runs refresh() and gives true.
    virtual bool open();
    virtual bool isOpen() const { return _open; }
    // False, changing nothing, when not open; tells a parent stage first, then hides the layer.
    virtual bool close();
    // Redraws the screen from the game state; runs on every open. Nothing in the base.
    virtual void refresh() {}

    // --- settings ----------------------------------------------------------------------------------------------
    void setDispatchable(bool dispatchable) { _dispatchable = dispatchable; }
    // A screen opened often keeps its textures instead of purging on open.
    void setKeepTextures(bool keep) { _keepTextures = keep; }
    bool isKeepTextures() const { return _keepTextures; }

    // --- layout ------------------------------------------------------------------------------------------------
    // The screen's contents in its own space; zero unless a subclass fills it.
    engine::Rect getContentsRect() const { return _contentsRect; }

protected:
    UILayer();
    void setContentsRect(const engine::Rect& rect) { _contentsRect = rect; }

private:
    bool _open = false;
    bool _dispatchable = true;
    bool _keepTextures = false;
    engine::Rect _contentsRect;
};
