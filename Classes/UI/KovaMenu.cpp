/*
 * Builds menus, with every create variant ending in createWithArray(), and decides which touch
 * starts a press. An accepted press sets the tracking state and the selected item together.
 */
#include "UI/KovaMenu.h"

#include <new>

#include "engine/core/Camera.h"

KovaMenu* KovaMenu::create() { return createWithArray(engine::Vector<engine::MenuItem*>()); }

KovaMenu* KovaMenu::create(engine::MenuItem* item, ...) {
    va_list rest;
    va_start(rest, item);
    KovaMenu* menu = createWithItems(item, rest);
    va_end(rest);
    return menu;
}

KovaMenu* KovaMenu::createWithItems(engine::MenuItem* first, va_list rest) {
    engine::Vector<engine::MenuItem*> items;
    // The null item is the only end mark: without it va_arg would read past the arguments. A null
    // first item gives an empty menu.
    for (engine::MenuItem* item = first; item; item = va_arg(rest, engine::MenuItem*)) items.pushBack(item);
    return createWithArray(items);
}

KovaMenu* KovaMenu::createWithArray(const engine::Vector<engine::MenuItem*>& items) {
    auto* menu = new (std::nothrow) KovaMenu();
    if (menu && menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

KovaMenu* KovaMenu::createWithItem(engine::MenuItem* item) { return create(item, nullptr); }

bool KovaMenu::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Stored before the checks, as the hit test below needs the same camera.
    _beganCamera = engine::Camera::getVisitingCamera();
    if (_state != State::WAITING || !_visible || !_enabled || !_beganCamera || !hasVisibleAncestors()) return false;
    if (!_selectedItem) {
        engine::MenuItem* item = getItemForTouch(touch, _beganCamera);
        if (!item) return false;
        _state = State::TRACKING_TOUCH;
        _selectedItem = item;
        _itemPressedAtBegan = item;
        // Called last, so code run by the item finds the menu already tracking it.
        item->selected();
    }
    return true;
}
