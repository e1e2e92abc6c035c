// The effects a layout's own timeline plays in place: price pop-ups, up icons and full-screen layouts.
// Each removes itself, so the stage keeps nothing of them.
#include <cmath>

#include "Town/StageTown.h"

#include "Frame/GameLog.h"
#include "Town/MapObject.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"

namespace {

// Loads a layout file, fills in its icon and text where it has them, attaches the result to the
// stage or to a map object, and arranges for it to go away. The price pop-up and the full-screen
// layout leave when their timeline reports completion, while the up icons leave after a delay
// equal to the length of their sequence. The count effects share one lookup of icon and text,
// which has to succeed before anything is attached.
constexpr const char* kPriceLayout = "out_icon.ccbi";
constexpr const char* kUpIconLayout = "eff_upicon_sbfx.ccbi";
constexpr const char* kUpIconTimeline = "run";
constexpr int kIconTag = 1;
constexpr int kTextTag = 2;
constexpr int kDigitWidthTag = 3;
constexpr float kOnObjectScale = 1.5f;
constexpr float kOnObjectHeight = 80.f;

// Both pointers are borrowed from the loaded layer's tree, so they are valid only as long as that
// layer is.
struct CountParts {
    engine::Sprite* icon = nullptr;
    engine::Label* text = nullptr;
};

// A single child holds the parts; otherwise they sit on the root. Logged for `function` when missing.
bool findCountParts(engine::Node* layer, const char* function, CountParts& parts) {
    engine::Node* root = layer->getChildrenCount() == 1 ? layer->getChildren().at(0) : layer;
    parts.icon = dynamic_cast<engine::Sprite*>(root->getChildByTag(kIconTag));
    if (!parts.icon) {
        GameLog::info("icon is NULL in %s.", function);
        return false;
    }
    // The text is looked up under the icon, not under the root, so a layout has to nest it there.
    // A node with the right tag but another class fails the cast and is logged as missing too.
    parts.text = dynamic_cast<engine::Label*>(parts.icon->getChildByTag(kTextTag));
    if (!parts.text) {
        GameLog::info("text is NULL in %s.", function);
        return false;
    }
    return true;
}

// Only amounts from 1 up get a plus: 250 becomes "+" and its formatted digits, while zero and
// negatives keep just what the formatter returns.
std::string signedCount(long amount) {
    const std::string digits = make_string::formatNumber(static_cast<int>(amount));
    return amount >= 1 ? "+" + digits : digits;
}

// For 250, log10 is about 2.4, which floors to 2 and gives 3 digits. Zero and below have no finite
// logarithm, so they count as 1.
int digitCount(long amount) {
    return amount > 0 ? static_cast<int>(std::floor(std::log10(static_cast<double>(amount)))) + 1 : 1;
}

// A null layer is the sign of failure; parts may be half filled then, so callers test the layer
// before touching them.
struct UpIcon {
    engine::Node* layer = nullptr;
    CountParts parts;
    float seconds = 0.f;
};

// The up icon's layer filled and its timeline started; no layer when it cannot be read or lacks a part.
UpIcon makeUpIcon(const char* function, const std::string& type, int id, int amount) {
    UpIcon up;
    engine::AnimationManager* manager = nullptr;
    engine::Node* layer = StageTown::getAnimationLayerFromCcb(kUpIconLayout, &manager);
    if (!layer || !findCountParts(layer, function, up.parts)) return up;
    up.parts.text->setString(signedCount(amount));
    CommonUtil::setTexture(up.parts.icon, IconUtil::getFromType(type, id));
    // Without a manager the seconds stay 0, and the caller's removal follows with no delay.
    if (manager) {
        manager->runAnimationsForSequenceNamed(kUpIconTimeline);
        up.seconds = static_cast<float>(manager->getSequenceDuration(kUpIconTimeline));
    }
    up.layer = layer;
    return up;
}

engine::Action* removalAfter(float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create());
}

}  // namespace

engine::Node* StageTown::getAnimationLayerFromCcb(const char* file, engine::AnimationManager** manager) {
    auto* layer = LayoutFile::read<engine::Node>(file, {});
    if (!layer) {
        GAME_FAILED_CHECK("Failed to load animationLayer.");
        return nullptr;
    }
    // The out parameter is optional and is left untouched when loading fails, so callers start it
    // at null.
    if (manager) *manager = LayoutFile::animationManagerOf(layer);
    return layer;
}

void StageTown::showInput(engine::Vec2 at, CURRENCY_TYPE currency, long amount, float delay) {
    if (amount == 0) GAME_FAILED_CHECK("showInput count is 0.");
    GameLog::info("StageTown::showInput %d %+ld after %.1f s", static_cast<int>(currency), amount, delay);
    // The delayed call passes 0 as its delay, so it takes the immediate path below instead of
    // waiting again; the layout is not read until then.
    if (delay > 0.f) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFunc::create([this, at, currency, amount]() { showInput(at, currency, amount, 0.f); })));
        return;
    }
    auto* container = engine::Layer::create();
    engine::AnimationManager* manager = nullptr;
    engine::Node* layer = getAnimationLayerFromCcb(kPriceLayout, &manager);
    if (!container || !layer || !manager) return;
    // The callback targets the container, so the layer inside it goes with it.
    manager->setAnimationCompletedCallback(container, callfunc_selector(engine::Node::removeFromParent));
    CountParts parts;
    if (!findCountParts(layer, "showInput", parts)) return;
    engine::Node* digit = parts.icon->getChildByTag(kDigitWidthTag);
    const float digitWidth = digit ? digit->getContentSize().width : 0.f;
    parts.text->setString(signedCount(amount));
    CommonUtil::setTexture(parts.icon, IconUtil::getTypeForCurreny(currency, false, false));
    // Moves the pop-up left by one digit width per digit: 250 with a width of 10 shifts it by 30.
    // The sign is not counted, and a layout without the measuring node gives no shift.
    container->setPosition(at - engine::Vec2(digitWidth * static_cast<float>(digitCount(amount)), 0.f));
    container->addChild(layer);
    addScreen(container, ZLayer::kHud);
}

void StageTown::showUpIcon(engine::Vec2 at, std::string type, int id, int amount) {
    GameLog::info("StageTown::showUpIcon %s %d %+d", type.c_str(), id, amount);
    UpIcon up = makeUpIcon("showUpIcon", type, id, amount);
    if (!up.layer) return;
    up.layer->setPosition(at);
    addScreen(up.layer, ZLayer::kHud);
    up.layer->runAction(removalAfter(up.seconds));
}

void StageTown::showUpIconAddMapObject(MapObject* object, std::string type, int id, int amount) {
    if (!object) return;
    UpIcon up = makeUpIcon("showUpIconAddMapObject", type, id, amount);
    if (!up.layer) return;
    // The text is the icon's child, so the two scales multiply and it is drawn at 2.25 times its
    // size, against 1.5 for the icon.
    up.parts.icon->setScale(kOnObjectScale);
    up.parts.text->setScale(kOnObjectScale);
    // The object's own UI node already sets the place; without one, the icon sits 80 units above
    // the object's origin.
    if (engine::Node* uiPos = object->getUiPosNode()) {
        uiPos->addChild(up.layer);
    } else {
        up.layer->setPosition(engine::Vec2(0.f, kOnObjectHeight));
        object->addChild(up.layer);
    }
    up.layer->runAction(removalAfter(up.seconds));
}

void StageTown::showFullScreenEffect(const char* file, const char* sequence, engine::Vec2 position) {
    auto* effect = LayoutFile::read<engine::Layer>(file, {});
    if (!effect) {
        GAME_FAILED_CHECK("showFullScreenEffect load failed.");
        return;
    }
    effect->setPosition(position);
    addScreen(effect, ZLayer::kHud, StageTag::kFullScreenEffect);
    if (engine::AnimationManager* manager = LayoutFile::animationManagerOf(effect)) {
        manager->runAnimationsForSequenceNamed(sequence);
        manager->setAnimationCompletedCallback(effect, callfunc_selector(engine::Node::removeFromParent));
    }
}
