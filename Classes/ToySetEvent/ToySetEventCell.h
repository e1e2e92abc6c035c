#pragma once
// One row of the toy-set list, read from "event_toyset_popup_list_cell.ccbi": a running set's toys (four
// slots; a fifth toy counts without a slot), the got count over the toy count, the reward with its take
// button and effects, and the time left. The row keeps its event's id and looks the record up on every
// use, so a record the event manager has dropped leaves the row nothing stale. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "Data/Reward.h"
#include "UI/SetRewardArea.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class CommonRewardEffect;
class ToyCollectionSetStampEffect;
class ToySetEvent;
class ToySetEventItem;
class ToySetEventTable;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class ToySetEventCell : public engine::Layer,
                        public LayoutAnimated,
                        public engine::MemberVariableAssigner,
                        public LayoutSelectorResolver,
                        public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "event_toyset_popup_list_cell.ccbi";
    static constexpr int kSlots = 4;
    // Between two toys of the reveal, row after row.
    static constexpr double kRevealStep = 0.08;
    // The child of "node_toy" that is a toy reward's live figure.
    static constexpr int kToyTag = SetRewardArea::kToyTag;
    // Some toy not got; every toy got, the reward waiting; the reward received.
    enum State : int { IN_PROGRESS = 0, COMPLETE = 1, RECEIVED = 2 };

    ENGINE_CREATE_FUNC(ToySetEventCell)
    ~ToySetEventCell() override;
    // Null (a failed check) when the layout yields no row.
    static ToySetEventCell* createByCCB();
    // The toy-set record of the id, or null.
    static ToySetEvent* findEvent(int eventId);

    // --- filling -----------------------------------------------------------------------------------------
    void setParentNode(ToySetEventTable* table) { m_table = table; }
    // Shows the set and starts the per-frame time left; nothing for a null event.
    void setData(const ToySetEvent* event, int rowIndex);
    void setReward(const std::string& type, int64_t id, int value);
    // The time left, its label set only when its text changes; once the event is over the screen closes.
    void updateRemainTime(float dt);
    int getEventId() const { return m_eventId; }
    int getState() const { return m_state; }

    // --- the claim ---------------------------------------------------------------------------------------
    // Only a complete set: claimed once, the button off at once; the reward comes by mail.
    void onTake(engine::Ref* sender);

    // --- timelines and the reveal ------------------------------------------------------------------------
    void runAnimation();
    void openAnimation();
    void setLabelColors();
    // Seconds from the start of the reveal to the row's last toy; negative when no toy shows.
    double revealEnd(int order) const;
    // Shows the toys one by one, the first order × toys steps after the start; `done` after the last.
    void startRunAction(int order, const std::function<void()>& done);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToySetEventCell() = default;

private:
    int toyCount() const;
    void fillSlots(const ToySetEvent& event);
    void trackClaim(const ToySetEvent& event) const;
    void onOpenAnimationEnd() { runAnimation(); }

    ToySetEventItem* m_items[kSlots] = {};
    CommonRewardEffect* m_rewardEffect = nullptr;
    ToyCollectionSetStampEffect* m_stampEffect = nullptr;
    engine::Label* m_txTime = nullptr;
    engine::Label* m_txCurCount = nullptr;
    engine::Label* m_txSlash = nullptr;
    engine::Label* m_txTotalCount = nullptr;
    SetRewardArea m_rewardArea;
    engine::Sprite* m_imgComplete = nullptr;
    engine::MenuItem* m_btnReceive = nullptr;
    engine::Label* m_txReceive = nullptr;
    // A copy of the set's first reward; none for a set without rewards.
    Reward m_reward;
    bool m_hasReward = false;
    int m_toyCount = 0;
    int m_state = IN_PROGRESS;
    ToySetEventTable* m_table = nullptr;  // not owned: the table holds the row's cell
    int m_eventId = 0;
    bool m_isToyReward = false;
    int m_rowIndex = 0;
    int64_t m_shownRemain = -1;  // the seconds the time label shows; -1 before the first
};

// Makes the layout class "ToySetEventCell".
using ToySetEventCellLoader = LayoutLoader<ToySetEventCell, engine::LayerLoader>;
