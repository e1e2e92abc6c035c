#pragma once
// One set row of the collection book's set book, read from "toy_collection_setbook_list_cell.ccbi": the
// set's name and progress, a card per toy (at most five), its reward with the take button and the reward
// effect, and the stamp of a received reward. Also the stamp itself, which the toy-set event rows use.
// Main thread.
#include <functional>
#include <string>
#include <vector>

#include "ToyCollection/ToyCollectionDataManager.h"
#include "UI/SetRewardArea.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class CommonRewardEffect;
class ToyCollectionItem;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

// The stamp of a set whose reward was taken.
class ToyCollectionSetStampEffect : public engine::Layer, public LayoutAnimated, public engine::NodeLoaderListener {
public:
    enum AniType : int { STAMPING = 0, NORMAL = 1 };

    ENGINE_CREATE_FUNC(ToyCollectionSetStampEffect)
    bool init() override { return engine::Layer::init(); }
    // "stamping" for STAMPING, "normal" for any other value; nothing without a manager.
    void runAnimation(int aniType);
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    ToyCollectionSetStampEffect() = default;
};

class ToyCollectionSetCell : public engine::Layer,
                             public LayoutAnimated,
                             public engine::MemberVariableAssigner,
                             public LayoutSelectorResolver,
                             public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_collection_setbook_list_cell.ccbi";
    static constexpr int kCards = 5;
    // Between two cards of the reveal, row after row.
    static constexpr double kRevealStep = 0.03;
    // The child of "node_toy" that is a toy reward's live figure.
    static constexpr int kToyTag = SetRewardArea::kToyTag;

    ENGINE_CREATE_FUNC(ToyCollectionSetCell)
    // Null (a failed check) when the layout yields no row.
    static ToyCollectionSetCell* createByCCB();

    // Card `index` shows the entry; the whole row follows the set's entries and its reward.
    void setData(int index, const ToyCollectionDataManager::CollectionInfo* entry,
                 const std::vector<ToyCollectionDataManager::CollectionInfo>& entries);
    void setReward(PRODUCT_TYPE type, int id, int value, int status);
    void runAnimation();
    void openAnimation();
    void setLabelColors();
    // Shows the visible cards one by one, the first (rowIndex × toys) steps after the start; the completion
    // runs after the last visible card, a set of one toy too.
    void startRunAction(int rowIndex, const std::function<void()>& completion);
    // Seconds from the start of the reveal to its last card; negative when no card shows.
    double revealEnd(int rowIndex) const;
    void applyReceivedReward(int collectionId);
    // Claims the reward once: the button stays disabled until the row is built again.
    void onTake(engine::Ref* sender);
    int getCollectionId() const { return m_collectionId; }
    void setEmpty(int index);
    ToyCollectionItem* getItem(int index) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyCollectionSetCell();

private:
    void onOpenAnimationEnd();

    ToyCollectionItem* m_items[kCards] = {};
    CommonRewardEffect* m_rewardEffect = nullptr;
    ToyCollectionSetStampEffect* m_stampEffect = nullptr;
    engine::Label* m_txTitle = nullptr;
    engine::Label* m_txCurCount = nullptr;
    engine::Label* m_txSlash = nullptr;
    engine::Label* m_txTotalCount = nullptr;
    SetRewardArea m_rewardArea;
    engine::Sprite* m_imgComplete = nullptr;
    engine::MenuItem* m_btnReceive = nullptr;
    engine::Label* m_txReceive = nullptr;
    int m_collectionId = 0;
    int m_toyCount = 0;
    bool m_isToyReward = false;
    std::vector<std::string> m_normalColors;
    std::vector<std::string> m_completeColors;
    std::vector<std::string> m_receivedColors;
    // A copy: every set book answer rebuilds the data manager's records under the row.
    bool m_hasRewardInfo = false;
    ToyCollectionDataManager::RewardInfo m_rewardInfo;
};

// Make the layout classes "ToyCollectionSetCell" and "ToyCollectionSetStampEffect".
using ToyCollectionSetCellLoader = LayoutLoader<ToyCollectionSetCell, engine::NodeLoader>;
using ToyCollectionSetStampEffectLoader = LayoutLoader<ToyCollectionSetStampEffect, UILayerLoader>;
