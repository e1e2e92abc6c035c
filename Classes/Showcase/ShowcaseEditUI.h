#pragma once
// The showcase's and the toy factory's edit bar: the default bar's contract, read from its own layout.
#include "MapEdit/MapObjectEditUI.h"

class ShowcaseEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "showcase_edit_message.ccbi";

    ENGINE_CREATE_FUNC(ShowcaseEditUI)
    // Null when its layout cannot be read as this class.
    static ShowcaseEditUI* createByCCB();
    // For the tutorial's pointing arrows.
    engine::Vec2 getOkBtnPos() const { return okButtonWorldPos(); }
    engine::Vec2 getGemBtnPos() const { return gemButtonWorldPos(); }

protected:
    ShowcaseEditUI() = default;
};

// Makes the layout class "ShowcaseEditUI".
using ShowcaseEditUILoader = LayoutLoader<ShowcaseEditUI, engine::LayerLoader>;

inline ShowcaseEditUI* ShowcaseEditUI::createByCCB() {
    return readBar<ShowcaseEditUI, ShowcaseEditUILoader>(kLayoutFile, "ShowcaseEditUI");
}
