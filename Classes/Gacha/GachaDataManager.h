#pragma once
// The gacha machines the static data offers, filed by family, and which box gachas the player has seen
// (the HUD's gacha badge). Points into the static-data manager's list, re-filed after each parse of it.
// Made and destroyed by the singleton manager; main thread only.
#include <set>
#include <string>
#include <vector>

#include "Data/GachaInfo.h"
#include "Util/Singleton.h"

class GachaDataManager : public Singleton<GachaDataManager> {
public:
    using GachaList = std::vector<const GachaInfo*>;

    GachaDataManager() = default;
    ~GachaDataManager() override = default;

    // Re-files the static data's machines and recomputes the badge.
    void loadGachaInfos();
    // The badge: some box gacha of the list is not in the seen file.
    void updateGachaNewStatus(const GachaList& list);
    // The toy gacha shop opened: every box gacha now counts as seen.
    void updateGachaSeenStatus();
    bool saveSeenGachaIds(const GachaList& list) const;
    std::set<int> loadSeenGachaIds() const;

    // BOX gives the box gachas; any other type the block game centre's.
    const GachaList& getGachaInfos(GachaInfo::TYPE type) const;
    int getGachaCount(GachaInfo::TYPE type) const;
    static GachaInfo::TYPE getGachaTypeFromStr(const std::string& text);
    static std::string getGachaStrFromType(GachaInfo::TYPE type);

    void setGachaRetry(bool retry) { _retry = retry; }
    bool isGachaRetry() const { return _retry; }
    bool isGachaNew() const { return _new; }

private:
    static void showNewMark(bool visible);

    GachaList _boxGachas;
    GachaList _blockGameCenterGachas;
    const std::string _seenFileName = "gacha_flags";
    bool _new = false;
    bool _retry = false;
};
