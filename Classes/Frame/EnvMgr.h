#pragma once
// Who is logged in, whose town is shown, the server's time, the next client object numbers and a handful
// of per-login flags and account settings. Plain values; the one file is the guest marker. Main thread,
// except the country code and the base-info version, which the server client's worker reads too.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "Util/LazySingleton.h"

class EnvMgr : public LazySingleton<EnvMgr> {
    friend class LazySingleton<EnvMgr>;

public:
    static constexpr int64_t kGuideTownUserId = 100;

    // --- modes and versions -------------------------------------------------------------------------------
    bool isPacketCompressMode() const { return _packetCompressMode; }
    void setPacketCompressMode(bool on) { _packetCompressMode = on; }
    bool isEditMode() const { return _editMode; }
    void setEditMode(bool on) { _editMode = on; }
    int getBaseinfoVersion() const { return _baseinfoVersion.load(); }
    void setBaseinfoVersion(int version) { _baseinfoVersion.store(version); }
    int getLanginfoVersion() const { return _langinfoVersion; }
    void setLanginfoVersion(int version) { _langinfoVersion = version; }

    // --- server time (seconds) ------------------------------------------------------------------------------
    // The device clock plus the offset learned at login.
    long getCurrentTime() const;
    void setCurrentTime(long serverTime);

    // --- identity ---------------------------------------------------------------------------------------
    long getLoginId() const { return _loginId; }
    void setLoginId(long loginId) { _loginId = loginId; }
    std::string getLoginName() const { return _loginName; }
    void setLoginName(std::string name) { _loginName = std::move(name); }
    long getUserId() const { return _userId; }
    void setUserId(long userId) { _userId = userId; }
    bool isGameServerLoggedIn() const { return _loginId > 0; }
    bool amIHome() const { return _userId == _loginId; }
    bool amINeighborHome() const { return _userId != _loginId; }
    bool amIGuideTownHome() const { return _userId == kGuideTownUserId; }

    // --- addresses, keys and names ----------------------------------------------------------------------
    std::string getGameServerDomain() const { return _gameServerDomain; }
    void setGameServerDomain(const char* domain) { _gameServerDomain = domain ? domain : ""; }
    std::string getCdnServerAddress() const { return _cdnServerAddress; }
    void setCdnServerAddress(const char* address) { _cdnServerAddress = address ? address : ""; }
    std::string getLoginUserKey() const { return _loginUserKey; }
    void setLoginUserKey(std::string key) { _loginUserKey = std::move(key); }
    std::string getRawCountryCode() const { return _rawCountryCode; }
    void setRawCountryCode(std::string code) { _rawCountryCode = std::move(code); }
    std::string getLoginPictureUrl() const { return _loginPictureUrl; }
    void setLoginPictureUrl(std::string url) { _loginPictureUrl = std::move(url); }
    std::string getLoginSNSPictureUrl() const { return _loginSNSPictureUrl; }
    void setLoginSNSPictureUrl(std::string url) { _loginSNSPictureUrl = std::move(url); }
    std::string getCountryCode() const;
    void setCountryCode(std::string code);
    // The shown town's name: a visited friend's while visiting.
    std::string getTownName() const { return _townName; }
    // The shown town's name, and the own one at home.
    void setTownName(std::string name);
    // The player's own town name, whatever town is shown.
    std::string getOwnTownName() const { return _ownTownName; }
    std::string getUserPictureUrl() const { return _userPictureUrl; }
    void setUserPictureUrl(std::string url) { _userPictureUrl = std::move(url); }
    std::string getInviteFriendURL() const { return _inviteFriendURL; }
    void setInviteFriendURL(std::string url) { _inviteFriendURL = std::move(url); }
    std::string getFriendCode() const { return _friendCode; }
    void setFriendCode(std::string code) { _friendCode = std::move(code); }

    // --- per-login flags ----------------------------------------------------------------------------------
    bool isFirstGettingHome() const { return _firstGettingHome; }
    void setFirstGettingHome(bool first) { _firstGettingHome = first; }
    // Always true, whatever was stored.
    bool getTutorialOn() const { return true; }
    void setTutorialOn(bool on) { _tutorialOn = on; }
    bool getIsNewAccount() const { return _newAccount; }
    void setIsNewAccount(bool isNew) { _newAccount = isNew; }
    bool getStoreReviewComplete() const { return _storeReviewComplete; }
    void setStoreReviewComplete(bool complete) { _storeReviewComplete = complete; }
    bool isNoticeOpen() const { return _noticeOpen; }
    void setIsNoticeOpen(bool open) { _noticeOpen = open; }

    // --- push settings --------------------------------------------------------------------------------------
    bool getPushActivate() const { return _pushActivate; }
    void setPushActivate(bool on) { _pushActivate = on; }
    bool getPushNightActivate() const { return _pushNightActivate; }
    void setPushNightActivate(bool on) { _pushNightActivate = on; }
    bool getPushCombiComplete() const { return _pushCombiComplete; }
    void setPushCombiComplete(bool on) { _pushCombiComplete = on; }
    bool getPushToyFactoryComplete() const { return _pushToyFactoryComplete; }
    void setPushToyFactoryComplete(bool on) { _pushToyFactoryComplete = on; }
    bool getPushGlobalMessage() const { return _pushGlobalMessage; }
    void setPushGlobalMessage(bool on) { _pushGlobalMessage = on; }

    // --- action ids ---------------------------------------------------------------------------------------
    // A value below 1 is a failed check and stored all the same.
    void setClientActionId(long id);
    long getClientActionId() const { return _clientActionId; }
    // Returns the current value, then counts up.
    long increaseClientActionId() { return _clientActionId++; }
    // Gives back an id drawn for something abandoned.
    void decreaseClientActionId() { --_clientActionId; }
    void setServerActionId(long id);
    // True (and counts up) only when id is the stored value.
    bool checkAndIncreaseServerActionId(long id);

    // --- server records -----------------------------------------------------------------------------------
    // The login answer: server time, action ids, user id (as the login id), new-account flag.
    void deserialize(const Json::Value& loginAnswer);
    // {"server_time", "client_action_id"}.
    void serialize(Json::Value& out) const;
    // A "user_info" record; false (nothing read) for another town's record when takeUserId is false.
    bool setUserInfo(const Json::Value& userInfo, bool takeUserId);
    // A "user_profile" record: today's and all visitors.
    bool setUserProfile(const Json::Value& profile);
    int getTodayVisitorCount() const { return _todayVisitorCount; }
    long getTotalVisitorCount() const { return _totalVisitorCount; }

    // --- the shown town -----------------------------------------------------------------------------------
    // The shown town's value, and the own one unless visiting.
    void setResidentSlotGrade(int grade);
    // The shown town's value, and the own one at home.
    void setToyCollectionPoint(int point);
    int getToyCollectionPoint() const { return _ownToyCollectionPoint; }
    int getTownCollectionPoint() const { return _shownToyCollectionPoint; }
    // The HUD's experience gauge, 0 to 1: full at a level whose figure does not grow, empty past the table.
    float getExpGaugeScale() const;

    // --- developer and guest markers ------------------------------------------------------------------------
    // The configured unlock pattern of the developer login (dots 1 to 9: six for login ids 601 to 700,
    // five otherwise); empty when the build supplies none.
    std::vector<int> getStaticUserPassword(long loginId) const;
    void enableGuestDdrPermanently();
    bool isGuestDdrEnabledPermenently() const;

private:
    EnvMgr() = default;

    bool _packetCompressMode = false;
    bool _editMode = false;
    std::atomic<int> _baseinfoVersion{0};  // read by the server client's worker
    int _langinfoVersion = 0;
    int64_t _serverTimeOffset = 0;
    int64_t _loginId = 0;
    std::string _loginName = "MokkoToys";
    int64_t _userId = 0;
    std::string _gameServerDomain;
    std::string _cdnServerAddress;
    std::string _loginUserKey;
    std::string _rawCountryCode;
    std::string _loginPictureUrl;
    std::string _loginSNSPictureUrl;
    mutable std::mutex _countryCodeMutex;  // guards _countryCode: the worker reads it while building a batch
    std::string _countryCode;
    std::string _townName;
    std::string _ownTownName;
    std::string _userPictureUrl;
    bool _firstGettingHome = true;
    int64_t _clientActionId = 0;
    int64_t _serverActionId = 0;
    int32_t _ownResidentSlotGrade = 0;
    int32_t _shownResidentSlotGrade = 0;
    bool _tutorialOn = false;
    std::string _inviteFriendURL;
    std::string _friendCode;
    bool _pushActivate = true;
    bool _pushNightActivate = true;
    bool _pushCombiComplete = true;
    bool _pushToyFactoryComplete = true;
    bool _pushGlobalMessage = true;
    bool _newAccount = false;
    bool _storeReviewComplete = false;
    int32_t _todayVisitorCount = 0;
    int64_t _totalVisitorCount = 0;
    int32_t _ownToyCollectionPoint = 0;
    int32_t _shownToyCollectionPoint = 0;
    bool _noticeOpen = false;
};
