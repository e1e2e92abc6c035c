#pragma once
// A menu that tracks one touch at a time and remembers the camera visiting at every touch start, even
// one it refuses. Moves, ends and cancels are the engine menu's.
#include <cstdarg>

#include "engine/base/Vector.h"
#include "engine/menu/Menu.h"

class KovaMenu : public engine::Menu {
public:
    static KovaMenu* create();
    // The list ends with a null item.
    static KovaMenu* create(engine::MenuItem* item, ...);
    static KovaMenu* createWithItems(engine::MenuItem* first, va_list rest);
    static KovaMenu* createWithArray(const engine::Vector<engine::MenuItem*>& items);
    static KovaMenu* createWithItem(engine::MenuItem* item);

    // Refused while tracking, while the menu is invisible or disabled, without a visiting camera or
    // under an invisible ancestor.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    KovaMenu() = default;
};
