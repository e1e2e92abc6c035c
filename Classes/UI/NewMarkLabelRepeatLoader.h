/*
 * Ties NewMarkLabelRepeat, the part holding the count label, to a node loader; loader() simply
 * forwards to create().
 */
#pragma once
// Makes the layout class "NewMarkLabelRepeat".
#include "UI/NewMarkLabelRepeat.h"
#include "engine/layout/KindLoader.h"

class NewMarkLabelRepeatLoader : public engine::KindLoader<NewMarkLabelRepeat> {
public:
    ENGINE_CREATE_FUNC(NewMarkLabelRepeatLoader)
    static NewMarkLabelRepeatLoader* loader() { return create(); }

protected:
    NewMarkLabelRepeatLoader() = default;
};
