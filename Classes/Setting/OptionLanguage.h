#pragma once
// The language settings popup, read from "setting_language.ccbi". The caller adds it to a parent and
// opens it; open and close are the modal popup's.
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class OptionLanguage : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "setting_language.ccbi";

    ENGINE_CREATE_FUNC(OptionLanguage)

    // The popup, neither added nor open, holding its layout's animation manager; null when the layout
    // does not load as an OptionLanguage.
    static OptionLanguage* createByCCB();

protected:
    OptionLanguage() = default;
};

// Makes the layout class "option_language".
using OptionLanguageLoader = LayoutLoader<OptionLanguage, UILayerLoader>;
