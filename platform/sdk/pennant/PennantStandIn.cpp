#include "platform/sdk/pennant/PennantStandIn.h"

#include "platform/common/StandInCredentials.h"

namespace platform {

using zelocorp::pennant::AuthProvider;
using zelocorp::pennant::Error;

namespace {

PennantAccount issuedAccount() {
    PennantAccount account;
    account.userKey = standInCredentials().pennantUserKey;
    account.providerName = "ZELO";
    account.accessToken = standInCredentials().pennantAccessToken;
    account.accessTokenExpireTime = 1893456000000;  // milliseconds, far ahead
    return account;
}

}  // namespace

PennantStandIn::PennantStandIn() : _signInAccount(issuedAccount()) {}

PennantStandIn& PennantStandIn::instance() {
    static PennantStandIn standIn;
    return standIn;
}

void PennantStandIn::reset() {
    _sdkThread.resume();
    _sdkThread.waitUntilIdle();
    _sdkThread.setSynchronous(false);
    _calls.clear();
    std::lock_guard<std::mutex> lock(_mutex);
    _failures.clear();
    _configurations.clear();
    _initializing = false;
    _initialized = false;
    _deviceDetails = {};
    _whiteListUser = false;
    _uuid.clear();
    _cookie.clear();
    _uiLanguage.clear();
    _signInAccount = issuedAccount();
    _account = {};
    _credentialsChanged = nullptr;
    _graph = {};
}

void PennantStandIn::failNext(PennantOperation operation, int code, const std::string& message) {
    std::lock_guard<std::mutex> lock(_mutex);
    _failures[operation].push_back(Error(code, message));
}

void PennantStandIn::setDeviceDetails(const zelocorp::pennant::DeviceDetails& details) {
    std::lock_guard<std::mutex> lock(_mutex);
    _deviceDetails = details;
}

void PennantStandIn::setWhiteListUser(bool whiteListed) {
    std::lock_guard<std::mutex> lock(_mutex);
    _whiteListUser = whiteListed;
}

void PennantStandIn::setUUID(const std::string& uuid) {
    std::lock_guard<std::mutex> lock(_mutex);
    _uuid = uuid;
}

void PennantStandIn::setCookie(const std::string& cookie) {
    std::lock_guard<std::mutex> lock(_mutex);
    _cookie = cookie;
}

void PennantStandIn::setSignInAccount(const PennantAccount& account) {
    std::lock_guard<std::mutex> lock(_mutex);
    _signInAccount = account;
}

void PennantStandIn::setSignedInAccount(const PennantAccount& account) {
    std::lock_guard<std::mutex> lock(_mutex);
    _account = account;
}

void PennantStandIn::setGraph(const PennantGraph& graph) {
    std::lock_guard<std::mutex> lock(_mutex);
    _graph = graph;
}

zelocorp::pennant::PennantConfigurations PennantStandIn::configurations() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _configurations;
}

Error PennantStandIn::takeOutcome(PennantOperation operation) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto& queued = _failures[operation];
    if (queued.empty()) return Error();
    const Error failure = queued.front();
    queued.pop_front();
    return failure;
}

bool PennantStandIn::isInitializing() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _initializing;
}

bool PennantStandIn::isInitialized() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _initialized;
}

void PennantStandIn::startInitializing(const zelocorp::pennant::PennantConfigurations& configurations) {
    std::lock_guard<std::mutex> lock(_mutex);
    _configurations = configurations;
    _initializing = true;
}

void PennantStandIn::finishInitializing(bool succeeded) {
    std::lock_guard<std::mutex> lock(_mutex);
    _initializing = false;
    _initialized = succeeded;
}

zelocorp::pennant::DeviceDetails PennantStandIn::deviceDetails() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _deviceDetails;
}

bool PennantStandIn::isWhiteListUser() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _whiteListUser;
}

std::string PennantStandIn::uuid() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _uuid;
}

std::string PennantStandIn::cookie() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _cookie;
}

void PennantStandIn::setUILanguage(const std::string& code) {
    std::lock_guard<std::mutex> lock(_mutex);
    _uiLanguage = code;
}

std::string PennantStandIn::uiLanguage() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _uiLanguage;
}

PennantAccount PennantStandIn::account() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _account;
}

void PennantStandIn::signIn(AuthProvider provider) {
    std::lock_guard<std::mutex> lock(_mutex);
    _account = _signInAccount;
    _account.provider = provider;
}

void PennantStandIn::signOut() {
    std::lock_guard<std::mutex> lock(_mutex);
    _account = {};
}

void PennantStandIn::setCredentialsChangedCallback(zelocorp::pennant::CredentialsChangedCallback callback) {
    std::lock_guard<std::mutex> lock(_mutex);
    _credentialsChanged = std::move(callback);
}

void PennantStandIn::notifyCredentialsChanged() {
    zelocorp::pennant::CredentialsChangedCallback callback;
    PennantAccount signedIn;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        callback = _credentialsChanged;
        signedIn = _account;
    }
    if (!callback) return;
    callback(signedIn.provider != AuthProvider::None, signedIn.userKey, signedIn.provider);
}

PennantGraph PennantStandIn::graph() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _graph;
}

}  // namespace platform
