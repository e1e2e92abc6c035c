#include "Gacha/GachaRewardItem.h"

void GachaRewardItem::setData(const Reward&) {}
void GachaRewardItem::setUI(const std::string&, const std::string&, const std::string&, int64_t, int) {}
void GachaRewardItem::runAnimation(ANI_TYPE) {}
bool GachaRewardItem::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }
void GachaRewardItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
