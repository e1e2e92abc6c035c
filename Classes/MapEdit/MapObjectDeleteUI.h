#pragma once
// The removal bar of obstacles and map expansions: it holds the object it acts on (not counted) and
// shows the HUD again when it closes. Its pay and cancel buttons come with the obstacle and the plot.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class MapObject;

class MapObjectDeleteUI : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "map_expand_message.ccbi";

    ENGINE_CREATE_FUNC(MapObjectDeleteUI)
    // Null when its layout cannot be read as this class.
    static MapObjectDeleteUI* createByCCB();

    void setMapObject(MapObject* object) { _mapObject = object; }
    MapObject* getMapObject() const { return _mapObject; }
    void refresh() {}
    void open() { setVisible(true); }
    void close();

protected:
    MapObjectDeleteUI() = default;

private:
    MapObject* _mapObject = nullptr;  // not held: the object is on the map while the bar shows it
};

// Makes the layout class "TownObjectDeleteUI".
using MapObjectDeleteUILoader = LayoutLoader<MapObjectDeleteUI, engine::LayerLoader>;
