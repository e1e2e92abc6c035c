#pragma once
// The language popup, read from "setting_language.ccbi" with its buttons in "setting_language_item.ccbi".
// The caller adds it to a parent and opens it. First-run mode (the default) has no way out but a confirmed
// choice; passive mode (from the settings popup) closes and takes an unchanged language as a close.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class MenuItemImage;
}
class JellButton;
class OptionLanguage;

// The five language buttons; a choice goes to the owning popup.
class OptionLanguageItem : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public LayoutSelectorResolver,
                           public engine::NodeLoaderListener {
public:
    static constexpr const char* kNormalImage = "setting_language_btn_normal.png";
    static constexpr const char* kCurrentImage = "setting_language_btn_current.png";

    ENGINE_CREATE_FUNC(OptionLanguageItem)

    void setOwner(OptionLanguage* popup) { owner = popup; }
    // Marks the button of that code and unmarks the others.
    void toggleButtons(const std::string& code);
    void toggleCheckBtn(engine::MenuItemImage* button, bool on);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    OptionLanguageItem() = default;

private:
    static constexpr int kLanguages = 5;

    void choose(int index);
    void on_japanese(engine::Ref*) { choose(0); }
    void on_english(engine::Ref*) { choose(1); }
    void on_taiwan(engine::Ref*) { choose(2); }
    void on_thai(engine::Ref*) { choose(3); }
    void on_korean(engine::Ref*) { choose(4); }

    engine::MenuItemImage* buttons[kLanguages] = {};
    OptionLanguage* owner = nullptr;  // the popup holding this layer
};

class OptionLanguage : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "setting_language.ccbi";
    static constexpr const char* kClassName = "option_language";
    static constexpr float kReloadDelay = 0.1f;

    ENGINE_CREATE_FUNC(OptionLanguage)

    // The popup, neither added nor open, holding its layout's animation manager; null when the layout
    // does not load as an OptionLanguage.
    static OptionLanguage* createByCCB();

    // Called by the settings popup right after open(): the popup may close and shows its close button.
    void setPassiveMode();
    bool isFirstRun() const { return firstRun; }
    const std::string& getSelectedLang() const { return selectedLang; }
    void setSelectedLang(const std::string& code) { selectedLang = code; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    void onBg() override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    OptionLanguage() = default;

private:
    void askToChange();
    void doOk();
    void resetLang();
    void closeUnlessFirstRun(const char* entry);

    bool firstRun = true;
    std::string selectedLang;
    OptionLanguageItem* items = nullptr;
    JellButton* btn_close = nullptr;
};

// Makes the layout classes "option_language" and "option_language_item".
using OptionLanguageLoader = LayoutLoader<OptionLanguage, UILayerLoader>;
using OptionLanguageItemLoader = LayoutLoader<OptionLanguageItem, engine::LayerLoader>;
