#pragma once
// The stage's touch router. One listener for the whole stage, at the fixed priority 1 (after every
// listener bound to a node: menus, popups and lists claim their touches first), decides touch by touch
// which LayerTouch gets the began, moved, ended and cancelled phases. It keeps one focused target, the one
// the last routing decision chose, which outlives the touch that set it; with two fingers down it stops
// routing and reports a pinch through onZoom and onZoomEnd.
//
// Only the town stage (the dispatcher that is TownTouchRoutes) routes: any other refuses every touch.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "UI/LayerTouch.h"

class TownTouchRoutes;

class LayerTouchDispatcher : public engine::Layer {
public:
    static constexpr int kTouchPriority = 1;

    ENGINE_CREATE_FUNC(LayerTouchDispatcher)
    // Touches on (one by one) with the dispatcher's listener at the fixed priority.
    bool init() override;
    ~LayerTouchDispatcher() override;

    // --- the listener's phases ----------------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // --- pinch hooks (nothing here; the town stage zooms its map) ------------------------------------------
    virtual void onZoom(engine::Touch* first, engine::Touch* second);
    virtual void onZoomEnd();
    bool isZooming() const { return _zooming; }

    // --- focus -----------------------------------------------------------------------------------------------
    // Makes the target the focus (held); the previous focus is released without being told.
    void setFocusedLayer(LayerTouch* layer);
    // Releases and clears the focus without telling it.
    void resetFocusedLayer();
    LayerTouch* getFocusedLayer() const { return _focused.get(); }

protected:
    LayerTouchDispatcher() = default;
    // The target becomes the focus (held); the previous focus is told it lost the touch.
    void takeFocus(LayerTouch* target);

private:
    enum class Phase { MOVED, ENDED, CANCELLED };
    using NodeList = std::vector<engine::RefPtr<engine::Node>>;

    // The other two ways the focus changes.
    void dropFocus();
    void letFocusGo();

    // The began search of the town stage.
    void checkTouchBegan_Town(TownTouchRoutes* town, engine::Touch* touch);
    bool beginOnMovingObject(TownTouchRoutes* town, engine::Touch* touch);
    bool uiDispatchBegan(const NodeList& nodes, engine::Touch* touch);
    bool findSelected(const NodeList& nodes, const engine::Vec2& location);
    void beginOnMapLayer(TownTouchRoutes* town, engine::Touch* touch);

    // The forward walk of a later phase, first child first.
    bool recursiveDispatch(const NodeList& nodes, Phase phase, engine::Touch* touch);
    static bool deliver(LayerTouch* target, Phase phase, engine::Touch* touch);
    void endOrCancelWhileZooming();
    // The common start of an end or a cancel: the touch leaves the list; while zooming, or with no focus
    // (the touch goes to the children), the touch is done with and this answers true.
    bool finishedWithoutFocus(engine::Touch* touch, engine::Event* event, Phase phase);

    static NodeList snapshotChildren(const engine::Node* node);

    engine::RefPtr<LayerTouch> _focused;
    LayerTouch* _hitCandidate = nullptr;  // valid during a began search only
    bool _zooming = false;
};
