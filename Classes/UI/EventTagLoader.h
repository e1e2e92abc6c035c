/*
 * Supplies the loader that creates EventTag nodes, with node creation left to the engine's
 * KindLoader template.
 */
#pragma once
// Makes the layout class "EventTag".
#include "UI/EventTag.h"
#include "engine/layout/KindLoader.h"

class EventTagLoader : public engine::KindLoader<EventTag> {
public:
    ENGINE_CREATE_FUNC(EventTagLoader)
    static EventTagLoader* loader() { return create(); }

protected:
    EventTagLoader() = default;
};
