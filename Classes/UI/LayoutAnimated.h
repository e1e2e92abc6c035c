#pragma once
// The one place a layout-file class keeps its layout's animation manager, with one reference released
// when the class goes. LayoutFile hands a file's root the manager of its file; a screen hands each widget
// placed as a sub-layout the manager of the widget's own node:
//
//     class ScrollBar : public engine::Layer, public LayoutAnimated { ... };
//     _scrollBar->setAnimationManager(LayoutFile::animationManagerOf(_scrollBar));
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"

class LayoutAnimated {
public:
    // Held when it is a layout animation manager; anything else, or null, leaves none.
    virtual void setAnimationManager(engine::Ref* manager);
    engine::AnimationManager* getAnimationManager() const { return _animationManager.get(); }

protected:
    LayoutAnimated() = default;
    ~LayoutAnimated() = default;
    // Plays the named timeline; nothing without a manager.
    void runTimeline(const std::string& name);
    // Whether the named timeline is the running one; false without a manager.
    bool isTimelineRunning(const std::string& name) const;
    // Whether any timeline runs (an opening a tap beside the board must not cut short); false without a manager.
    bool isAnyTimelineRunning() const;

private:
    engine::RefPtr<engine::AnimationManager> _animationManager;
};
