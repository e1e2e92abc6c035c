#pragma once
// The loader base of the screens whose layout sets their width and height as integer properties
// "width" and "height": each replaces that side of the screen's content size. Other integer properties
// are ignored.
//
//     using ShopUILoader = LayoutLoader<ShopUI, ContentSizeLoader<ShopUI>>;
#include <cstring>

#include "Frame/GameLog.h"
#include "UI/UILayerLoader.h"

template <class Screen>
class ContentSizeLoader : public UILayerLoader {
public:
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* /*parent*/, const char* propertyName, int value,
                                 engine::LayoutReader* /*reader*/) override {
        if (!propertyName) {
            GAME_FAILED_CHECK("pPropertyName is NULL.");
            return;
        }
        auto* screen = dynamic_cast<Screen*>(node);
        if (!screen) return;
        engine::Size size = screen->getContentSize();
        if (std::strcmp(propertyName, "width") == 0) {
            size.width = static_cast<float>(value);
        } else if (std::strcmp(propertyName, "height") == 0) {
            size.height = static_cast<float>(value);
        } else {
            return;
        }
        screen->setContentSize(size);
    }

protected:
    ContentSizeLoader() = default;
};
