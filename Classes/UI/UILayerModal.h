#pragma once
// The base of the game's popups. While shown it claims every touch that reaches it (unless a subclass
// clears the close-on-background flag in its constructor: then it installs no touch listener at all).
// A gesture that begins on the board ("board" in the layout) goes to the popup's quon… handlers; one that
// begins elsewhere is a background tap: onBg() when the last finger lifts, which closes the popup.
//
// A popup is its own layout member assigner: a subclass overrides onAssignCCBMemberVariable (it must not
// derive from engine::MemberVariableAssigner again), binds its own members and passes every other name
// to UILayerModal::onAssignCCBMemberVariable, which binds "board" and "bg_custom".
//
// open() pushes the popup on the modal stack (UILayerMgr), where only the top popup shows its backdrop;
// close() takes it off and removes it from its parent, which destroys it: nothing of the popup may be
// used after close() returned true.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "UI/UILayer.h"

namespace engine {
class CallFunc;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class UILayerModal : public UILayer, public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(UILayerModal)
    // Touches on (one by one) only while the close-on-background flag is set.
    bool init() override;
    ~UILayerModal() override;

    // --- life cycle: the class name, the set of alive layers and the default backdrop ---------------------
    void onEnter() override;
    void onExit() override;

    // --- open and close through the modal stack -------------------------------------------------------------
    bool open() override;
    bool close() override;

    // --- layout members ------------------------------------------------------------------------------------------
    // Binds "board" (a nine-patch) and "bg_custom" (a colour layer) of this popup; false for other names.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // --- touches -------------------------------------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Whether the touch lies on the board (false without one).
    virtual bool isBoardTouched(engine::Touch* touch);
    // Whether the touch lies on that board, by its unscaled size (false without a board or touch).
    static bool isTouchOnBoard(const engine::Scale9Sprite* board, const engine::Touch* touch);
    // A background tap: closes the popup while the close-on-background flag is set.
    virtual void onBg();

    // --- parts and names -----------------------------------------------------------------------------------------
    engine::Scale9Sprite* getBoard() const { return _board; }
    // The default backdrop: exists between enter and exit when no custom backdrop is bound.
    engine::Sprite* getBG() const { return _bg; }
    engine::LayerColor* getBGCustom() const { return _bgCustom; }
    // Set from the layout's "class_id"; the tutorial triggers are keyed by it.
    void setClassId(const std::string& classId) { _classId = classId; }
    const std::string& getClassId() const { return _classId; }
    // The popup's type name, known from its first enter on.
    const std::string& getClassName() const { return _className; }
    bool isCloseOnBackground() const { return _closeOnBackground; }

protected:
    UILayerModal() = default;
    // For subclass constructors: a popup that must not close on a background tap (it then claims no touch).
    void setCloseOnBackground(bool close) { _closeOnBackground = close; }
    // Runs a button's callback, if any; held by value: it may replace the popup's callbacks while it runs.
    static void runCallback(engine::RefPtr<engine::CallFunc> callback);

private:
    void addDefaultBackdrop();
    void removeDefaultBackdrop();
    void endBoardGesture(engine::Touch* touch, bool cancelled);

    engine::Scale9Sprite* _board = nullptr;    // held member "board"
    engine::LayerColor* _bgCustom = nullptr;   // held member "bg_custom"
    engine::Sprite* _bg = nullptr;             // a child between enter and exit
    bool _closeOnBackground = true;
    bool _boardTouched = false;                // the gesture began on the board
    bool _dispatching = false;                 // the board handlers still accept the gesture
    std::string _classId;
    std::string _className;
};
