#pragma once
// The moments that matter for marketing attribution, each tracked with its configured event token:
// the login, purchases, the game events and the levels 2 to 30. Main thread.
#include <string>
#include <vector>

#include "Util/LazySingleton.h"
#include "engine/base/Ref.h"

class AdjustCaller : public engine::Ref, public LazySingleton<AdjustCaller> {
    friend class LazySingleton<AdjustCaller>;

public:
    // Game event types; the meaning of each lies with the caller that sends it.
    enum EVENT_TYPE { EVENT_TYPE_FIRST = 0, EVENT_TYPE_LAST = 47 };
    static constexpr int kGameEventCount = EVENT_TYPE_LAST + 1;
    static constexpr int kFirstTrackedLevel = 2;
    static constexpr int kLastTrackedLevel = 30;
    // Login, purchase, the game events and the tracked levels.
    static constexpr int kTokenCount = 2 + kGameEventCount + (kLastTrackedLevel - kFirstTrackedLevel + 1);

    static AdjustCaller* Instance() { return instance(); }

    // The flag does not change the event.
    void sendLogin(bool flag);
    // A purchase with the amount as a number, never a display price, and its currency: the store's ISO code,
    // or the in-game currency's name for a gacha draw; an empty transaction id is not set.
    void sendPurchase(const std::string& productId, double amount, const std::string& currencyCode,
                      const std::string& transactionId);
    // A purchase paid with an in-game currency: tracked without revenue, since it earns no money.
    void sendInGamePurchase(const std::string& productId);
    // Types outside 0 to 47 track nothing and are logged as a failed check.
    void sendGameEvent(int type);
    // Levels outside 2 to 30 track nothing.
    void sendLevelReached(int level);

    // The tokens of the build, or development tokens when the build gives no full list.
    static std::vector<std::string> tokensFromSetting(const std::string& setting);
    const std::string& loginToken() const { return _tokens[0]; }
    const std::string& purchaseToken() const { return _tokens[1]; }
    const std::string& gameEventToken(int type) const { return _tokens[2 + type]; }
    const std::string& levelToken(int level) const {
        return _tokens[2 + kGameEventCount + level - kFirstTrackedLevel];
    }

private:
    AdjustCaller();

    std::vector<std::string> _tokens;
};
