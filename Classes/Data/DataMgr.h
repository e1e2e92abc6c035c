#pragma once
// The static tables of the game. For now only the level table: the total experience at which each town
// level is finished.
#include <cstdint>
#include <vector>

#include <json/value.h>

class DataMgr {
public:
    static DataMgr* instance();
    // Test-only: the next instance() starts empty.
    static void destroyInstance();

    // Forgets every loaded table, so that the next login loads them again.
    void clear();

    // From the base document's "exp" array of {"total_exp"}; replaces the table.
    void setLevels(const Json::Value& table);
    // 0 for an empty table or a level below 1; the level's entry; past the end a failed check and -1.
    int64_t getNeedExp(int level) const;

private:
    DataMgr() = default;

    std::vector<int32_t> _levels;  // entry n - 1 belongs to town level n
};
