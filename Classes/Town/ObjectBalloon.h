#pragma once
// The small icon bubble over a map object or a toy that shows something can be collected or is done: an
// icon, an optional "complete" mark and its layout's sequences. Its owner places it on an anchor node,
// switches its icon, plays its sequences and asks it whether a touch hit it. Main thread only.
//
//     auto* balloon = ObjectBalloon::createByCCB<ObjectBalloon>("ResidentReward", "resident_reward.ccbi");
#include <string>

#include "Frame/GameLog.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Sprite;
}

// Makes a balloon of the class T from its layout.
template <class T>
using ObjectBalloonLoader = LayoutLoader<T, engine::LayerLoader>;

class ObjectBalloon : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(ObjectBalloon)
    // A balloon of the class T read from the file, its loader under `loaderName`; null (failed check) when
    // the file gives no T.
    template <class T>
    static T* createByCCB(const char* loaderName, const char* fileName);

    // --- sequences (each marks the balloon shown, with or without a manager) ---------------------------------
    engine::AnimationManager* getAniMgr() const { return getAnimationManager(); }
    // A sequence that is already running is not restarted.
    void playAni(std::string name);
    // The icon by sprite-frame name, then "open".
    void playByImageName(const std::string& name);
    // The icon "<name>_icon.png", then "open" unless the balloon stands open ("normal" running).
    void play(const std::string& name);
    bool isShown() const { return m_shown; }

    // --- icon ----------------------------------------------------------------------------------------------
    void setIconImg(std::string path);
    void showComplete(bool show);
    // A visible balloon whose icon's unscaled box holds the world point.
    bool isSelected(const engine::Vec2& worldPoint);
    // The icon's world position plus half its size; (0, 0) while it stands on nothing.
    engine::Vec2 getIconPos();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ObjectBalloon() = default;

    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_iconComplete = nullptr;
    bool m_shown = false;
};

template <class T>
T* ObjectBalloon::createByCCB(const char* loaderName, const char* fileName) {
    T* balloon = LayoutFile::read<T>(fileName, {{loaderName, ObjectBalloonLoader<T>::loader()}});
    if (!balloon) GAME_FAILED_CHECK("Failed to create ObjectBalloon.");
    return balloon;
}
