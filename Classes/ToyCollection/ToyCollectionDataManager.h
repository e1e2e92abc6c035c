#pragma once
// The toy collection book's data for the whole process; made and destroyed by the singleton manager.
#include "Util/Singleton.h"

class ToyCollectionDataManager : public Singleton<ToyCollectionDataManager> {
public:
    ToyCollectionDataManager() = default;
    ~ToyCollectionDataManager() override = default;

    // Asks for the shown town's toy book, and the set book too in the own town.
    void reqGetInfo();
    // Set-book rewards waiting to be claimed, as the book's answer counts them.
    int getSetBookRewardCount() const { return _setBookRewardCount; }
    void setSetBookRewardCount(int count) { _setBookRewardCount = count; }

private:
    int _setBookRewardCount = 0;
};
