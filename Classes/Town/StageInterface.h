#pragma once
// The base of the scene layer that runs the game after login. Everything that belongs to the whole
// screen goes through the current stage: the loading and download screens, the wait layer, the lock
// curtain, message boxes, restarts, the reward fly-ins, the current feature screen, the currency shop,
// the tutorial overlay and the blur background. It also runs the start-up chain after a login (static
// data, resource list, download, extraction), polling the managers' worker threads with one-shot
// actions on itself so that every step runs on the main thread and clearing the stage ends the chain.
// It routes the stage's touches as their dispatcher; the town stage is its implementation.
#include <cstdint>
#include <functional>
#include <string>

#include "Data/CurrencyType.h"
#include "Frame/GameServices.h"
#include "UI/LayerTouchDispatcher.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class CurrencyShopUI;
class CustomShader_Blur;
class LoadingLayer;
class MsgBox;
class OutputIcon;
class PacketLoadingLayer;
class TutorialLayer;
class UILayer;
namespace engine {
class FiniteTimeAction;
class Layer;
}  // namespace engine

class StageInterface : public LayerTouchDispatcher, public GameStage {
public:
    // Poll intervals of the start-up chain, and how long a new account sees the download screen.
    static constexpr float kStaticDataPollSeconds = 1.0f;
    static constexpr float kDdrPollSeconds = 0.33f;
    static constexpr int64_t kNewAccountDownloadSeconds = 8;

    // The current stage, or null; a stage registers itself and is forgotten when it goes.
    static StageInterface* instance();
    static void setInterface(StageInterface* stage);

    // Enables the back key and moves the server client's and the named timers' nodes under this stage,
    // so that they tick with it.
    bool init() override;
    ~StageInterface() override;
    // The back key (also escape) and backspace ask whether to quit.
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    // --- loading and download screens -----------------------------------------------------------------
    // Creates both layers on first use (hidden), then shows the loading layer with a fresh tip.
    virtual void showLoading(bool removeTitle);
    virtual void setLoadingTitle(const char* text);
    virtual void setLoadingPercent(int percent);
    // Hides both; removes them when asked, or when an extraction that had to be waited for asked so.
    virtual void hideLoading(bool remove);
    virtual bool isLoading() const;
    LoadingLayer* getLoadingLayer() const { return _loadingLayer; }
    LoadingLayer* getDownloadLayer() const { return _downloadLayer; }
    bool isExtractionWaited() const { return _extractionWaited; }
    bool isRemoveLoadingOnHide() const { return _removeLoadingOnHide; }
    // Server seconds when the download screen was first shown; 0 when not set.
    int64_t getDownloadStartTime() const { return _downloadStartTime; }

    // --- wait layer -------------------------------------------------------------------------------------
    // Nothing while one is shown.
    void showPacketLoading(bool showBg, bool showAni) override;
    virtual void hidePacketLoading();
    virtual bool isPacketLoadingVisible() const { return _packetLoading != nullptr; }
    PacketLoadingLayer* getPacketLoadingLayer() const { return _packetLoading; }

    // --- lock curtain -----------------------------------------------------------------------------------
    // Each call adds one curtain that swallows touches without reacting; each off removes one.
    virtual void onScreenLockCutton(int zOrder);
    virtual void offScreenLockCutton();

    // --- screens ------------------------------------------------------------------------------------------
    virtual void closeCurUI() {}
    void onCloseUI(UILayer* layer) override = 0;
    virtual void refreshHUD(bool flush) = 0;
    virtual void openInsufficientDiaUI() = 0;
    virtual UILayer* getCurUI() const { return _curUI; }
    virtual void closeModaless() {}
    // A box on top of everything, opened; null when it cannot be built.
    virtual MsgBox* showMessage(std::string text, int type, std::string title, float fontSize);

    // --- restarts -------------------------------------------------------------------------------------------
    void clear() override = 0;
    // "ERRMSG:" and "ERRLOG:" logged, the stage cleared, the game restarted with the message.
    virtual void msgAndRestart(const std::string& msg, const std::string& log);
    // "ERRMSG CLIENT:" and "ERRMSG SERVER:" logged, the stage cleared, the game restarted with the text of
    // "SERVER_UNAVAILABLE_RESTART".
    virtual void logAndRestart(const std::string& clientMsg, const std::string& serverMsg);

    // --- reward fly-ins -----------------------------------------------------------------------------------
    // An output icon flies from `from` to `to`; onArrive (required) runs on arrival. A count below 1
    // shows the minus form.
    virtual void showAcquisition(engine::Vec2 from, engine::Vec2 to, int zOrder, std::string icon, int count,
                                 engine::FiniteTimeAction* onArrive, float delay);
    // The coin or candy burst ("COIN", "CANDY") flying to `to`; only for a count of at least 1. The delay is
    // not used: the burst starts at once.
    virtual void showGetEffectAction(engine::Vec2 from, engine::Vec2 to, int zOrder, std::string type, int count,
                                     engine::FiniteTimeAction* onArrive, float delay);

    // One flight of a filled output icon: added hidden at `from`; after the delay it shows, plays its
    // sound, hops to `hop` in 0.22 s, hangs 0.4 s, flies to `to`, runs onArrive, turns off, runs
    // afterTurnOff, and goes 1.25 s later. With pop it starts at 0.4 and pops to full size meanwhile. The
    // actions may be null.
    struct OutputIconFlight {
        engine::Vec2 from;
        engine::Vec2 hop;
        engine::Vec2 to;
        int zOrder = 0;
        float delay = 0.f;
        float seconds = 0.f;
        bool pop = false;
        const char* sound = nullptr;
        engine::FiniteTimeAction* onArrive = nullptr;
        engine::FiniteTimeAction* afterTurnOff = nullptr;
    };
    void flyOutputIcon(OutputIcon* icon, const OutputIconFlight& flight);

    // --- start-up chain -----------------------------------------------------------------------------------
    // Each step is true when it is complete; a step that must wait calls itself again later.
    virtual bool onUserLoggedIn();
    virtual bool onInitializeDdr();
    virtual bool onDdrInitialized();
    virtual bool onDdrDownloading();
    virtual bool onDdrDownloaded();
    virtual bool onDdrExtracted();
    // The download screen's skip: ends the new account's minimum display at once, but only once every
    // archive is extracted, so that a skip never cuts the download short.
    bool doDdrExtracted();
    // The download-size prompt on top of everything; its OK goes on with onDdrInitialized.
    virtual void showDownloadSize();

    // --- tutorial overlay and blur ----------------------------------------------------------------------
    // Also puts a lock curtain under the overlay.
    virtual TutorialLayer* createTutorialLayer();
    virtual TutorialLayer* getTutorialLayer() const;
    virtual void removeTutorialLayer();
    virtual CustomShader_Blur* createBlurShader(engine::Layer* background, int zOrder);
    virtual CustomShader_Blur* createBlurShader(const std::string& imageFile, int zOrder);
    virtual void removeBlurShader();

    // --- currency shop ----------------------------------------------------------------------------------
    // Opens the shop once; a later call only switches its tab.
    virtual void openCurrencyShopUI(CURRENCY_TYPE tab);
    virtual void closeCurrencyShopUI();
    virtual CurrencyShopUI* getCurrencyShopUI() const;
    virtual void refreshCurrencyShopUI();
    virtual void refreshCurrencyShopInfo();

#ifdef PELLMOOR_DEVELOPER_SCREENS
    // --- developer login screen ---------------------------------------------------------------------------
    // Reads the developer login screen and keeps it as this stage's, a child; nothing calls it in play.
    void openLoginUI();
    // Hides, removes and forgets the login screen; nothing when there is none.
    void closeLoginUI();
    engine::Layer* getLoginUI() const { return _loginLayer.get(); }

#endif
    // --- application life cycle -------------------------------------------------------------------------
    virtual void enteredBackground() {}
    virtual void enteringForeground() {}

protected:
    // What the resource manager reports of the download and extraction.
    struct DdrStatus {
        int state = 0;  // 1 downloading archives, 2 extracting
        int current = 0;
        int total = 0;
        int currentArchive = 0;
        int archiveCount = 0;
    };
    // --- the managers the chain polls, in one place so that a test can stand in for a state -----------
    virtual bool isStaticDataReady();
    virtual bool initializeDdrList();
    virtual bool canRetryDdr();
    virtual int64_t getTotalDownloadSize();
    virtual bool downloadDdrs();
    virtual bool extractDdrs();
    virtual DdrStatus getDdrStatus();

    // Runs the step on this stage after `seconds` (0: next frame); clearing the stage's actions ends it.
    void callLater(const std::function<void()>& step, float seconds);
    // Each loading layer that exists, the loading screen's first.
    void forEachLoadingLayer(const std::function<void(LoadingLayer&)>& apply) const;
    void setCurUI(UILayer* layer) { _curUI = layer; }

private:
    static StageInterface* m_instance;

    void adoptTickingNode(engine::Node* node);
    LoadingLayer* addLoadingLayer(LoadingLayer* layer, const char* failure);
    void removeLoadingLayers();
    CustomShader_Blur* getBlurShader() const;
    CustomShader_Blur* addBlurShader(CustomShader_Blur* blur, int zOrder);

    LoadingLayer* _loadingLayer = nullptr;   // a child once created
    LoadingLayer* _downloadLayer = nullptr;  // a child once created
    PacketLoadingLayer* _packetLoading = nullptr;  // a child while shown
    bool _extractionWaited = false;
    bool _removeLoadingOnHide = false;
    UILayer* _curUI = nullptr;            // set and cleared by the implementation
    int64_t _downloadStartTime = 0;
    bool _extracted = false;  // every archive extracted in this stage's chain
#ifdef PELLMOOR_DEVELOPER_SCREENS
    engine::RefPtr<engine::Layer> _loginLayer;  // a child while kept
#endif
};
