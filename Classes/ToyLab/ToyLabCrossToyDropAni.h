#pragma once
// One side's drop animation on the crossing screen: the effect's timelines and, in its "node_toy", the
// figure of the toy chosen for that side. The figure is a display toy carrying the chosen toy's toy id,
// level and client action id; the screen reads the choice back from it.
#include "ToyLab/ToyLabCrossDefaultAni.h"
#include "engine/layout/MemberVariableAssigner.h"

class Toy;

class ToyLabCrossToyDropAni : public ToyLabCrossDefaultAni, public engine::MemberVariableAssigner {
public:
    static constexpr int kFigureTag = 1;

    ENGINE_CREATE_FUNC(ToyLabCrossToyDropAni)

    // Replaces the figure by one of the toy, facing right when asked; a null toy, a toy without a record
    // or a skeleton that does not load leaves no figure. Nothing without "node_toy".
    void attachToy(const Toy* toy, bool faceRight);
    // Removes the figure with its actions and schedules; nothing without one.
    void detachToy();
    // The figure, or null.
    Toy* getAttachedToy() const;
    // A random idle pose; nothing without a figure.
    void animateIdle();
    // The second idle pose; nothing without a figure.
    void animateClick();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ToyLabCrossToyDropAni() = default;

private:
    engine::Node* _nodeToy = nullptr;  // held member "node_toy"
};

// Makes the layout class "ToyLabCrossToyDropAni".
using ToyLabCrossToyDropAniLoader = LayoutLoader<ToyLabCrossToyDropAni, engine::LayerLoader>;
