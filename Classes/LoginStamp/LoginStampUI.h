#pragma once
// The login stamp board: the days of the valid login-stamp event, one cell each (up to 15), greeting the
// player at home. The first tap or the close button stamps the next claimable day (the server grants its
// reward by mail), and the board closes 3 s later, on a later tap, or on the button; each close asks the
// stage for the next board. Every touch while it is open is the board's, wherever it lands. Main thread.
#include <array>
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class LoginStampEvent;
class LoginStampItem;

class LoginStampUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "LoginStampUI";
    static constexpr int kCellCount = 15;
    static constexpr float kCloseDelaySeconds = 3.0f;

    // Where the board stands in its claim.
    enum Step : int { NOT_OPENED = 0, READY = 1, CLAIMED = 2, MAY_CLOSE = 3 };

    ENGINE_CREATE_FUNC(LoginStampUI)

    // The board of the valid event, neither added nor open; null without one or when its layout cannot be read.
    static LoginStampUI* createByCCB();
    // The event's skin when it names a layout file that exists, else the default of its number of days.
    static std::string layoutFileOf(const LoginStampEvent& event);

    // --- open and close -----------------------------------------------------------------------------------
    // False during a tutorial or without a valid event.
    bool open() override;
    // Then the stage's next board; an event left with no day the board can stamp stops being claimable.
    bool close() override;

    // --- the claim ----------------------------------------------------------------------------------------
    // Stamps the first day on the board reached and not received, sends the claim and sets the close timer.
    void receiveNext();
    void setTimelimit(const std::string& text);
    Step getStep() const { return _step; }
    int getEventId() const { return _eventId; }
    // Null for a slot the layout has no cell for.
    LoginStampItem* getItem(int slot) const;

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // No point is on the board: every touch ends as a background tap.
    bool isBoardTouched(engine::Touch*) override { return false; }
    void onBg() override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    LoginStampUI() = default;

private:
    // The cell of the first day on the board to stamp, with its entry's place; null when none is left.
    LoginStampItem* findDayToStamp(const LoginStampEvent& event, std::size_t& place) const;

    engine::Sprite* _bg = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _timelimit = nullptr;
    std::array<LoginStampItem*, kCellCount> _items{};  // day k at k - 1
    Step _step = NOT_OPENED;
    int _eventId = 0;
};

// Makes the layout class "LoginStampUI".
using LoginStampUILoader = LayoutLoader<LoginStampUI, UILayerLoader>;
