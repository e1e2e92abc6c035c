#pragma once
// The thin bar beside a list: it follows the list's scroll position along its track, shows itself ("open",
// then the layout's "ing") while the list moves and fades out ("close") half a second after the last
// scroll. The owning screen gives it its layout's animation manager and the track's sprite, and calls
// onDidScroll from the list's scroll callback.
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/WeakNodePtr.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

class ScrollBar : public engine::Layer {
public:
    static constexpr float kFadeOutDelay = 0.5f;

    ENGINE_CREATE_FUNC(ScrollBar)

    // --- set-up by the owning screen -----------------------------------------------------------------------
    // Held (null allowed).
    void setAnimationManager(engine::AnimationManager* manager) { _animationManager = manager; }
    engine::AnimationManager* getAnimationManager() const { return _animationManager.get(); }
    // The track: its content height is the bar's travel. Not held; the bar forgets it when it goes.
    void setBody(engine::Sprite* body);

    // --- following the list ------------------------------------------------------------------------------------
    // Puts the bar at the height of the list's offset on the track (the top for the first rows, 0 for
    // the last), then fadeIn(). A list whose content cannot scroll puts it at the top.
    void onDidScroll(engine::ScrollView* table);
    void fadeIn();
    void fadeOut();
    // Counts the time since the last scroll; fades out after kFadeOutDelay.
    void update(float dt) override;

protected:
    ScrollBar() = default;

private:
    bool isPlaying(const char* timeline) const;

    engine::RefPtr<engine::AnimationManager> _animationManager;
    engine::WeakNodePtr _body;
    float _idleTime = 0.f;
};
