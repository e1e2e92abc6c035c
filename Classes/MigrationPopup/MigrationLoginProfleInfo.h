#pragma once
// The panel of the migration profile popup: portrait, town name, level, coins, gems and star points.
#include "MigrationPopup/ProfileInfo.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class MigrationLoginProfleInfo : public engine::Layer,
                                 public engine::MemberVariableAssigner,
                                 public engine::NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(MigrationLoginProfleInfo)
    ~MigrationLoginProfleInfo() override;

    // Each bound member shows its field; the portrait is resolved once, a later download does not change it.
    void setInfo(const ProfileInfo& profile);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    MigrationLoginProfleInfo() = default;

private:
    engine::Sprite* image = nullptr;
    engine::Label* name = nullptr;
    engine::Label* level = nullptr;
    engine::Label* coin = nullptr;
    engine::Label* gem = nullptr;
    engine::Label* star = nullptr;
};

// Makes the layout class "MigrationProfileInfo".
using MigrationLoginProfleInfoLoader = LayoutLoader<MigrationLoginProfleInfo, engine::LayerLoader>;
