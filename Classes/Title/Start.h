#pragma once
// The title scene's layer, read from "title_start.ccbi": the title art, the start button and the title
// music. Every login begins here and every restart lands here, showing its reason in a message box.
// Entering the title drops the static game data so that the next login reloads it.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine
class JellButton;

class Start : public engine::Layer,
              public engine::MemberVariableAssigner,
              public LayoutSelectorResolver,
              public engine::NodeLoaderListener,
              public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "title_start.ccbi";
    static constexpr const char* kMusic = "BGM_splash.mp3";
    // The child tag of the messenger terms view.
    static constexpr int kTermsViewTag = 3;

    // The live title layer, or null; cleared when that layer is destroyed.
    static Start* g_start;

    ENGINE_CREATE_FUNC(Start)
    ~Start() override;

    // A new scene holding a new title layer; an empty scene (and g_start null) when the layout cannot
    // be read. A null or empty message shows none.
    static engine::Scene* scene(const char* message, bool firstShow);

    // --- login ------------------------------------------------------------------------------------------
    // Asks the application delegate to log in again on the next frame.
    void doStart();
    void reStart();
    // Back to the "start" state after the restart message was dismissed without a login.
    void doCancel();
    void showLoginPopup();
    // The messenger-account step: the stored agreement goes on to the login, else the terms view opens.
    void showZeloTermsView();
    void hideZeloTermsView();
    bool isStartRequested() const { return _startRequested; }
    bool isFirstShow() const { return _firstShow; }
    const std::string& getRestartMessage() const { return _restartMessage; }

    // --- handlers ---------------------------------------------------------------------------------------
    void onStart(engine::Ref* sender);
    void onTutorialTest(engine::Ref* sender);
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Back (and escape) and backspace ask the delegate's quit prompt.
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    // --- layout -----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    Start() = default;

private:
    void setUp(const char* message, bool firstShow);
    void enterWithoutMessage();
    void enterWithMessage();
    void showNetworkUnavailable();
    static void refreshMessengerToken();

    bool _startRequested = false;
    bool _firstShow = false;
    std::string _restartMessage;
    engine::Sprite* _bg = nullptr;
    engine::Sprite* _flower = nullptr;
    JellButton* _btnTutorial = nullptr;
    JellButton* _btnStart = nullptr;
    engine::Label* _lblBtn = nullptr;
};

// Makes the layout class "Start".
using StartLoader = LayoutLoader<Start, UILayerLoader>;
