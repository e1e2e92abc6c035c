#pragma once
// The base of the scene layer that runs the game after login, as far as the server client needs it: the
// current stage, the wait layer, the loading title, the restarts and the login hook. It routes the
// stage's touches as their dispatcher; the town stage is its implementation.
#include <string>

#include "UI/LayerTouchDispatcher.h"

class PacketLoadingLayer;
class UILayer;

class StageInterface : public LayerTouchDispatcher {
public:
    static constexpr int kPacketLoadingZOrder = 259;

    // The current stage, or null; a stage registers itself and is forgotten when it goes.
    static StageInterface* instance();
    static void setInterface(StageInterface* stage);

    // Moves the server client's node under this stage, so that its tick runs with the stage.
    bool init() override;
    ~StageInterface() override;

    // --- wait layer ------------------------------------------------------------------------------------------
    // Nothing while one is shown.
    virtual void showPacketLoading(bool showBg, bool showAni);
    virtual void hidePacketLoading();
    virtual bool isPacketLoadingVisible() const { return _packetLoading != nullptr; }
    PacketLoadingLayer* getPacketLoadingLayer() const { return _packetLoading; }

    // --- screens -------------------------------------------------------------------------------------------
    // A screen on the stage closed; nothing in the base.
    virtual void onCloseUI(UILayer* layer);

    // --- loading screen -------------------------------------------------------------------------------------
    // Passed to the loading screens that exist (a null title shows "Loading"); none exists yet.
    virtual void setLoadingTitle(const char*) {}

    // --- restarts -------------------------------------------------------------------------------------------
    virtual void clear() = 0;
    // "ERRMSG:" and "ERRLOG:" logged, the stage cleared, the game restarted with the message.
    virtual void msgAndRestart(const std::string& msg, const std::string& log);
    // "ERRMSG CLIENT:" and "ERRMSG SERVER:" logged, the stage cleared, the game restarted with the text of
    // "SERVER_UNAVAILABLE_RESTART".
    virtual void logAndRestart(const std::string& clientMsg, const std::string& serverMsg);

    // --- start-up chain ---------------------------------------------------------------------------------
    // After an accepted login; true when the static data was ready.
    virtual bool onUserLoggedIn();

private:
    static StageInterface* m_instance;

    PacketLoadingLayer* _packetLoading = nullptr;  // a child while shown
};
