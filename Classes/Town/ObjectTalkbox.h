#pragma once
// The speech bubble a toy shows over the town map: a text, an optional picture and an "open" timeline. A
// tap on its drawn part hides it and goes on to the map below. The dual-label variant has a second text
// and label colours. Main thread only.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ObjectTalkbox : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::NodeLoaderListener,
                      public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(ObjectTalkbox)
    // A box read from the file, whose root class is "TutorialPopup"; null (failed check) when it gives none.
    static ObjectTalkbox* createByCCB(const char* file);

    // The text, then "open"; without a label or a text only "Comment is empty." is logged.
    void show(const char* text);
    void setComment(const char* text);

    // --- touches -------------------------------------------------------------------------------------------
    // A tap on a drawn pixel of the shown box hides it; never claimed, so the map below has it too.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // A shown box whose picture's unscaled box holds the world point.
    bool isSelected(const engine::Vec2& worldPoint);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Touches on, one by one, once the layout is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ObjectTalkbox() = default;

    engine::Label* m_comment = nullptr;
    engine::Sprite* m_image = nullptr;
};

// Makes the layout class "TutorialPopup" a talk box.
using ObjectTalkboxLoader = LayoutLoader<ObjectTalkbox, engine::LayerLoader>;

class ObjectTalkboxDualLabel : public ObjectTalkbox {
public:
    ENGINE_CREATE_FUNC(ObjectTalkboxDualLabel)
    static ObjectTalkboxDualLabel* createByCCB(const char* file);

    // The second text, then show(text); without a second label or text only "Comment is empty." is logged.
    void show2(const char* text, const char* text2);
    void setComment2(const char* text);
    // Label colours from 0-255 components.
    using ObjectTalkbox::setColor;
    void setColor(int r, int g, int b);
    void setColor2(int r, int g, int b);

    // The box's members first, then "comment2".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ObjectTalkboxDualLabel() = default;

private:
    engine::Label* m_comment2 = nullptr;
};

// Makes the layout class "TutorialPopup" a dual-label talk box.
using ObjectTalkboxDualLabelLoader = LayoutLoader<ObjectTalkboxDualLabel, engine::LayerLoader>;
