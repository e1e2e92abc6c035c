/*
 * Ties the plain NewMark badge to a node loader; loader() simply forwards to create().
 */
#pragma once
// Makes the layout class "NewMark".
#include "UI/NewMark.h"
#include "engine/layout/KindLoader.h"

class NewMarkLoader : public engine::KindLoader<NewMark> {
public:
    ENGINE_CREATE_FUNC(NewMarkLoader)
    static NewMarkLoader* loader() { return create(); }

protected:
    NewMarkLoader() = default;
};
