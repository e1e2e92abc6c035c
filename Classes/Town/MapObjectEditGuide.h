#pragma once
// The footprint guide a map object shows under itself in move mode, read from "edit_mode_WxH.ccbi".
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class MapObjectEditGuide : public engine::Layer, public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(MapObjectEditGuide)
    // The guide of the file, autoreleased; null when the file gives none.
    static MapObjectEditGuide* createFromFile(const char* file);

    // Visible, with "bound_node" bound, and the point in that node's rectangle.
    bool isSelected(const engine::Vec2& point);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    MapObjectEditGuide() = default;

private:
    engine::Node* m_boundNode = nullptr;
};

using MapObjectEditGuideLoader = LayoutLoader<MapObjectEditGuide, engine::LayerLoader>;
