#pragma once
// The developer menu over the town, read from "option_dev.ccbi": the login's identifiers and a few test
// actions. Built only with the developer screens; it closes by leaving its parent.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include "engine/core/Layer.h"

class OptionDev : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "option_dev.ccbi";
    static constexpr const char* kClassName = "option_dev";

    ENGINE_CREATE_FUNC(OptionDev)
    // Not yet added to the stage; null when the layout yields no OptionDev.
    static OptionDev* createByCCB();

protected:
    OptionDev() = default;
};
#endif
