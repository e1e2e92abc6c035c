/*
 * Ties NewMarkLabel to a node loader of its own kind; loader() is simply another name for
 * create().
 */
#pragma once
// Makes the layout class "NewMarkLabel".
#include "UI/NewMarkLabel.h"
#include "engine/layout/KindLoader.h"

class NewMarkLabelLoader : public engine::KindLoader<NewMarkLabel> {
public:
    ENGINE_CREATE_FUNC(NewMarkLabelLoader)
    static NewMarkLabelLoader* loader() { return create(); }

protected:
    NewMarkLabelLoader() = default;
};
