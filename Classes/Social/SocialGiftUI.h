#pragma once
// The gift screen with its gift and stamp tabs, as far as the town opens and refreshes it.
#include "UI/LayoutScreen.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

class SocialGiftUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "social_gift_popup.ccbi";
    static constexpr const char* kClassName = "SocialGiftUI";

    ENGINE_CREATE_FUNC(SocialGiftUI)
    // Not yet opened; null (a failed check) when the layout yields no SocialGiftUI.
    static SocialGiftUI* createByCCB() { return LayoutScreen::read<SocialGiftUI>(); }
    enum OPEN_TYPE : int { GIFT = 0, STAMP = 1 };
    void setOpenType(int type) { _openType = type; }
    int getOpenType() const { return _openType; }
    // After 1 s the screen's own close.
    void autoClose() {
        runAction(engine::Sequence::create(engine::DelayTime::create(1.f), engine::CallFunc::create([this] { close(); }), nullptr));
    }

protected:
    SocialGiftUI() = default;

private:
    int _openType = GIFT;
};

// Makes the layout class "SocialGiftUI".
using SocialGiftUILoader = LayoutLoader<SocialGiftUI, UILayerLoader>;
