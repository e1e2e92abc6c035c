#pragma once
// A CUTSCENE step: a full-screen layout named by the step, one of its timelines, an optional typed text with an OK
// button and an auto-play switch. It blocks the town while it is up and ends by the step's rule (after a time, on a
// tap, when its timeline ends), through OK or by auto-play; then it removes itself and tells the tutorial, which moves
// on. Every ending is queued on the scene's own actions.
#include <cstdint>
#include <map>
#include <string>

#include "Tutorial/TutorialEventProgress.h"
#include "UI/LayerTouch.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine
class JellButton;
class LabelTalk;

class TutorialCutscene : public LayerTouch,
                         public engine::MemberVariableAssigner,
                         public LayoutSelectorResolver,
                         public engine::NodeLoaderListener,
                         public LayoutAnimated {
public:
    static constexpr const char* kClassName = "TutorialCutscene";
    static constexpr const char* kEndByTime = "TIME_TO_END";
    static constexpr const char* kEndByTouch = "TOUCH_TO_END";
    static constexpr const char* kEndByAnimation = "ANI_TO_END";
    static constexpr const char* kAutoOnPicture = "npc_talkbox_skip_button_on.png";
    static constexpr const char* kAutoOffPicture = "npc_talkbox_skip_button_off.png";
    // Seconds before a tap may end the scene (or the timeline's length when that is shorter).
    static constexpr float kOpeningDelay = 0.5f;

    ENGINE_CREATE_FUNC(TutorialCutscene)
    // The scene of the layout file, armed with the step; null (a failed check) when the file gives none.
    static TutorialCutscene* createByCCB(const std::string& file, const sTutorialEventProgress* step);

    // --- the step ----------------------------------------------------------------------------------------------------
    // Arms the end rule, the timers, the text and the opening delay.
    void setTutEvtProgress(const sTutorialEventProgress* step);
    void show();
    // Ends the scene: it leaves its parent, then the tutorial hears of the step's end.
    void hide();
    void animateSequence(const std::string& timeline);
    void animateDone();
    void enableTouch() { _touchEnabled = true; }
    bool isTouchEnabled() const { return _touchEnabled; }
    void refreshAutoBtn();
    void playSound(const std::string& file);
    void stopSound();
    std::string getCcbName() const;
    float getRemainingTime() const { return _remainingTime; }

    // --- members by name, for scripted scenes ------------------------------------------------------------------------
    void setText(const std::string& memberName, const std::string& text);
    void setLanginfoText(const std::string& memberName, const std::string& textKey);
    void setSequence(const std::string& memberName, const std::string& timeline);
    // Loads a layout into the named member; it is then a member itself, under its file name.
    void insertCcbMember(const std::string& memberName, const std::string& file);

    // --- engine and touch --------------------------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool quonTouchBegan(engine::Touch*) override { return true; }
    bool quonTouchMoved(engine::Touch*) override { return true; }
    bool quonTouchEnded(engine::Touch*) override { return true; }
    bool quonTouchCancelled(engine::Touch*) override { return true; }

    // --- handlers ----------------------------------------------------------------------------------------------------
    void onOk(engine::Ref* sender);
    void onBg(engine::Ref* sender);
    void onAutoBtn(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TutorialCutscene() = default;

private:
    void armEndRule();
    float openingDelay() const;
    void updateAutoPlay(float dt);
    // Ends the scene at the next action step, once however many endings ask for it.
    void queueHide();
    // The member of that name, or null; a name not in the map leaves an empty entry.
    engine::Node* member(const std::string& name);
    void setHudMenusEnabled(bool enabled);

    engine::MenuItemImage* _background = nullptr;
    LabelTalk* _comment = nullptr;
    JellButton* _okButton = nullptr;
    const sTutorialEventProgress* m_tutEvtProgress = nullptr;
    bool _touchEnabled = false;
    engine::Label* _okLabel = nullptr;
    std::map<std::string, engine::WeakNodePtr> _members;
    uint32_t _soundId = 0;
    JellButton* _autoButton = nullptr;
    bool _endByTime = false;
    float _remainingTime = 0.f;
    bool _endByTouch = false;
    bool _endByAnimation = false;
    bool _hideQueued = false;
};

// Makes the layout class "TutorialCutscene".
using TutorialCutsceneLoader = LayoutLoader<TutorialCutscene, engine::LayerLoader>;
