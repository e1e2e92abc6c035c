/*
 * loader() goes through create() on every call instead of keeping one shared loader.
 */
#pragma once
// Makes the layout class "BypassMenu".
#include "UI/BypassMenu.h"
#include "engine/layout/KindLoader.h"

class BypassMenuLoader : public engine::KindLoader<BypassMenu> {
public:
    ENGINE_CREATE_FUNC(BypassMenuLoader)
    static BypassMenuLoader* loader() { return create(); }

protected:
    BypassMenuLoader() = default;
};
