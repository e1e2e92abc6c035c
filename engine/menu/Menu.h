#pragma once
// A layer of menu items. At init it turns on the layer's swallowing one-by-one touch listener (kept in
// the layer's handle) and stands at the window centre.
//
// Began is refused while tracking, while the menu is invisible or disabled, or under an invisible
// ancestor; otherwise the item is the last child in draw order that is visible, enabled and holds the
// touch. Moving off the selected item unselects it; only the item pressed at began is selected again on
// the way back. Ended unselects then activates the selected item; cancelled only unselects.
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/core/Layer.h"
#include "engine/menu/MenuItem.h"

namespace engine {

class Camera;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // The list ends with a null item.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override;
    bool initWithArray(const Vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Menu() = default;

    // The last child in draw order that is a visible, enabled item holding the touch; the camera is the
    // one the touch began under.
    virtual MenuItem* getItemForTouch(Touch* touch, const Camera* camera);
    // Unselects the selected item, activating it first when asked, and waits again.
    void finishTouch(bool activate);

    State _state = State::WAITING;
    RefPtr<MenuItem> _selectedItem;
    RefPtr<MenuItem> _itemPressedAtBegan;
    const Camera* _beganCamera = nullptr;
    bool _enabled = true;
};

}  // namespace engine
