#pragma once
// One event button of the bottom HUD: the event box face, whose tap drops down the list of the running
// events; the toy lab's lucky-cross face, whose tap opens the cross-event popup; or the limited-event
// face, which does nothing. Read as part of the HUD's layout. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class HudEventIconBox;

class HudEventIcon : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    enum EventIconType : int { NONE = -1, EVENT_BOX = 0, CROSS_EVENT = 1, LIMITED = 2 };

    ENGINE_CREATE_FUNC(HudEventIcon)

    // Shows the type's face (the others hidden) and closes the box at once.
    void setIconType(int type);
    int getIconType() const { return _iconType; }
    // The face's tap.
    void onSelect();
    // Opens a closed box, closes an open one.
    void onIconBox();
    void showCrossEventPopup();
    void showBox();
    void hideBox();
    bool isShowBox() const;
    // The open box's badges, recomputed.
    void refreshBoxNewMark();

    // Binds "icon_box".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    HudEventIcon() = default;

private:
    int _iconType = NONE;
    HudEventIconBox* _box = nullptr;  // "icon_box"
};

// Makes the layout class "HudEventIcon".
using HudEventIconLoader = LayoutLoader<HudEventIcon, engine::LayerLoader>;
