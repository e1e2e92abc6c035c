#pragma once
// The bubble beside a gift kind's row that tells what the receiver gets: the received currency's icon and,
// for a currency, its name and amount ("Coin +300"). Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct SocialGiftInfo;

class SocialGiftTooltipUI : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "social_gift_popup_tooltip.ccbi";
    static constexpr const char* kClassName = "SocialGiftTooltipUI";

    ENGINE_CREATE_FUNC(SocialGiftTooltipUI)
    // Not yet added; null (a failed check) when the layout yields no tooltip.
    static SocialGiftTooltipUI* createByCCB();

    // The icon of the received currency (the coin's when the kind gives none); the title "<name> +<amount>"
    // only for a currency, else the layout's text. Null changes nothing.
    void setGiftInfo(const SocialGiftInfo* kind);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    SocialGiftTooltipUI() = default;

private:
    engine::Sprite* _icon = nullptr;
    engine::Label* _title = nullptr;
};

// Makes the layout class "SocialGiftTooltipUI".
using SocialGiftTooltipUILoader = LayoutLoader<SocialGiftTooltipUI, engine::LayerLoader>;
