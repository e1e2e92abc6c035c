#include "Town/StageInterface.h"

#include "AppDelegate.h"
#include "Comm/Comm.h"
#include "Comm/PacketLoadingLayer.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"

StageInterface* StageInterface::m_instance = nullptr;

StageInterface* StageInterface::instance() { return m_instance; }

void StageInterface::setInterface(StageInterface* stage) { m_instance = stage; }

StageInterface::~StageInterface() {
    if (m_instance == this) m_instance = nullptr;
}

bool StageInterface::init() {
    if (!LayerTouchDispatcher::init()) return false;
    Comm* client = Comm::instance();
    client->retain();
    client->removeFromParent();
    addChild(client);
    client->release();
    return true;
}

void StageInterface::showPacketLoading(bool showBg, bool showAni) {
    if (_packetLoading) return;
    PacketLoadingLayer* layer = PacketLoadingLayer::createByCCB();
    if (!layer) {
        GAME_FAILED_CHECK("Failed to create PacketLoadingLayer.");
        return;
    }
    layer->setVisible(true);
    addChild(layer, kPacketLoadingZOrder);
    _packetLoading = layer;
    if (showBg) layer->showBg();
    if (!showAni) layer->hideAni();
}

void StageInterface::hidePacketLoading() {
    if (!_packetLoading) return;
    _packetLoading->removeFromParent();
    _packetLoading = nullptr;
}

void StageInterface::onCloseUI(UILayer*) {}

void StageInterface::msgAndRestart(const std::string& msg, const std::string& log) {
    GameLog::error("ERRMSG:%s", msg.c_str());
    GameLog::error("ERRLOG:%s", log.c_str());
    clear();
    AppDelegate::restartWithMsg(msg);
}

void StageInterface::logAndRestart(const std::string& clientMsg, const std::string& serverMsg) {
    GameLog::error("ERRMSG CLIENT:%s", clientMsg.c_str());
    GameLog::error("ERRMSG SERVER:%s", serverMsg.c_str());
    clear();
    AppDelegate::restartWithMsg(STR::getUIText("SERVER_UNAVAILABLE_RESTART"));
}

bool StageInterface::onUserLoggedIn() {
    GameLog::info("StageInterface::onUserLoggedIn");
    return false;
}
