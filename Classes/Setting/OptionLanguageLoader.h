/*
 * Declares a loader class for the language popup, based on UILayerKindLoader; loader() simply
 * hands out what create() returns.
 */
#pragma once
// Makes the layout class "option_language".
#include "Setting/OptionLanguage.h"
#include "UI/UILayerLoader.h"

class OptionLanguageLoader : public UILayerKindLoader<OptionLanguage> {
public:
    ENGINE_CREATE_FUNC(OptionLanguageLoader)
    static OptionLanguageLoader* loader() { return create(); }

protected:
    OptionLanguageLoader() = default;
};
