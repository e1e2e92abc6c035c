/*
 * Builds the waiting layer from its layout file and fits it to the screen. Loading hands the named
 * nodes to the layer first, and once the nodes are loaded the background is stretched and the
 * touch listener registered. Showing the dim colour or hiding the animation afterwards changes
 * visibility alone, so touches stay blocked either way.
 */
#include "Comm/PacketLoadingLayer.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/LayerColor.h"

namespace {

const char* const kLayoutFile = "packet_loading.ccbi";

}  // namespace

PacketLoadingLayer* PacketLoadingLayer::createByCCB() {
    return LayoutFile::read<PacketLoadingLayer>(kLayoutFile, {{"PacketLoading", PacketLoadingLayerLoader::loader()}});
}

PacketLoadingLayer::~PacketLoadingLayer() = default;

// True tells the caller that the member was taken; a name outside these three yields false.
bool PacketLoadingLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg_color", _bgColor)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_ani", _ani)) return true;
    return false;
}

void PacketLoadingLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (_bg && view) {
        const engine::Size design = view->getDesignResolutionSize();
        const engine::Size& own = _bg->getContentSize();
        // Each axis is scaled on its own, so the picture fills the screen but may distort: 640x240
        // on a 1280x720 design gives 2 and 3. The size test keeps a zero from becoming a divisor.
        if (own.width > 0.f && own.height > 0.f) _bg->setScale(design.width / own.width, design.height / own.height);
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing works only on touches that onTouchBegan claims, so its constant true is the other
    // half of the block.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool PacketLoadingLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void PacketLoadingLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void PacketLoadingLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void PacketLoadingLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void PacketLoadingLayer::showBg() {
    if (_bgColor) _bgColor->setVisible(true);
}

void PacketLoadingLayer::hideAni() {
    if (_ani) _ani->setVisible(false);
}
