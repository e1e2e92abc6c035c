#pragma once
// The one-shot animation of an accepted cross: the colours of the two crossed toys as coloured balls, one
// group per side by the number of colours. When "open" has played it calls its callback once and hides;
// without a manager or that timeline it does both at once, so nobody waits on it.
#include <functional>
#include <string>
#include <vector>

#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayer.h"
#include "UI/UILayerLoader.h"

namespace engine {
class Sprite;
}

class ToyLabCrossColorballAni : public UILayer {
public:
    static constexpr const char* kLayoutFile = "toy_lab_cross_colorball_ani.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossColorballAni";

    ENGINE_CREATE_FUNC(ToyLabCrossColorballAni)
    // Closed; null when the layout gives no such animation.
    static ToyLabCrossColorballAni* createByCCB();

    // Replaces the completion callback.
    void addCallback(const std::function<void()>& callback) { _callback = callback; }
    // The balls of the left and the right toy (at most three colours each).
    void setColorInfo(const std::vector<COLOR_TYPE>& left, const std::vector<COLOR_TYPE>& right);
    // Shows the group of that count only; a missing node is skipped.
    static void setVisibleColorGroup(std::size_t count, engine::Node* group1, engine::Node* group2, engine::Node* group3);
    // One side's ball pictures for one, two or three colours; any other count changes nothing.
    static void setColorball(const std::vector<COLOR_TYPE>& colors, engine::Sprite* ball1_1, engine::Sprite* ball2_1,
                             engine::Sprite* ball2_2, engine::Sprite* ball3_1, engine::Sprite* ball3_2,
                             engine::Sprite* ball3_3);
    // Empty for a value that is no colour.
    static std::string getColorballImgPathFromColorType(COLOR_TYPE color);

    // Plays "open"; false when already open.
    bool open() override;

protected:
    ToyLabCrossColorballAni() = default;

private:
    void setSide(const char* side, const std::vector<COLOR_TYPE>& colors);
    void callback_completed_ani();

    std::function<void()> _callback;
};

// Makes the layout class "ToyLabCrossColorballAni".
using ToyLabCrossColorballAniLoader = LayoutLoader<ToyLabCrossColorballAni, UILayerLoader>;
