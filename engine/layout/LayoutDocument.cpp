/*
 * Maps node kinds to their names in the layout text and back, both ways through one table, so the
 * two directions can't disagree.
 */
#include "engine/layout/LayoutDocument.h"

#include <array>
#include <utility>

namespace engine::layout {

namespace {
constexpr std::array<std::pair<NodeKind, const char*>, 10> kKindNames{{
    {NodeKind::Node, "Node"},
    {NodeKind::Layer, "Layer"},
    {NodeKind::LayerColor, "LayerColor"},
    {NodeKind::Sprite, "Sprite"},
    {NodeKind::Scale9Sprite, "Scale9Sprite"},
    {NodeKind::Label, "Label"},
    {NodeKind::Menu, "Menu"},
    {NodeKind::MenuItemImage, "MenuItemImage"},
    {NodeKind::ParticleSystem, "ParticleSystem"},
    {NodeKind::File, "File"},
}};
}  // namespace

const char* nodeKindName(NodeKind kind) {
    for (const auto& [each, name] : kKindNames) {
        if (each == kind) return name;
    }
    return "";
}

// Names must match exactly, including case: "sprite" is not found. On false, the caller's kind is
// left as it was.
bool nodeKindFromName(const std::string& name, NodeKind& kind) {
    for (const auto& [each, eachName] : kKindNames) {
        if (name == eachName) {
            kind = each;
            return true;
        }
    }
    return false;
}

}  // namespace engine::layout
