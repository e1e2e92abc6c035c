#pragma once
// One day of the login stamp board: the day's number, its reward's picture and amount, and the looks of
// its state: the cell's "last_gift" or "normal", its effect layer's "end" (received), "today" (the day to
// stamp) and "stamping". The cell reads the event's day in place. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class LoginStampEvent;
struct LoginStampReward;

class LoginStampItem : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    // The cell's child under "ccb_icon" that shows today's reward.
    static constexpr int kIconTag = 1;

    ENGINE_CREATE_FUNC(LoginStampItem)

    // The day at that place of the event's list; nothing for a null event or a place past the list.
    void setInfo(LoginStampEvent* event, int index);
    // Today's unclaimed day shows its reward in the nested icon, every other day in the cell's own picture.
    void refreshIcon(bool today);
    void setIcon(engine::Sprite* show, engine::Sprite* hide);
    void last() { runTimeline("last_gift"); }
    void normal() { runTimeline("normal"); }
    void end() { runEffect("end"); }
    void today() { runEffect("today"); }
    // The stamp lands; the reward goes back to the cell's own picture.
    void complete();
    // The reward flies to the mail button, where the server delivers it: one more mail counted and marked.
    void showReward();

    int getDay() const { return _day; }
    const LoginStampReward* getReward() const { return _reward; }
    engine::Layer* getEffectLayer() const { return _effectLayer; }
    engine::AnimationManager* getEffectAnimationManager() const { return _effectPlayer.get(); }
    void setEffectAnimationManager(engine::AnimationManager* player) { _effectPlayer = player; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    LoginStampItem() = default;

private:
    void runEffect(const char* name);
    engine::Sprite* pictureNodeOf(engine::Sprite* icon, engine::Sprite* other) const;

    engine::RefPtr<engine::AnimationManager> _effectPlayer;
    int _day = 0;
    engine::Label* _name = nullptr;
    engine::Layer* _iconHolder = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Sprite* _iconOther = nullptr;
    engine::Label* _count = nullptr;
    engine::Label* _countLast = nullptr;
    engine::Layer* _effectLayer = nullptr;
    const LoginStampReward* _reward = nullptr;  // the event's, not owned
};

// Makes the layout class "LoginStampItem".
using LoginStampItemLoader = LayoutLoader<LoginStampItem, engine::LayerLoader>;
