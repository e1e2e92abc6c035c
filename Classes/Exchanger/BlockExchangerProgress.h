#pragma once
// The combine answer's animation, read from "block_exchanger_change.ccbi": the made block flies from the
// combine panel to the window's centre, plays "center_effect", then flies to its slot; the combine screen
// is then drawn again and the popup closes. The flight always ends: a layout without "center_effect", a
// slot that is no longer on a parent or a background tap ends it at once, with the same refresh.
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Sprite;
}  // namespace engine

class BlockExchangerUI;

class BlockExchangerProgress : public UILayerModal, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_exchanger_change.ccbi";
    static constexpr const char* kClassName = "BlockExchangerProgress";

    ENGINE_CREATE_FUNC(BlockExchangerProgress)
    // Neither added nor open; null (a failed check) when its layout yields no such popup.
    static BlockExchangerProgress* createByCCB();

    // Starts the flight of the made block from `from` to `to`, both nodes of `screen`, this popup's parent.
    void setBlockInfo(int blockId, int blockLevel, engine::Node* from, engine::Node* to, BlockExchangerUI* screen);
    // A background tap ends the flight where it is.
    void onBg() override;

    // --- the flight's steps ---------------------------------------------------------------------------------
    void onStartAni();
    void onMoveEnd();
    void onNextAni();
    void onAniEnd();

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BlockExchangerProgress() = default;

private:
    // Where the node stands on the screen, in the coordinates of the flying node's parent.
    engine::Vec2 placeOf(const engine::Node* node) const;

    engine::Sprite* _icon = nullptr;
    engine::Node* _mainNode = nullptr;

    int _blockId = 0;
    int _blockLevel = 0;
    // The screen and its two nodes outlive this popup, which is the screen's child.
    engine::Node* _from = nullptr;
    engine::Node* _to = nullptr;
    BlockExchangerUI* _screen = nullptr;
};

// Makes the layout class "BlockExchangerProgress".
using BlockExchangerProgressLoader = LayoutLoader<BlockExchangerProgress, UILayerLoader>;
