#include "platform/sdk/pennant/AuthManager.h"

#include "platform/sdk/pennant/PennantStandIn.h"

namespace zelocorp::pennant {
namespace {

using platform::PennantOperation;

platform::PennantStandIn& standIn() { return platform::PennantStandIn::instance(); }

// Says whether a success also fires the credentials-changed callback; verifying a token and
// deleting an account use Unchanged.
enum class Credentials { Unchanged, Told };

// Answers the operation's scripted outcome. A success applies its effect before the result callback,
// and the credentials callback follows it for the operations that (re)establish who is signed in.
void answer(PennantOperation operation, ResultCallback callback, Credentials credentials,
            std::function<void()> effect = nullptr) {
    // Taken during the call and kept by value, so a script changed afterwards does not alter this
    // request's answer.
    const Error outcome = standIn().takeOutcome(operation);
    // Everything is captured by copy because the parameters may be gone when the task runs.
    standIn().post([outcome, callback, credentials, effect] {
        const bool succeeded = outcome.getCode() == 0;
        // Runs before the callback, so that a result callback which calls getUserKey() already
        // sees the account as changed.
        if (succeeded && effect) effect();
        if (callback) callback(succeeded, outcome);
        // A failure, which is any non-zero code, ends with the result callback alone.
        if (succeeded && credentials == Credentials::Told) standIn().notifyCredentialsChanged();
    });
}

}  // namespace

AuthManager* AuthManager::getInstance() {
    static AuthManager manager;
    return &manager;
}

void AuthManager::setCredentialsChangedCallback(CredentialsChangedCallback callback) {
    standIn().record("AuthManager::setCredentialsChangedCallback");
    standIn().setCredentialsChangedCallback(std::move(callback));
}

void AuthManager::signIn(AuthProvider provider, ResultCallback callback) {
    // The provider is recorded as its enumerator's number in text form.
    standIn().record("AuthManager::signIn", {std::to_string(static_cast<int>(provider))});
    answer(PennantOperation::SignIn, std::move(callback), Credentials::Told,
           [provider] { standIn().signIn(provider); });
}

void AuthManager::refresh(ResultCallback callback) {
    standIn().record("AuthManager::refresh");
    answer(PennantOperation::Refresh, std::move(callback), Credentials::Told);
}

void AuthManager::signOut(ResultCallback callback) {
    standIn().record("AuthManager::signOut");
    answer(PennantOperation::SignOut, std::move(callback), Credentials::Told, [] { standIn().signOut(); });
}

std::string AuthManager::getAccessToken() const { return standIn().account().accessToken; }

int64_t AuthManager::getAccessTokenExpireTime() const { return standIn().account().accessTokenExpireTime; }

std::string AuthManager::getUserKey() const { return standIn().account().userKey; }

AuthProvider AuthManager::getProviderId() const { return standIn().account().provider; }

std::string AuthManager::getProviderName() const { return standIn().account().providerName; }

// Does not go through answer() because its callback also takes the cookie, between the success
// flag and the error.
void AuthManager::getCookieStringForWeb(CookieCallback callback) {
    standIn().record("AuthManager::getCookieStringForWeb");
    const Error outcome = standIn().takeOutcome(PennantOperation::CookieForWeb);
    standIn().post([outcome, callback] {
        // The cookie is read when the task runs, not when it was asked for; a failure hands over
        // an empty text.
        const bool succeeded = outcome.getCode() == 0;
        if (callback) callback(succeeded, succeeded ? standIn().cookie() : std::string(), outcome);
    });
}

void AuthManager::verifyToken(ResultCallback callback) {
    standIn().record("AuthManager::verifyToken");
    answer(PennantOperation::VerifyToken, std::move(callback), Credentials::Unchanged);
}

// A success changes no account state here and reaches only the result callback; signing out is a
// separate call.
void AuthManager::deleteAccount(const std::string& reason, const std::string& appId, const std::string& countryCode,
                                const std::string& timestamp, ResultCallback callback) {
    standIn().record("AuthManager::deleteAccount", {reason, appId, countryCode, timestamp});
    answer(PennantOperation::DeleteAccount, std::move(callback), Credentials::Unchanged);
}

}  // namespace zelocorp::pennant
