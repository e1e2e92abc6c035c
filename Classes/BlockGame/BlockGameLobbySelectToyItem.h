#pragma once
// One toy card of the support-toy picker: portrait, grade card and badge, name, level, colour marks, the
// bonuses the toy brings to a game and, while it rests between games, the time left, counted down every
// frame. Its look: "break time" (kept in the toy box), "cooldown" (resting), "toy_select" (in the picker's
// choice) or "toy_default". A tap chooses or releases the toy. It keeps the toy's client action id and looks
// the toy up when it needs it, so a toy that leaves the registry meanwhile reads as none. Main thread.
#include <cstdint>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Toy;

class BlockGameLobbySelectToyItem : public engine::Layer,
                                    public LayoutAnimated,
                                    public engine::NodeLoaderListener,
                                    public engine::MemberVariableAssigner,
                                    public LayoutSelectorResolver {
public:
    static constexpr int kColorMarkCount = 3;

    ENGINE_CREATE_FUNC(BlockGameLobbySelectToyItem)

    // Draws the toy of that client action id; 0, or a toy the registry does not have, leaves the card empty.
    // Nothing of the toy the card showed before stays.
    void setToy(int64_t toyClientActionId);
    int64_t getToyClientActionId() const { return _toyClientActionId; }
    // The toy shown, from the registry; null for none.
    Toy* getToy() const;
    // Plays the timeline of the toy's state; nothing without a toy.
    void runAnimation();
    // The list's reveal shows the card with its state.
    void runOpenAnimation() { runAnimation(); }

    // While the toy rests: the time left; once the rest has ended, its state and no more updates.
    void update(float dt) override;

    // --- handlers ---------------------------------------------------------------------------------------
    // Chooses or releases the toy; a toy in the toy box or resting is refused, a fourth toy gets a message.
    void onBtn(engine::Ref* sender);

    // --- layout -----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameLobbySelectToyItem() = default;

private:
    void clearToy();
    void startCountdown();
    void stopCountdown();
    void showBonuses();
    // The server seconds of rest left; 0 for a toy that is not resting.
    int64_t restLeft() const;

    engine::Sprite* _colors[kColorMarkCount] = {nullptr, nullptr, nullptr};
    engine::Sprite* _spToyImg = nullptr;
    engine::Sprite* _spToyBg = nullptr;
    engine::Label* _lblName = nullptr;
    engine::Label* _lblLv = nullptr;
    engine::Node* _nodeCrane = nullptr;
    engine::Node* _nodeBlock = nullptr;
    engine::Label* _lblCraneCount = nullptr;
    engine::Label* _lblBlockPnt = nullptr;
    engine::Sprite* _iconBlock = nullptr;
    engine::Sprite* _spGrade = nullptr;
    engine::Label* _lblCoolTime = nullptr;
    int64_t _toyClientActionId = 0;
    float _blockX = 0.f;  // "node_block" as laid out
    bool _countingDown = false;  // the per-frame update is scheduled
};

// Makes the layout class "BlockGameLobbySelectToyItem".
using BlockGameLobbySelectToyItemLoader = LayoutLoader<BlockGameLobbySelectToyItem, engine::LayerLoader>;
