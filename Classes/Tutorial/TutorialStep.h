#pragma once
// A scripted tutorial step: a small node that does one thing on the town (moves or zooms the camera, hides
// the HUD for a while, shows a showcase's picture, closes a screen, scrolls the shop, changes the music) and
// then reports its own end, which advances the tutorial. The tutorial sequence makes one per step whose type
// word holds "STEP" and adds it to the overlay.
#include <string>

#include "Tutorial/TutorialEventProgress.h"
#include "engine/core/Node.h"

class StageTown;
class TownMapLayer;

class TutorialStep : public engine::Node {
public:
    // A new step of the class the type word names (the first word of the table it contains, case as written);
    // null for a word that names none.
    static TutorialStep* createByType(const std::string& type);

    // Keeps the record (a reference into the running definition); false for a missing one. Subclasses call it
    // first and answer whether they started: false means the step gave up and never completes.
    virtual bool execute(const sTutorialEventProgress* step);
    // Reports the step done; the tutorial moves on.
    virtual void complete();
    // A step closed while it holds the all-touch lock lets it go.
    void onExit() override;

protected:
    TutorialStep() = default;
    // complete() after the delay, on this node's own actions (so removing the node cancels it).
    void completeAfter(float seconds);
    static StageTown* stage();
    static TownMapLayer* mapLayer();
    // The stage's all-touch lock, taken and given back by this step.
    void lockTouches();
    void unlockTouches();

    const sTutorialEventProgress* _step = nullptr;

private:
    bool _touchesLocked = false;
};
