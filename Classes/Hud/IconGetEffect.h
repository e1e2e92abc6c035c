#pragma once
// The burst of coins or candies shown where the player gained them: a spread timeline by the amount, then
// the icons fly one by one into the money HUD's counter, which pulses at each landing; the effect removes
// itself after the last launched icon. Built from "eff_getcoin_sbfx.ccbi" or "eff_getcandy_sbfx.ccbi".
#include <array>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class FiniteTimeAction;
}  // namespace engine

class IconGetEffect : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::NodeLoaderListener,
                      public LayoutAnimated {
public:
    static constexpr int kSlots = 30;

    ENGINE_CREATE_FUNC(IconGetEffect)
    // "COIN" or "CANDY"; loaded, not added anywhere. Null (a failed check) for another type or layout.
    static IconGetEffect* createByCCB(const std::string& type);

    // Plays the spread for the amount and launches its icons towards the world point; finishAction runs
    // once the icon at the last launch position has landed. Below 1 it is a failed check and nothing
    // flies, so the effect takes itself away at once.
    void setInfo(const std::string& type, int amount, engine::Vec2 target, engine::FiniteTimeAction* finishAction);
    // The landing of the icon in slot index 0 to 29: hidden, and the counter pulses.
    void removeIcon(const std::string& type, int slot);
    // After the last landing, one more pulse when the currency's display queue is already empty.
    void end();

    const std::string& getType() const { return _type; }
    int getIconCount() const { return _iconCount; }
    int getArrived() const { return _arrived; }
    engine::Node* getCoinIcon(int slot) const { return _coins.at(slot); }
    engine::Node* getCandyIcon(int slot) const { return _candies.at(slot); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    IconGetEffect() = default;

private:
    void launch(engine::Node* icon, int slot, float start, engine::Vec2 target, engine::FiniteTimeAction* finish);

    std::array<engine::Node*, kSlots> _coins{};    // "coin_1" to "coin_30"
    std::array<engine::Node*, kSlots> _candies{};  // "candy_1" to "candy_30"
    std::string _type;
    int _iconCount = 0;
    int _arrived = 0;
};

// Makes the layout classes "Effect_COIN" and "Effect_CANDY".
using IconGetEffectLoader = LayoutLoader<IconGetEffect, engine::LayerLoader>;
