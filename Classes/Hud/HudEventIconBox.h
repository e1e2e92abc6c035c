#pragma once
// The event icon's drop-down list of the running events: one of six variants by the number of events,
// each with its table of entries. Any touch anywhere closes an open box a tenth of a second later, and
// still goes on to what it touched. Main thread.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class HudEventIconBoxTable;

class HudEventIconBox : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(HudEventIconBox)

    // Refreshes the events and shows the variant and table for their number.
    void show(bool instant);
    // Instantly hides the variant; otherwise its "close" timeline does.
    void hide(bool instant);
    bool isShow() const { return _shown; }
    // The table of the current number of events; null (a failed check) for none or too many.
    HudEventIconBoxTable* getTableLayer();
    void refreshNewMark();

    // Listens ahead of every other listener.
    void onEnter() override;
    // Claims nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    HudEventIconBox() = default;

private:
    void runTimeline(const char* name);

    bool _shown = false;
    engine::Node* _variant = nullptr;  // a child, chosen at the last opening
};

// Makes the layout class "HudEventIconBox".
using HudEventIconBoxLoader = LayoutLoader<HudEventIconBox, engine::LayerLoader>;
