#pragma once
// The toy lab: crosses two owned toys into a toy ball over a time the server sets. It shows the two toys
// while they cross, a balloon over it while it works and when it is done, and the finished ball; a tap on
// a finished lab sends the ball to a toy factory (or the storage when the ball is above the player's
// level), a tap on a working lab's balloon offers to finish now for gems. Its state follows from its
// cross record and the server time alone.
#include <cstdint>

#include "Building/Building.h"
#include "ToyLab/ToyLabCrossGauge.h"
#include "ToyLab/ToyCrossInfo.h"
#include "engine/base/RefPtr.h"

class MapObjectToyball;
class ObjectBalloon;
class TbItem;
class ToyFactory;

class ToyLab : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyLab)
    ~ToyLab() override;

    // --- cross state -------------------------------------------------------------------------------------
    TOYLAB_STATE getState() const { return _crossInfo.getState(); }
    ToyCrossInfo& getCrossInfo() { return _crossInfo; }
    const ToyCrossInfo& getCrossInfo() const { return _crossInfo; }
    // Replaces the record; shows nothing until refresh.
    void setCrossInfo(const ToyCrossInfo& info);
    // Redraws figures, ball, balloon, gauge and the idle timeline from the record.
    void refresh();

    // --- what the player does ----------------------------------------------------------------------------
    // The crossing screen over the stage (tag 24), a fresh one; a finished lab goes into move mode instead.
    void showCrossUI(bool repeat);
    // The skip popup over the stage, on a copy of the record.
    void showCrossSkipConfirmPopup();
    // Finishes the running cross now at the shown price: the action queued first, then the gems taken.
    // Refused (nothing taken, nothing sent) when the price is unknown, not logged in, or a visit; short of
    // gems the shortfall is offered. Gems the wallet refuses once the action is queued restart the game.
    void confirmCrossSkip(int shownPrice);
    // Turns the lab finished ("done_change", then refresh); instant for a skip.
    void completeComposite(bool instant);
    // The finished ball goes out: to the storage when it is above the player's level, else to the first
    // free toy factory (none: the no-slot alert, the lab stays finished). Without the ball's item row, or
    // visiting, nothing happens.
    void receiveToyComposite();
    // The balloon's tap: receive when finished, the skip popup while crossing.
    void onIconTouch();
    // The gauge follows the edit bar, only while crossing.
    void visibleCrossGauge(bool visible);
    // The gauge's skip button: the skip popup, and move mode ends.
    void onClickCrossGauge();
    // The stage's touch focus and move mode with the edit bar.
    void moveStart();

    // --- map object ----------------------------------------------------------------------------------------
    void onExit() override;
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool isSelected(const engine::Vec2& point) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // "node_leftToy", "node_leftToyParent", "node_rightToy", "node_rightToyParent", "ccb_toyball", then
    // the building's.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onTouched(engine::Touch* touch) override;
    void bounce() override;
    void doNextAni() override;
    void playTouchSound() override;
    void setFlip(bool flip) override;

    // --- timelines' ends -----------------------------------------------------------------------------------
    void doneChangeAniCallback();
    // The ball has moved out: the receive is sent, the ball made or stored, the lab empty again. A chosen
    // factory that filled up or went meanwhile sends it to the storage instead (target 0); a ball the
    // factory still cannot make restarts the game, since the server has it there.
    void doneMoveAniCallback();

    // The balloon over the lab; null until first needed (never while visiting).
    ObjectBalloon* getIcon() const { return _icon; }
    ToyLabCrossGauge* getCrossGauge() const { return _crossGauge.get(); }

protected:
    ToyLab();

private:
    void updateToys();
    void updateToyball();
    void updateIcon();
    void updateCrossGauge();
    // False once the game restarts: the factory refused the ball the server was told it took.
    bool makeToyballIn(const TbItem& item, ToyFactory& factory);
    void addToy(engine::Node* holder, int toyId, int64_t toyClientActionId, bool mirrored);
    void removeToy(engine::Node* holder, int64_t toyClientActionId, int64_t time);
    // Runs the lab's timeline and calls `then` at its end; at once when the manager or the timeline is missing.
    void runTimelineThen(const char* timeline, void (ToyLab::*then)());

    ToyCrossInfo _crossInfo;
    ObjectBalloon* _icon = nullptr;           // a child of the UI position node once made
    engine::RefPtr<ToyLabCrossGauge> _crossGauge;  // a child of the stage while crossing
    engine::Vec2 _leftParentPos;
    engine::Vec2 _rightParentPos;
    engine::Node* _leftToy = nullptr;
    engine::Node* _leftToyParent = nullptr;
    engine::Node* _rightToy = nullptr;
    engine::Node* _rightToyParent = nullptr;
    MapObjectToyball* _toyball = nullptr;
    int64_t _receiveTarget = 0;   // the factory the moving ball goes to; 0 for the storage or none
    bool _receiveToStorage = false;
};
