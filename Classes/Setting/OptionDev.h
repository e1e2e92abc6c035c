#pragma once
// The developer menu over the town, read from "option_dev.ccbi": the login's identifiers and a few test
// actions (the account's level reset on the server, Japanese and Korean, the platform sign-out, a restart).
// The settings popup adds it to the stage; it has no open or close of its own and goes by leaving its
// parent. The reset is asked on a worker of the menu's own; the town reloads when it ends. Built only with
// the developer screens.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <atomic>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "Util/WorkerThread.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

class OptionDev : public engine::Layer,
                  public engine::MemberVariableAssigner,
                  public LayoutSelectorResolver,
                  public engine::NodeLoaderListener,
                  public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "option_dev.ccbi";
    static constexpr const char* kClassName = "option_dev";
    static constexpr const char* kOpenTimeline = "ok";
    static constexpr float kLanguageReloadDelay = 0.1f;
    static constexpr std::size_t kKeyLineLength = 17;

    ENGINE_CREATE_FUNC(OptionDev)
    // Not yet added to the stage; null when the layout yields no OptionDev.
    static OptionDev* createByCCB();
    ~OptionDev() override;

    // The platform user key in lines of 17, 16 and the rest: breaks at 17 and then at 34, no more.
    static std::string wrapUserKey(const std::string& key);
    // "ID:", the login id, "MID:", the wrapped user key, "HOME ID:", the shown town's id and "PHASE:", the SDK's.
    static std::string identifiersText();

    // --- buttons ---------------------------------------------------------------------------------------------
    void onTestUI(engine::Ref* sender);
    // Asks the server to reset the account's level; the town reloads when the request ends, however it ends.
    void onResetLevel(engine::Ref* sender);
    void onPlusLevel(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    // Japanese, or Korean when it is Japanese; the town reloads in it.
    void onChangeLanguage(engine::Ref* sender);
    void onLogout(engine::Ref* sender);
    void onToStart(engine::Ref* sender);
    // "plus_level_1" and "charge" do nothing.
    void onNothing(engine::Ref* sender);

    bool isResetRunning() const { return _resetRunning; }
    engine::Label* getIdLabel() const { return _idLabel; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    OptionDev() = default;

private:
    static void requestReset(const std::string& url, const std::atomic<bool>* stop);
    void watchReset();
    // The menu goes, the texts are emptied and the town logs in again.
    void reloadTown();
    void coverScreen();
    static void closeSettingsPopup();

    engine::MenuItemImage* _bg = nullptr;    // "bg"
    engine::Label* _testUiLabel = nullptr;   // "str_test_ui"
    engine::Label* _resetLabel = nullptr;    // "str_reset_level"
    engine::Label* _plusLabel = nullptr;     // "str_plus_level"
    engine::Label* _plusOneLabel = nullptr;  // "str_plus_level_1"
    engine::Label* _idLabel = nullptr;       // "lbl_id"
    bool _resetRunning = false;  // pressed: the menu goes with the reload that follows
    WorkerThread _resetRequest;
};

// Makes the layout class "option_dev".
using OptionDevLoader = LayoutLoader<OptionDev, engine::LayerLoader>;
#endif
