#pragma once
// Loader of the kind Menu: an empty, window-sized menu.
#include "engine/menu/Menu.h"
#include "engine/layout/KindLoader.h"

namespace engine {

class MenuLoader : public KindLoader<Menu> {
public:
    ENGINE_CREATE_FUNC(MenuLoader)

protected:
    MenuLoader() = default;
};

}  // namespace engine
