/*
 * Reads a guide layer from a layout file with the class's own loader registered, takes the node
 * named "bound_node" as the reader hands over members, and then tests points against that node's
 * rectangle.
 */
#include "Town/MapObjectEditGuide.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"

MapObjectEditGuide* MapObjectEditGuide::createFromFile(const char* file) {
    return LayoutFile::read<MapObjectEditGuide>(file, {{"MapObjectEditGuide", MapObjectEditGuideLoader::loader()}});
}

bool MapObjectEditGuide::isSelected(const engine::Vec2& point) {
    return isVisible() && m_boundNode && NodeUtil::getSelectedRect(m_boundNode, point, nullptr);
}

bool MapObjectEditGuide::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bound_node", m_boundNode)) return true;
    return false;
}
