#pragma once
// The opening tutorial's town-name prompt over everything: free, with no way to close it before the server
// took a name. A refused name is told by a message box; a taken one plays the closing timeline, then the
// tutorial goes on and the prompt closes.
#include "NickName/NickNameScreen.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

namespace engine {
class Label;
}
class JellButton;

class NickNameUIContract : public NickNameScreen {
public:
    static constexpr const char* kLayoutFile = "town_name_input_popup.ccbi";
    static constexpr const char* kClassName = "NicknameUIContract";
    static constexpr const char* kOpenTimeline = "open";
    static constexpr const char* kAfterWriteTimeline = "after_write";

    ENGINE_CREATE_FUNC(NickNameUIContract)
    // Not yet opened; null (a failed check) when the layout yields no NickNameUIContract.
    static NickNameUIContract* createByCCB();

    // --- open and close -------------------------------------------------------------------------------
    // The keyboard comes up once the opening timeline has played.
    bool open() override;
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------
    // Every touch is taken and none does anything: only OK acts.
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    void onBg() override;
    void onOk(engine::Ref* sender);
    void onKeyboard();
    void onEditBegin() override;

    // --- the answer -----------------------------------------------------------------------------------
    void save() override;
    void showUnavailable() override;
    // The closing timeline has played: the opening tutorial goes on, the prompt closes.
    void callbackClose();

    // --- layout ---------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    NickNameUIContract() = default;

private:
    // Plays the timeline and then runs the step; the step at once when the layout lacks it, so that the
    // prompt can never hang.
    void playThen(const char* timeline, void (NickNameUIContract::*step)());

    JellButton* _okBtn = nullptr;
    engine::Label* _info = nullptr;
    std::string _name;  // the last name OK took
};

// Makes the layout class "NicknameUIContract".
using NickNameUIContractLoader = LayoutLoader<NickNameUIContract, UILayerLoader>;
