#pragma once
// A showcase's upgrade scaffold ("obj_showcase_upgrade_basic.ccbi"): the start, work, done and collection
// timelines of an upgrade, kept in order. The start is not cut short by the showcase's redraws, a done
// upgrade does not go back to work, and the collection hides the scaffold until the next start.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class ShowcaseConstruction : public engine::Layer,
                             public LayoutAnimated,
                             public engine::MemberVariableAssigner,
                             public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "obj_showcase_upgrade_basic.ccbi";

    // Start ("upgrade_start"), work sent by a redraw and work after the start ("upgrade_work"), done
    // ("upgrade_done"), none.
    enum UpgradeType { UPGRADE_START = 0, UPGRADE_WORK = 1, UPGRADE_WORK_AFTER_START = 2, UPGRADE_DONE = 3, NONE = 4 };

    ENGINE_CREATE_FUNC(ShowcaseConstruction)
    // Centred and autoreleased; null (a failed check) when the layout gives none.
    static ShowcaseConstruction* createByCCB();

    // Shows the scaffold and runs the type's timeline, unless that would cut the start short or take a
    // done upgrade back to work; none does nothing.
    void runAnimation(UpgradeType type);
    UpgradeType getState() const { return m_state; }
    // The collection: "upgrade_complete", then hidden.
    void hideConstruction();
    void onEndUpgradeStart();
    void onEndUpgradeCompleted();

    // --- layout --------------------------------------------------------------------------------------------
    // "node_top".
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    ShowcaseConstruction() = default;

private:
    UpgradeType m_state = NONE;
    engine::Node* m_topNode = nullptr;  // held as a bound member
};

// Makes the layout class "ShowcaseConstruction".
using ShowcaseConstructionLoader = LayoutLoader<ShowcaseConstruction, engine::LayerLoader>;
