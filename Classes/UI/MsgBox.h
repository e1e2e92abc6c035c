#pragma once
// The game's one message box: a modal popup read from "message_box.ccbi" (or "message_box_title.ccbi"
// when it has a title) with a message, an OK button and, by type, a cancel button, a caution text or a
// price row. OK runs the OK callback, cancel and an unlocked background tap run the cancel callback; each
// then closes (and so destroys) the box. The caller adds the box to a parent and opens it.
#include <cstdint>
#include <string>

#include "Data/CurrencyType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class CallFunc;
class Label;
class MenuItemImage;
}  // namespace engine
class IndicatorNode;
class IconLabel;
class UITextLabel;

class MsgBox : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    enum TYPE : int32_t {
        TYPE_OK = 0,
        TYPE_OK_CANCEL = 1,
        TYPE_OK_CANCEL_CAUTION = 2,
        TYPE_OK_CANCEL_CURRENCY = 3,
    };

    static constexpr const char* kLayoutFile = "message_box.ccbi";
    static constexpr const char* kTitledLayoutFile = "message_box_title.ccbi";
    static constexpr float kFrameMessageGap = 14.f;

    ENGINE_CREATE_FUNC(MsgBox)

    // A closed box without a parent, or null when its layout cannot be read as a MsgBox. Empty button and
    // caution texts keep the layout's own words.
    static MsgBox* createWithFormat(std::string message, TYPE type, std::string title = "",
                                    std::string yesText = "", std::string noText = "", bool dark = false,
                                    std::string cautionText = "");
    // A type-0 "in preparation" box on the running scene, opened; null without a running scene.
    static MsgBox* createLimitPopup();

    // --- settings ------------------------------------------------------------------------------------------
    // Replaces both callbacks (either may be null); the box holds each until replaced or destroyed.
    void setSelector(engine::CallFunc* okCallback, engine::CallFunc* cancelCallback);
    void setLockBGClick(bool lock) { _lockBackground = lock; }
    bool isLockBGClick() const { return _lockBackground; }
    // The message gets `size`, the title `size` + 1.
    void setFontSize(float size);
    void setMessage(const std::string& text);
    // Fills the price row: the currency's icon, the amount in plain digits, the row under the message.
    void setCurrency(CURRENCY_TYPE currencyType, int64_t amount, bool small);
    TYPE getType() const { return _type; }
    const std::string& getTitle() const { return _titleString; }
    const std::string& getMessage() const { return _messageString; }

    // --- closing -------------------------------------------------------------------------------------------
    // A background tap is a cancel, unless the background is locked.
    void onBg() override;

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    MsgBox();

private:
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);
    void setUp(std::string message, TYPE type, std::string title, bool dark);
    void fillTexts(const std::string& yesText, const std::string& noText, const std::string& cautionText);
    void runTypeTimeline();

    UITextLabel* _title = nullptr;
    UITextLabel* _text = nullptr;
    engine::MenuItemImage* _bg = nullptr;
    engine::LayerColor* _bgDark = nullptr;
    engine::Node* _root = nullptr;
    engine::RefPtr<engine::CallFunc> _okCallback;
    engine::RefPtr<engine::CallFunc> _cancelCallback;
    std::string _titleString;
    std::string _messageString;
    TYPE _type = TYPE_OK;
    bool _lockBackground = false;
    UITextLabel* _strYes = nullptr;
    UITextLabel* _strNo = nullptr;
    IconLabel* _strCaution = nullptr;
    engine::Node* _nodeCurrency = nullptr;
    engine::Scale9Sprite* _currencyBg = nullptr;
    engine::Sprite* _currencyIcon = nullptr;
    UITextLabel* _currencyValue = nullptr;
    UITextLabel* _currencyHave = nullptr;
    UITextLabel* _cutSceneMsg = nullptr;
    IndicatorNode* _okIndicator = nullptr;
};

// Makes the layout class "msg_box".
using MsgBoxLoader = LayoutLoader<MsgBox, UILayerLoader>;
