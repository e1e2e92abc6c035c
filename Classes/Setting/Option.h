#pragma once
// The settings popup, read from "option.ccbi". For now it shows only its name; a background tap closes it.
// The caller adds it to a parent and opens it.
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class Option : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "option.ccbi";

    ENGINE_CREATE_FUNC(Option)
    // Neither added nor open; null, with a failed check, when the layout yields no Option.
    static Option* createByCCB();

protected:
    Option() = default;
};

// Makes the layout class "Option".
using OptionLoader = LayoutLoader<Option, UILayerLoader>;
