#pragma once
// The base of the small chooser popups of the list screens: a button hands its value to the one callback
// the opening screen set, and the popup closes. The popup keeps no choice and changes nothing itself.
#include <functional>

#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/WeakNodePtr.h"

template <class Value>
class AttributePopup : public UILayerModal, public LayoutSelectorResolver {
public:
    using SelectCallback = std::function<void(Value)>;

    // Replaces the one callback by a copy (there is no list, whatever the name says).
    void addSelectCallback(const SelectCallback& callback) { _selectCallback = callback; }

    // Closes without a choice.
    void onClose(engine::Ref*) { close(); }

protected:
    AttributePopup() = default;

    // Plays the timeline (nothing without the layout's manager), then the modal open, whose result it gives.
    bool openWith(const char* timeline) {
        runTimeline(timeline);
        return UILayerModal::open();
    }

    // The callback runs before the close, so the opener may reopen or replace the popup from it.
    void select(Value value) {
        const engine::RefPtr<AttributePopup> keepAlive(this);
        const SelectCallback callback = _selectCallback;  // the handler may set another
        if (callback) callback(value);
        close();
    }

private:
    SelectCallback _selectCallback;
};

// The chooser under `tag` among the screen's children (made and added at z-order `tag` when absent), opened
// with the screen's `choose` as its callback. The popup is the screen's child, so the callback holds the
// screen weakly: a strong hold would keep both for good.
template <class Popup, class Screen, class Value>
void openAttributePopup(Screen* screen, int tag, void (Screen::*choose)(Value)) {
    auto* popup = dynamic_cast<Popup*>(screen->getChildByTag(tag));
    if (!popup) {
        popup = Popup::createByCCB();
        if (!popup) return;
        screen->addChild(popup, tag, tag);
    }
    engine::WeakNodePtr owner(screen);
    popup->addSelectCallback([owner, choose](Value value) {
        if (auto* shown = static_cast<Screen*>(owner.get())) (shown->*choose)(value);
    });
    popup->open();
}
