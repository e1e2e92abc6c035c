/*
 * Lets the layout reader make a ScrollBar through the shared kind loader; loader() simply forwards
 * to create().
 */
#pragma once
// Makes the layout class "ScrollBar".
#include "UI/ScrollBar.h"
#include "UI/UILayerLoader.h"

class ScrollBarLoader : public UILayerKindLoader<ScrollBar> {
public:
    ENGINE_CREATE_FUNC(ScrollBarLoader)
    static ScrollBarLoader* loader() { return create(); }

protected:
    ScrollBarLoader() = default;
};
