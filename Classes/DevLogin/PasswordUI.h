#pragma once
// The pattern lock of the developer login ("password_ui.ccbi"): a three-by-three grid of dots over the
// stage that the developer strokes across. A stroke equal to the pattern configured for the stored login
// id logs in with the developer ticket, closes the lock and the developer login screen and remembers the
// account; any other stroke replays "window_open" and starts over. Built only with the developer
// screens. Main thread.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <array>
#include <vector>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class PasswordUI : public engine::Layer,
                   public engine::MemberVariableAssigner,
                   public LayoutSelectorResolver,
                   public engine::NodeLoaderListener,
                   public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "password_ui.ccbi";
    static constexpr const char* kClassName = "PasswordUI";
    static constexpr int kDotCount = 9;

    ENGINE_CREATE_FUNC(PasswordUI)

    // The lock, not yet added; null (a failed check) when the file yields no PasswordUI.
    static PasswordUI* createByCCB();

    // Takes every touch that reaches it, one at a time.
    bool init() override;

    // --- strokes --------------------------------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The end of a stroke: every dot reset, then the stroke checked.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // The first dot under the touch joins the stroke unless it is in it already.
    void checkNumber(engine::Touch* touch);
    // Dot numbers 1 to 9 of the current stroke, in the order they were crossed.
    const std::vector<int>& getPattern() const { return _pattern; }

    // Removes the lock.
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    PasswordUI() = default;

private:
    void resetDots();
    // Each dot is a layout of its own, with the timelines "change" and "reset".
    void runDotTimeline(engine::Layer* dot, const char* name);
    bool strokeMatches() const;
    // The server login of the stored account; false, nothing done, when the client refuses it.
    bool logIn();
    void startOver();

    std::array<engine::Layer*, kDotCount> _dots{};  // dot k at k - 1
    std::vector<int> _pattern;
};

// Makes the layout class "PasswordUI".
using PasswordUILoader = LayoutLoader<PasswordUI, engine::LayerLoader>;
#endif
