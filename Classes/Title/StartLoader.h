#pragma once
// Makes the layout class "Start", the title scene's layer.
#include "Title/Start.h"
#include "UI/UILayerLoader.h"

class StartLoader : public UILayerKindLoader<Start> {
public:
    ENGINE_CREATE_FUNC(StartLoader)
    static StartLoader* loader() { return create(); }

protected:
    StartLoader() = default;
};
