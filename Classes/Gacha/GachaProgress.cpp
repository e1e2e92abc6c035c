#include "Gacha/GachaProgress.h"

GachaProgress* GachaProgress::createByCCB() { return LayoutScreen::read<GachaProgress>(); }
bool GachaProgress::open() { return UILayerModal::open(); }
bool GachaProgress::close() { return UILayerModal::close(); }
void GachaProgress::showResultUI() {}
void GachaProgress::onBg() {}
bool GachaProgress::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}
void GachaProgress::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
