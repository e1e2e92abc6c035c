#include "engine/menu/Menu.h"

#include <cstdarg>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Director.h"

namespace engine {

Menu* Menu::create() { return createWithArray(Vector<MenuItem*>()); }

Menu* Menu::create(MenuItem* item, ...) {
    Vector<MenuItem*> items;
    va_list arguments;
    va_start(arguments, item);
    for (MenuItem* next = item; next; next = va_arg(arguments, MenuItem*)) items.pushBack(next);
    va_end(arguments);
    return createWithArray(items);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu* Menu::createWithItem(MenuItem* item) { return create(item, nullptr); }

bool Menu::init() { return initWithArray(Vector<MenuItem*>()); }

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    setPosition(Vec2(window.width / 2.f, window.height / 2.f));
    for (MenuItem* item : items) addChild(item);
    _state = State::WAITING;
    _enabled = true;
    setTouchEnabled(true);
    return true;
}

// --- touches -------------------------------------------------------------------------------------

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (_state != State::WAITING || !_visible || !_enabled || !hasVisibleAncestors()) return false;
    const Camera* camera = Camera::getVisitingCamera();
    MenuItem* item = getItemForTouch(touch, camera);
    if (!item) return false;
    _state = State::TRACKING_TOUCH;
    _beganCamera = camera;
    _selectedItem = item;
    _itemPressedAtBegan = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (_state != State::TRACKING_TOUCH) {
        ENGINE_ASSERT(false, "Menu: a move while not tracking a touch");
        return;
    }
    MenuItem* current = getItemForTouch(touch, _beganCamera);
    if (current == _selectedItem.get()) return;
    if (_selectedItem) {
        _selectedItem->unselected();
        _selectedItem.reset();
    }
    if (current && current == _itemPressedAtBegan.get()) {
        _selectedItem = current;
        current->selected();
    }
}

void Menu::onTouchEnded(Touch*, Event*) { finishTouch(true); }

void Menu::onTouchCancelled(Touch*, Event*) { finishTouch(false); }

void Menu::finishTouch(bool activate) {
    if (_state != State::TRACKING_TOUCH) {
        ENGINE_ASSERT(false, "Menu: a touch ends while not tracking one");
        return;
    }
    RefPtr<Menu> keepAlive(this);  // an item's callback may remove the menu
    if (MenuItem* item = _selectedItem.get()) {
        item->unselected();
        if (activate) item->activate();
        _selectedItem.reset();
    }
    _itemPressedAtBegan.reset();
    _beganCamera = nullptr;
    _state = State::WAITING;
}

// --- items ---------------------------------------------------------------------------------------

MenuItem* Menu::getItemForTouch(Touch* touch, const Camera*) {
    sortAllChildren();
    const Vec2 location = touch->getLocation();
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(location);
        if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

}  // namespace engine
