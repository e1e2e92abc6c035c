#pragma once
// The warning popup of the account deletion, read from "common_warning_popup.ccbi": one main text (or two
// texts around the paid-gem count) and a yes and a no button. A button runs its callback, if any, then
// closes the popup; a backdrop tap only closes it. The caller adds it to a parent, sets the callbacks and
// opens it.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class CallFunc;
class Label;
}  // namespace engine

class WarningPopup : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    // The kind picks the open timeline, the texts used and their arrangement.
    enum WarningType : int {
        WARNING_PLAIN = 0,
        WARNING_DELETE = 1,       // "delete_account", the warning picture over the text
        WARNING_DELETE_LAST = 2,  // "delete_account_2", the second picture's place over the text
        WARNING_LOST_GEM = 3,     // "lost_dia", the paid-gem count between two texts
    };

    static constexpr const char* kLayoutFile = "common_warning_popup.ccbi";
    static constexpr const char* kClassName = "WarningPopup";
    static constexpr float kGap = 10.f;

    ENGINE_CREATE_FUNC(WarningPopup)
    ~WarningPopup() override;

    // Neither added nor open; null when the layout gives no WarningPopup. Kind 3 shows `text` above the
    // gem box and `text2` below it; the other kinds show `text` alone. An empty caption keeps the layout's.
    static WarningPopup* createWithFormat(WarningType type, const std::string& text, const std::string& text2,
                                          const std::string& yesLabel, const std::string& noLabel);

    void setType(WarningType type) { m_type = type; }
    WarningType getType() const { return m_type; }
    // Either may be null; the popup holds both until replaced or destroyed.
    void setSelector(engine::CallFunc* okCallback, engine::CallFunc* cancelCallback);

    // The kind's timeline and arrangement; the paid-gem count is read here, not when built.
    bool open() override;

    // --- handlers -------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    WarningPopup() = default;

private:
    void fillTexts(const std::string& text, const std::string& text2, const std::string& yesLabel,
                   const std::string& noLabel);
    void press(engine::RefPtr<engine::CallFunc> callback);
    void showPaidGemCount();
    // Each lays the texts out in a column centred on 0; a missing node leaves the layout as it is.
    void sortX1UI();
    void sortX3UI();
    void sortGemUI();

    WarningType m_type = WARNING_PLAIN;
    engine::RefPtr<engine::CallFunc> m_okCallback;
    engine::RefPtr<engine::CallFunc> m_cancelCallback;
    engine::Label* lbl_text = nullptr;
    engine::Label* lbl_text_gem = nullptr;
    engine::Label* lbl_text_gem_2 = nullptr;
    engine::Label* lbl_yes = nullptr;
    engine::Label* lbl_no = nullptr;
};

// Makes the layout class "WarningPopup".
using WarningPopupLoader = LayoutLoader<WarningPopup, engine::LayerLoader>;
