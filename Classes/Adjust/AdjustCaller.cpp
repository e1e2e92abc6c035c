/*
 * Turns game moments into attribution events by picking a token from one flat list filled once in
 * the constructor. The list holds 79 tokens in fixed order: login, purchase, 48 game events, 29
 * levels. The accessors compute positions without checking them, so the send methods test the
 * range first.
 */
#include "Adjust/AdjustCaller.h"

#include <cstdio>

#include "Adjust/SdkSettings.h"
#include "Util/make_string.h"
#include "engine/base/Log.h"
#include "platform/sdk/attribution/Adjust.h"
#include "platform/sdk/attribution/AdjustConfig.h"

namespace {

// Gives six characters for a two-letter prefix and a number of up to four digits, so "ge" and 7
// become "ge0007"; the buffer has room for them and the end mark.
std::string developmentToken(const char* prefix, int number) {
    char token[8];
    std::snprintf(token, sizeof token, "%s%04d", prefix, number);
    return token;
}

void track(const std::string& token) { adjust::Adjust::trackEvent(adjust::AdjustEvent(token)); }

}  // namespace

AdjustCaller::AdjustCaller() : _tokens(tokensFromSetting(PELLMOOR_ATTRIBUTION_EVENT_TOKENS)) {}

std::vector<std::string> AdjustCaller::tokensFromSetting(const std::string& setting) {
    std::vector<std::string> tokens = make_string::split(setting, ',');
    // Any other count would shift or overrun the computed positions, so a partial list is dropped
    // whole.
    if (static_cast<int>(tokens.size()) == kTokenCount) return tokens;
    if (!setting.empty()) engine::log("Attribution tokens: %d given, %d needed; development tokens used.",
                                      static_cast<int>(tokens.size()), kTokenCount);
    tokens = {"login0", "purch0"};
    for (int type = 0; type < kGameEventCount; ++type) tokens.push_back(developmentToken("ge", type));
    for (int level = kFirstTrackedLevel; level <= kLastTrackedLevel; ++level)
        tokens.push_back(developmentToken("lv", level));
    return tokens;
}

void AdjustCaller::sendLogin(bool) { track(loginToken()); }

void AdjustCaller::sendPurchase(const std::string& productId, double amount, const std::string& currencyCode,
                                const std::string& transactionId) {
    ENGINE_ASSERT(!currencyCode.empty(), "currency is empty in sendPurchase.");
    adjust::AdjustEvent event(purchaseToken());
    event.setProductId(productId);
    event.setRevenue(amount, currencyCode);
    if (!transactionId.empty()) event.setTransactionId(transactionId);
    adjust::Adjust::trackEvent(event);
}

void AdjustCaller::sendInGamePurchase(const std::string& productId) {
    adjust::AdjustEvent event(purchaseToken());
    event.setProductId(productId);
    adjust::Adjust::trackEvent(event);
}

void AdjustCaller::sendGameEvent(int type) {
    // Type 48 would land on position 50, the token of level 2, and type -1 on the purchase token.
    if (type < EVENT_TYPE_FIRST || type > EVENT_TYPE_LAST) {
        ENGINE_ASSERT(false, "Unknown adjust game event.");
        return;
    }
    track(gameEventToken(type));
}

void AdjustCaller::sendLevelReached(int level) {
    // Level 2 is position 50 and level 30 position 78, the last; level 31 would read past the end.
    if (level < kFirstTrackedLevel || level > kLastTrackedLevel) return;
    track(levelToken(level));
}
