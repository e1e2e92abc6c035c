#pragma once
// The application delegate: the engine's life-cycle slots and the process-wide operations of the
// start chain (splash, permission check, intro, title, login, town) and of restart and quit.
// Main thread only; the activity's callbacks are re-posted here before they reach it.
#include <functional>
#include <string>

#include "engine/app/Application.h"

namespace engine {
class CallFunc;
class FiniteTimeAction;
class GLView;
class Scene;
}  // namespace engine

class AppDelegate : public engine::Application {
public:
    static constexpr const char* kViewName = "Pellmoor";
    static constexpr float kFallbackDesignWidth = 480.f;
    static constexpr float kFallbackDesignHeight = 320.f;
    static constexpr int kQuitPromptTag = -2;
    static constexpr const char* kTouchLockName = "TouchLockLayer";
    static constexpr const char* kScreenLogFont = "ccbi/font/ZELOMokko.ttf";

    // The process's delegate, or null before one was made (callers check).
    static AppDelegate* instance();

    // Makes the singleton manager and its data managers unless they exist.
    AppDelegate();
    // Ends the audio engine.
    ~AppDelegate() override;

    // --- engine life cycle ----------------------------------------------------------------------------
    // False when the singleton manager refused to initialise; start-up then stops.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Destroys the singleton manager and its data managers.
    void applicationWillTerminate() override;
    void initGLContextAttrs() override;
    // Sets the design resolution for the view's frame: a height of about 320 points, an even width and
    // height, stretched to the frame; a frame no wider than half its height gets 480x320 without border.
    static void applyDesignResolution(engine::GLView* view);

    // --- restart, quit and the back key ----------------------------------------------------------------
    virtual void restart();
    // A new title scene showing the message (empty: none); login and queues cleared.
    void restartWithMsg(const std::string& msg);
    virtual void quit();
    // One prompt at a time; OK quits.
    virtual void showMsgToQuit();

    // --- the activity's permission answers ---------------------------------------------------------------
    virtual void showPermissionNeed(bool okOnly);
    virtual void setPermissionAllGranted();
    bool isPermissionGranted() const { return _permissionGranted; }

    // --- touch lock and screen log --------------------------------------------------------------------------
    // Each call lays one more full-screen node that swallows every touch; each removal takes one away.
    void addTouchLockToRunningScene();
    void removeTouchLockFromRunningScene();
    void attachScreenLog();

    // --- splash, permission check and intro ---------------------------------------------------------------
    // replace: swap out the running scene (a restart of the chain); otherwise run the first scene.
    void showSplash(bool replace);
    // After the splash: the permission request, the intro (once per process) or the title.
    void playIntro();
    // The popup explaining the refused permissions.
    void showPermissionNeedPost(bool okOnly);
    // Whether the intro was started in this process.
    bool isIntroPlayed() const { return _introPlayed; }
    // A developer aid: the server and country chosen before the chain starts again from the splash. A build
    // without the developer screens restarts with the server-unavailable text.
    void selectServer();

    // --- title, login and the town ---------------------------------------------------------------------------
    void showTitle();
    void initialize();
    void login();
    void relogin();
    void reloginWithReplaceScene();
    // extra and locale are not read.
    void loggedIn(const char* gameServerDomain, const char* cdnAddress, const char* userKey, const char* name,
                  const char* extra, const char* countryCode, const char* locale);
    // "KR" for a missing or empty code; the upper-cased code when known, else "UNK".
    static std::string mapCountryCode(const char* countryCode);
    void launch();
    void resetScene();
    void gotoTownStage();
    // A developer aid: the language popup, opened over the running scene.
    void showLangSelection();

private:
    // An action that runs the operation on the process's delegate, if there still is one.
    static engine::CallFunc* callOnDelegate(std::function<void(AppDelegate&)> operation);
    // Runs the action on the running scene; false without one.
    static bool runOnRunningScene(engine::FiniteTimeAction* action);
    // Stops the running scene's actions and schedules, then replaces it (or runs the engine with the scene).
    static void switchToScene(engine::Scene* scene);
    // Nothing left on a scene that is being left or restarted may still call back into the chain.
    static void stopSceneWork(engine::Scene* scene);
    static void logMissingRunningScene(const char* operation);
    void startAttribution();
    void chooseLanguageFromCountry();

    bool _permissionGranted = false;
    bool _introPlayed = false;  // the delegate lives as long as the process
};
