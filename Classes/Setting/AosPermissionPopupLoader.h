/*
 * Lets a layout build the permission popup: createNode ignores both of its arguments and returns a
 * new popup from AosPermissionPopup::create.
 */
#pragma once
// Makes the layout class "AosPermissionPopup".
#include "Setting/AosPermissionPopup.h"
#include "engine/layout/LayerLoader.h"

class AosPermissionPopupLoader : public engine::LayerLoader {
public:
    ENGINE_CREATE_FUNC(AosPermissionPopupLoader)
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return AosPermissionPopup::create(); }

protected:
    AosPermissionPopupLoader() = default;
};
