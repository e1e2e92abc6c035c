#pragma once
// The stand-in behind the platform SDK's classes: its state, the scripts tests set, the record of
// every call, and the SDK thread its callbacks run on (or the calling thread, when a test asks).
// Every operation succeeds unless a failure is scripted for it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/common/CallbackThread.h"
#include "platform/common/Recorder.h"
#include "platform/sdk/pennant/PennantConfiguration.h"
#include "platform/sdk/pennant/PennantTypes.h"

namespace platform {

enum class PennantOperation { Initialize, SignIn, Refresh, SignOut, VerifyToken, CookieForWeb, DeleteAccount, Graph };

struct PennantAccount {
    std::string userKey;
    zelocorp::pennant::AuthProvider provider = zelocorp::pennant::AuthProvider::None;
    std::string providerName;
    std::string accessToken;
    int64_t accessTokenExpireTime = 0;
};

struct PennantGraph {
    zelocorp::pennant::UserProfile profile;
    std::vector<zelocorp::pennant::UserProfile> gameFriends;
    std::vector<zelocorp::pennant::UserProfile> nonGameFriends;
};

class PennantStandIn {
public:
    static PennantStandIn& instance();

    // Not initialised, signed out, nothing scripted or recorded, callbacks on the SDK thread.
    void reset();

    // --- callbacks --------------------------------------------------------------------------------------
    CallbackThread& sdkThread() { return _sdkThread; }
    void setSynchronousCallbacks(bool synchronous) { _sdkThread.setSynchronous(synchronous); }
    bool waitForCallbacks() { return _sdkThread.waitUntilIdle(); }

    // --- scripts (tests) ----------------------------------------------------------------------------------
    // The next call of the operation fails with the code; several queue up in order.
    void failNext(PennantOperation operation, int code, const std::string& message = "");
    void setDeviceDetails(const zelocorp::pennant::DeviceDetails& details);
    void setWhiteListUser(bool whiteListed);
    void setUUID(const std::string& uuid);
    void setCookie(const std::string& cookie);
    // The account a successful sign-in gives (its provider is the one asked for); by default the messenger
    // account of the stand-in's credentials.
    void setSignInAccount(const PennantAccount& account);
    // An account already signed in, as from an earlier run; no callback.
    void setSignedInAccount(const PennantAccount& account);
    void setGraph(const PennantGraph& graph);

    // --- what tests read ------------------------------------------------------------------------------------
    const CallRecorder& calls() const { return _calls; }
    zelocorp::pennant::PennantConfigurations configurations() const;

    // --- what the SDK classes use -----------------------------------------------------------------------------
    void record(std::string name, std::vector<std::string> arguments = {}) {
        _calls.record(std::move(name), std::move(arguments));
    }
    // The scripted failure of the operation's next call, or success (code 0).
    zelocorp::pennant::Error takeOutcome(PennantOperation operation);
    void post(std::function<void()> callback) { _sdkThread.post(std::move(callback)); }

    bool isInitializing() const;
    bool isInitialized() const;
    void startInitializing(const zelocorp::pennant::PennantConfigurations& configurations);
    void finishInitializing(bool succeeded);
    zelocorp::pennant::DeviceDetails deviceDetails() const;
    bool isWhiteListUser() const;
    std::string uuid() const;
    std::string cookie() const;
    void setUILanguage(const std::string& code);
    std::string uiLanguage() const;

    PennantAccount account() const;
    void signIn(zelocorp::pennant::AuthProvider provider);
    void signOut();
    void setCredentialsChangedCallback(zelocorp::pennant::CredentialsChangedCallback callback);
    // Tells the game's callback, if any, who is signed in now.
    void notifyCredentialsChanged();

    PennantGraph graph() const;

private:
    PennantStandIn();

    mutable std::mutex _mutex;  // guards everything below but the recorder and the thread
    std::map<PennantOperation, std::deque<zelocorp::pennant::Error>> _failures;
    zelocorp::pennant::PennantConfigurations _configurations;
    bool _initializing = false;
    bool _initialized = false;
    zelocorp::pennant::DeviceDetails _deviceDetails;
    bool _whiteListUser = false;
    std::string _uuid;
    std::string _cookie;
    std::string _uiLanguage;
    PennantAccount _signInAccount;
    PennantAccount _account;
    zelocorp::pennant::CredentialsChangedCallback _credentialsChanged;
    PennantGraph _graph;

    CallRecorder _calls;
    CallbackThread _sdkThread;  // last, so that it stops before the state its callbacks use goes
};

}  // namespace platform
