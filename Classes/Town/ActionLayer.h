#pragma once
// The base of every walking figure of the town: named, reusable actions played by name, and a queue of
// path steps played one after another (wait, turn towards the target, move there while the step's
// named action plays, then the next step). Abstract: the touch handlers are the figure's own.
#include <map>
#include <string>

#include "Town/ActionInPath.h"
#include "Town/PathStepAction.h"
#include "UI/LayerTouch.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

class ActionLayer : public LayerTouch {
public:
    // --- set-up -------------------------------------------------------------------------------------
    // Subclasses register their actions here; the base answers true.
    virtual bool initWithTopNode(engine::Node* node);

    // --- named actions ------------------------------------------------------------------------------
    // Keeps a reference; a name already present keeps its first action.
    void insertAction(const std::string& name, engine::ActionInterval* action);
    // Stops the current named action and runs this one (the same object every time).
    void doAction(const std::string& name);
    void stopCurAction();
    // Drops every registered action.
    void removeAllActions();

    // --- path queue ---------------------------------------------------------------------------------
    // Appends the step; starts nothing.
    void insertPath(ActionInPath* step);
    // Plays the first step; nothing on an empty queue.
    void startPath();
    void removeAndStartPath();
    void removeAndStartPathWithRepeat();
    // Stops every action of this node (pending step callbacks included) and empties the queue.
    void removeAllPath();

    // Mirrors the top node towards the direction of travel (on by default).
    void setAutoFlip(bool autoFlip) { m_autoFlip = autoFlip; }

    // A figure that walks only within the object it stands in, never off to the map by itself: it waits
    // whole while that object is out of view. Any other keeps its step there.
    virtual bool staysInItsObject() const { return false; }

protected:
    ActionLayer() = default;

    // --- facing -------------------------------------------------------------------------------------
    // The turn the step needs before it moves, if any: moving left at a positive scale of the top node
    // turns left, moving right at a negative one turns right. A figure whose art faces the other way
    // replaces it.
    virtual PathStepAction::Turn calcReverse(const ActionInPath& step) const;
    virtual void reverseScaleToLeft();
    virtual void reverseScaleToRight();

    // The visual root, mirrored when the figure turns; the art faces right at a positive x scale.
    engine::Node* m_topNode = nullptr;

private:
    friend class PathStepAction;

    // The step at the queue's head is over: it leaves (for the queue's end when it repeats), the next plays.
    void startNextStep(bool repeat);

    std::map<std::string, engine::RefPtr<engine::ActionInterval>> m_actions;
    std::string m_curActionName;
    engine::Vector<ActionInPath*> m_paths;
    bool m_autoFlip = true;
};
