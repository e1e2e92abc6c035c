#pragma once
// The exchangers' data for the whole process; made and destroyed by the singleton manager.
#include "Util/Singleton.h"

class ExchangerDataManager : public Singleton<ExchangerDataManager> {
public:
    ExchangerDataManager() = default;
    ~ExchangerDataManager() override = default;
};
