#include "Gacha/GachaPrizes.h"

bool GachaPrizes::read(const Json::Value&, std::vector<Reward>& rewards) {
    rewards.clear();
    return false;
}
std::string GachaPrizes::bestRank(const std::vector<Reward>&) { return "C"; }
void GachaPrizes::apply(const std::vector<Reward>&) {}
