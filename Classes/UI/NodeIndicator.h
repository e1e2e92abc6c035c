#pragma once
// The tutorial's pointing finger: a layer from "tutor_guide_finger.ccbi" that loops its "idle" timeline at
// a position inside the node it points at. A finger may carry a global key; a process-wide map keeps at
// most one finger per key, so showing a new finger under a key takes the old one away. Main thread only.
#include <map>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class IndicatorOwner;

class NodeIndicator : public engine::Layer, public LayoutAnimated {
public:
    using IndicatorMap = std::map<std::string, NodeIndicator*>;

    static constexpr const char* kLayoutFile = "tutor_guide_finger.ccbi";

    ENGINE_CREATE_FUNC(NodeIndicator)
    ~NodeIndicator() override;

    // A visible, autoreleased finger without a parent, playing "idle"; null (logged) when the layout cannot
    // be read. A null or empty key gives a finger outside the map.
    static NodeIndicator* createByCCB(const engine::Vec2& position, const char* key);

    // --- the key map -------------------------------------------------------------------------------------------
    // Takes away the finger held under the key and forgets the key; false when there is none.
    static bool hideWithGlobalKey(const char* key);
    static bool findGlobalKey(const char* key);
    // The map (its pointers are not retained), made on first use; the game reset empties it.
    static IndicatorMap& getIndicatorMap();
    const std::string& getGlobalKey() const { return _globalKey; }

    // --- owner -------------------------------------------------------------------------------------------------
    // Told when the finger goes away; not retained.
    void setIndicatorOwner(IndicatorOwner* owner) { _owner = owner; }
    // Tells the owner at once, then leaves the node it points at (the finger may live on a little while in
    // the autorelease pool, which must not keep its owner from showing a new one).
    void takeAway();

protected:
    NodeIndicator() = default;

private:
    void takeGlobalKey(const std::string& key);
    static void forgetGlobalKeys();
    void releaseOwner();
    void playIdle();

    std::string _globalKey;
    IndicatorOwner* _owner = nullptr;
};

// Makes the finger of "tutor_guide_finger.ccbi".
using NodeIndicatorLoader = LayoutLoader<NodeIndicator, engine::LayerLoader>;
