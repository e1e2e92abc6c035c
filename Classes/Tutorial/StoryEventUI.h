#pragma once
// The story dialogue (layout "npc_talk_dialog.ccbi"): one step of a story or a generic event at a time,
// with up to four character figures, a name plate on each side, a speech box and a narration box that
// type their text out, and a clue picture. The overlay creates it at the first dialogue step of a run
// and hands it every later one; what a step does not change stays from the step before. A touch first
// completes the text still typing; otherwise, once the step has stood 0.5 s, it moves the sequence on.
#include <string>

#include "Tutorial/StoryEventProgress.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine
class LabelTalk;
class StoryEventClueItem;

class StoryEventUI : public engine::Layer,
                     public engine::MemberVariableAssigner,
                     public LayoutSelectorResolver,
                     public engine::NodeLoaderListener,
                     public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "npc_talk_dialog.ccbi";
    static constexpr const char* kClassName = "StoryEventUI";
    static constexpr float kTouchLockSeconds = 0.5f;

    enum eFadeType { FADE_IN = 0, FADE_OUT = 1 };

    ENGINE_CREATE_FUNC(StoryEventUI)
    // Null (a failed check) when the layout yields no StoryEventUI.
    static StoryEventUI* createByCCB();

    // --- steps ------------------------------------------------------------------------------------------
    // Not owned: the step lives in the sequence's definitions.
    void setEventData(const sStoryEventProgress* step) { _step = step; }
    const sStoryEventProgress* getEventData() const { return _step; }
    // The first step, then the opening timeline "open_right".
    void show();
    // Shows the current step and locks touches for kTouchLockSeconds (also without a step).
    void setDialog();
    bool isTouchable() const { return _touchable; }

    // --- the parts of a step -------------------------------------------------------------------------------
    // "…_IN" shows the picture and opens the clue, "…_OUT" closes it; empty or "NONE" leaves it as it is.
    void setClueDisplay(const std::string& pictureFile, const std::string& display);
    // An empty name leaves the plates as they are; otherwise only the chosen plate shows it.
    void setTextCharName(const std::string& namePosition, const std::string& name);
    // Empties the slot of "char_pos", then places the character unless the action is OUT.
    void setCharacter(const sStoryEventProgress& step);
    // One "@…@" span replaced by its substitution when it has one.
    void replaceStrSignText(std::string& text);
    // The town name for "@TOWN_NAME@"; empty for any other tag.
    static std::string get_sub_sign_text(const std::string& tag);
    // "EXPLANATION" writes to the narration box, anything else to the speech box; an empty text keeps the
    // box's previous one.
    void setTextDialog(const std::string& box, const std::string& text);
    void clearName();
    // Fades the node in or out over a second; nothing for a null node or another type.
    static void fadeAction(eFadeType type, engine::Node* node);

    // --- positions ------------------------------------------------------------------------------------
    // The slot of "LEFT_1_…", "LEFT_2_…", "RIGHT_1_…" or "RIGHT_2_…"; null for anything else.
    engine::Node* getCharNode(const std::string& position) const;
    // The left plate for "LEFT_1"/"LEFT_2", the right one for "RIGHT_1"/"RIGHT_2"; null otherwise.
    engine::Label* getLabelCharName(const std::string& namePosition) const;
    // Before the last underscore, after it, and the one character after the first underscore.
    static std::string getStrCharPos(const std::string& position);
    static std::string getStrCharAction(const std::string& position);
    static std::string getStrCharAnim(const std::string& position);

    // --- touches --------------------------------------------------------------------------------------
    void onBg(engine::Ref* sender);
    void enableTouch(float elapsed);

    // --- layout ---------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Node* getSpeechBox() const { return _speechBox; }
    LabelTalk* getSpeechText() const { return _speech; }
    engine::Node* getNarrationBox() const { return _narrationBox; }
    LabelTalk* getNarrationText() const { return _narration; }
    StoryEventClueItem* getClueItem() const { return _clueItem; }

protected:
    StoryEventUI() = default;

private:
    void showStep(const sStoryEventProgress& step);
    // The character layout as a plain layer; null (logged) when it gives none.
    static engine::Layer* readCharacter(const std::string& file);
    // Shows the whole text when it is still typing; false when there was nothing to complete.
    static bool completeTyping(LabelTalk* text);
    // "onOk" and "on_auto_btn" of the layout do nothing.
    void onIgnoredButton(engine::Ref* /*sender*/) {}

    engine::Node* _speechBox = nullptr;     // "comment_node"
    LabelTalk* _speech = nullptr;           // "comment"
    engine::Node* _narrationBox = nullptr;  // "explain_node"
    LabelTalk* _narration = nullptr;        // "explain"
    engine::Node* _left1 = nullptr;         // "left_1_node"
    engine::Node* _left2 = nullptr;         // "left_2_node"
    engine::Node* _right1 = nullptr;        // "right_1_node"
    engine::Node* _right2 = nullptr;        // "right_2_node"
    engine::Label* _leftName = nullptr;     // "left_char_name"
    engine::Label* _rightName = nullptr;    // "right_char_name"
    engine::MenuItemImage* _bg = nullptr;   // "bg"
    StoryEventClueItem* _clueItem = nullptr;  // "clue_item"
    const sStoryEventProgress* _step = nullptr;
    bool _touchable = false;
};

// Makes the layout class "StoryEventUI".
using StoryEventUILoader = LayoutLoader<StoryEventUI, UILayerLoader>;
