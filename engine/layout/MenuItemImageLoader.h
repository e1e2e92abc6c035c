#pragma once
// Loader of the kind MenuItemImage: an image item without images; they come from the file's properties.
#include "engine/menu/MenuItemImage.h"
#include "engine/layout/KindLoader.h"

namespace engine {

class MenuItemImageLoader : public KindLoader<MenuItemImage> {
public:
    ENGINE_CREATE_FUNC(MenuItemImageLoader)

protected:
    MenuItemImageLoader() = default;
};

}  // namespace engine
