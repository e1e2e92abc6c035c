#pragma once
// Told when the story's black fade layer has finished a fade. Its own notifications do nothing.
class StoryEventFadeDelegate {
public:
    // The fade in (to black) has finished.
    virtual void completedFadeStartEffect() {}
    // The fade out has finished.
    virtual void completedFadeEndEffect() {}

protected:
    ~StoryEventFadeDelegate() = default;
};
