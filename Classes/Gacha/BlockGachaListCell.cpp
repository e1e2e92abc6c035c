#include "Gacha/BlockGachaListCell.h"

#include "Data/GachaInfo.h"
#include "Gacha/BlockGachaListItem.h"
#include "UI/BypassMenu.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"

BlockGachaListCell* BlockGachaListCell::createByCCB() {
    auto* row = LayoutFile::read<BlockGachaListCell>(kLayoutFile,
                                                     {{"BlockGachaListCell", BlockGachaListCellLoader::loader()},
                                                      {"BlockGachaListItem", BlockGachaListItemLoader::loader()},
                                                      {"BypassMenu", BypassMenuLoader::loader()}});
    if (!row) return nullptr;
    for (BlockGachaListItem* slot : row->_slots) {
        if (slot) slot->setAnimationManager(LayoutFile::animationManagerOf(slot));
    }
    return row;
}

void BlockGachaListCell::refresh(int first) {
    runTimeline("default");
    if (!_gacha) return;
    const auto& outputs = _gacha->outputs;
    for (int i = 0; i < kSlots; ++i) {
        BlockGachaListItem* slot = _slots[i];
        if (!slot) continue;
        const size_t index = static_cast<size_t>(first) + i;
        const bool shown = first >= 0 && index < outputs.size();
        slot->setVisible(shown);
        if (shown) slot->setInfo(&outputs[index]);
    }
}

bool BlockGachaListCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "item1", _slots[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item2", _slots[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item3", _slots[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item4", _slots[3])) return true;
    return false;
}
