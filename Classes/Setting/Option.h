#pragma once
// The settings popup, read from "option.ccbi". For now it shows only its name; a background tap closes it.
// The caller adds it to a parent and opens it.
#include "UI/LayoutScreen.h"

class Option : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "option.ccbi";
    static constexpr const char* kClassName = "Option";

    ENGINE_CREATE_FUNC(Option)
    // Neither added nor open; null, with a failed check, when the layout yields no Option.
    static Option* createByCCB() { return LayoutScreen::read<Option>(); }

protected:
    Option() = default;
};

// Makes the layout class "Option".
using OptionLoader = LayoutLoader<Option, UILayerLoader>;
