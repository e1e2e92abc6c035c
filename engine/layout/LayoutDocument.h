#pragma once
// A layout file as read from its JSON text: the node tree, the timelines and the auto-play timeline.
// FORMAT.md beside this file describes the text.
#include <string>
#include <variant>
#include <vector>

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/Timeline.h"

namespace engine::layout {

enum class NodeKind { Node, Layer, LayerColor, Sprite, Scale9Sprite, Label, Menu, MenuItemImage, ParticleSystem, File };

const char* nodeKindName(NodeKind kind);
// False when the name is no built-in kind.
bool nodeKindFromName(const std::string& name, NodeKind& kind);

// The value's alternative is the property's type: string, float, int or bool.
struct CustomProperty {
    std::string name;
    std::variant<std::string, float, int, bool> value;
};

struct NodeSpec {
    NodeKind kind = NodeKind::Node;
    std::string className;
    std::string id;  // the member name when the file gives no id
    std::string member;
    LayoutTarget bind = LayoutTarget::Root;
    NodeProperties properties;
    SpriteProperties sprite;
    LabelProperties label;
    MenuItemProperties item;
    ParticleProperties particle;
    std::string file;  // File only
    std::vector<CustomProperty> custom;
    std::vector<NodeSpec> children;
};

struct TimelineSpec {
    std::string name;
    int id = 0;
    double duration = 0.0;
    std::string next;  // the chained timeline's name; empty for none
    std::vector<TimelineKey> keys;
};

struct LayoutDocument {
    NodeSpec root;
    std::vector<TimelineSpec> timelines;
    std::string autoPlay;  // empty for none
};

}  // namespace engine::layout
