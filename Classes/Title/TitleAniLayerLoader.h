/*
 * Gives the layout reader a factory for the title animation layer, through the shared loader for
 * UI layers.
 */
#pragma once
// Makes the layout class "TitleAniLayer".
#include "Title/TitleAniLayer.h"
#include "UI/UILayerLoader.h"

class TitleAniLayerLoader : public UILayerKindLoader<TitleAniLayer> {
public:
    ENGINE_CREATE_FUNC(TitleAniLayerLoader)
    static TitleAniLayerLoader* loader() { return create(); }

protected:
    TitleAniLayerLoader() = default;
};
