#pragma once
// The badge on shop and gacha rows: it plays the timeline named after the row's tag ("NEW" plays "new",
// "HOT" "hot", "EVENT" "event", "LIMITED" "limited", "SALE" "sale") and hides itself for any other tag.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class EventTag : public engine::Layer, public LayoutAnimated {
public:
    static constexpr const char* kSmallLayoutFile = "eff_tag.ccbi";
    static constexpr const char* kBigLayoutFile = "eff_tag_big.ccbi";

    ENGINE_CREATE_FUNC(EventTag)
    // The small or the big tag; null when the file gives no EventTag.
    static EventTag* createByCCB(bool small);

    // "" for a tag without a timeline (the names are compared exactly).
    static std::string getTimelineNameFromEventTypeName(const std::string& typeName);
    // Shows the tag and plays the tag's timeline, or hides it. A tag placed in a row's layout and handed no
    // manager plays with its own node's.
    void runAnimation(const std::string& typeName);

protected:
    EventTag() = default;
};

// Makes the layout class "EventTag".
using EventTagLoader = LayoutLoader<EventTag, engine::LayerLoader>;
