#pragma once
// Makes the layout class "JellButton" and takes its feel from the layout: "min_scale", "max_scale",
// "speed" (floats), "elastic_cnt" and "auto_btn" (integers; "auto_btn" non-zero, or a true check, is on)
// and "sound" (also handed on to the image item's loader). Every other property goes to that loader.
#include "engine/layout/MenuItemImageLoader.h"

class JellButtonLoader : public engine::MenuItemImageLoader {
public:
    ENGINE_CREATE_FUNC(JellButtonLoader)
    static JellButtonLoader* loader() { return create(); }

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName, float value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int value,
                                 engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, engine::LayoutReader* reader) override;

protected:
    JellButtonLoader() = default;
};
