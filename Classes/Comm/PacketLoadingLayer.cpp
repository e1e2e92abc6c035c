#include "Comm/PacketLoadingLayer.h"

#include <cstring>

#include "UI/LayoutFile.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/LayerColor.h"
#include "platform/android/log.h"

namespace {

const char* const kSourceUnit = "Classes/Comm/PacketLoadingLayer";
const char* const kLayoutFile = "packet_loading.ccbi";

void logBindingFault(int line) {
    __android_log_print(ANDROID_LOG_ERROR, "Pellmoor", "%s function:%s line:%d", kSourceUnit,
                        "onAssignCCBMemberVariable", line);
}

}  // namespace

PacketLoadingLayer* PacketLoadingLayer::createByCCB() {
    return LayoutFile::read<PacketLoadingLayer>(kLayoutFile, {{"PacketLoading", PacketLoadingLayerLoader::create()}});
}

PacketLoadingLayer::~PacketLoadingLayer() = default;

bool PacketLoadingLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this || !memberName) return false;
    if (std::strcmp(memberName, "bg_color") == 0) {
        auto* color = dynamic_cast<engine::LayerColor*>(node);
        bind(memberName, node, color != nullptr);
        _bgColor = color;
        return true;
    }
    if (std::strcmp(memberName, "bg") == 0) {
        auto* image = dynamic_cast<engine::MenuItemImage*>(node);
        bind(memberName, node, image != nullptr);
        _bg = image;
        return true;
    }
    if (std::strcmp(memberName, "ccb_ani") == 0) {
        bind(memberName, node, node != nullptr);
        _ani = node;
        return true;
    }
    return false;
}

void PacketLoadingLayer::bind(const char* memberName, engine::Node* node, bool typeMatches) {
    if (getHeldMember(memberName)) logBindingFault(__LINE__);
    if (!typeMatches) {
        logBindingFault(__LINE__);
        holdMember(memberName, nullptr);
        return;
    }
    holdMember(memberName, node);
}

void PacketLoadingLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (_bg && view) {
        const engine::Size design = view->getDesignResolutionSize();
        const engine::Size& own = _bg->getContentSize();
        if (own.width > 0.f && own.height > 0.f) _bg->setScale(design.width / own.width, design.height / own.height);
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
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
