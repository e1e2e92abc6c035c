#pragma once
// The thin bar beside a list: it follows the list's scroll position along its track, shows itself ("open",
// then the layout's "ing") while the list moves and fades out ("close") half a second after the last
// scroll. The owning screen gives it its layout's animation manager and the track's sprite, and calls
// onDidScroll from the list's scroll callback.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/WeakNodePtr.h"

namespace engine {
class CallFunc;
class ScrollView;
class Sprite;
}  // namespace engine

class ScrollBar : public engine::Layer, public LayoutAnimated {
public:
    static constexpr float kFadeOutDelay = 0.5f;

    ENGINE_CREATE_FUNC(ScrollBar)

    // --- set-up by the owning screen: the animation manager (LayoutAnimated) and the track -------------------
    // The track: its content height is the bar's travel. Not held; the bar forgets it when it goes.
    void setBody(engine::Sprite* body);

    // --- following the list ------------------------------------------------------------------------------------
    // Puts the bar at the height of the list's offset on the track (the top for the first rows, 0 for
    // the last), then fadeIn(). A list whose content cannot scroll puts it at the top.
    void onDidScroll(engine::ScrollView* table);
    // The list's scroll callback: onDidScroll with the list while both live. Holds neither, so the bar
    // and the list may go in any order.
    engine::CallFunc* followCall(engine::ScrollView* list);
    void fadeIn();
    void fadeOut();
    // Counts the time since the last scroll; fades out after kFadeOutDelay.
    void update(float dt) override;

protected:
    ScrollBar() = default;

private:
    engine::WeakNodePtr _body;
    float _idleTime = 0.f;
};

// Makes the layout class "ScrollBar".
using ScrollBarLoader = LayoutLoader<ScrollBar, UILayerLoader>;
