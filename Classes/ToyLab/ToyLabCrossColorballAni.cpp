/*
 * Fills and plays a two-sided ball effect, then hands control back to whoever started it.
 * setColorInfo picks one group per side from the number of colours and textures its balls, open
 * plays the timeline, and the end handler runs the stored callback before it closes the layer. The
 * callback has to be set before open, because a missing manager or timeline makes the end handler
 * run inside open itself.
 */
#include "ToyLab/ToyLabCrossColorballAni.h"

#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kOpen = "open";

// Builds names such as "sp_left_ball_3_2": the side, the size of the group, then the ball's place
// in it.
engine::Sprite* ball(engine::Node* root, const std::string& side, const char* place) {
    return CommonUtil::getChildByName<engine::Sprite>(root, "sp_" + side + "_ball_" + place);
}

}  // namespace

ToyLabCrossColorballAni* ToyLabCrossColorballAni::createByCCB() {
    return LayoutScreen::read<ToyLabCrossColorballAni, ToyLabCrossColorballAniLoader>();
}

void ToyLabCrossColorballAni::setColorInfo(const std::vector<COLOR_TYPE>& left, const std::vector<COLOR_TYPE>& right) {
    setSide("left", left);
    setSide("right", right);
}

void ToyLabCrossColorballAni::setSide(const char* side, const std::vector<COLOR_TYPE>& colors) {
    const std::string group = std::string("node_") + side + "_color_group_";
    // Two colours on the left show "node_left_color_group_2" and texture only balls 2_1 and 2_2.
    setVisibleColorGroup(colors.size(), CommonUtil::findNodeByNameRecursive(this, group + "1"),
                         CommonUtil::findNodeByNameRecursive(this, group + "2"),
                         CommonUtil::findNodeByNameRecursive(this, group + "3"));
    setColorball(colors, ball(this, side, "1_1"), ball(this, side, "2_1"), ball(this, side, "2_2"),
                 ball(this, side, "3_1"), ball(this, side, "3_2"), ball(this, side, "3_3"));
}

void ToyLabCrossColorballAni::setVisibleColorGroup(std::size_t count, engine::Node* group1, engine::Node* group2,
                                                   engine::Node* group3) {
    // A count of zero or above three matches none of the tests, so all three groups end hidden.
    CommonUtil::setVisible(group1, count == 1);
    CommonUtil::setVisible(group2, count == 2);
    CommonUtil::setVisible(group3, count == 3);
}

void ToyLabCrossColorballAni::setColorball(const std::vector<COLOR_TYPE>& colors, engine::Sprite* ball1_1,
                                           engine::Sprite* ball2_1, engine::Sprite* ball2_2, engine::Sprite* ball3_1,
                                           engine::Sprite* ball3_2, engine::Sprite* ball3_3) {
    const std::vector<engine::Sprite*> balls[] = {{ball1_1}, {ball2_1, ball2_2}, {ball3_1, ball3_2, ball3_3}};
    // Guards the index below: size() - 1 would wrap round for an empty list, and four colours
    // would read past the three groups. Two colours give balls[1], the pair.
    if (colors.empty() || colors.size() > 3) return;
    const std::vector<engine::Sprite*>& group = balls[colors.size() - 1];
    for (std::size_t k = 0; k < colors.size(); ++k)
        CommonUtil::setTexture(group[k], getColorballImgPathFromColorType(colors[k]));
}

std::string ToyLabCrossColorballAni::getColorballImgPathFromColorType(COLOR_TYPE color) {
    switch (color) {
        case COLOR_RED: return "toy_lab_colorball_red.png";
        case COLOR_ORANGE: return "toy_lab_colorball_orange.png";
        case COLOR_YELLOW: return "toy_lab_colorball_yellow.png";
        case COLOR_GREEN: return "toy_lab_colorball_green.png";
        case COLOR_BLUE: return "toy_lab_colorball_blue.png";
        case COLOR_INDIGO: return "toy_lab_colorball_indigo.png";
        case COLOR_VIOLET: return "toy_lab_colorball_violet.png";
        default: return "";
    }
}

bool ToyLabCrossColorballAni::open() {
    if (!UILayer::open()) return false;
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager || manager->getSequenceId(kOpen) == -1) {
        // Nothing can play: whoever waits on the end is let go now.
        CommonUtil::runAnimationsForSequenceNamed(manager, kOpen);
        // On this path the callback has run and close has been called by the time open returns
        // true.
        callback_completed_ani();
        return true;
    }
    manager->setAnimationCompletedCallback(this, callfunc_selector(ToyLabCrossColorballAni::callback_completed_ani));
    manager->runAnimationsForSequenceNamed(kOpen);
    return true;
}

void ToyLabCrossColorballAni::callback_completed_ani() {
    const engine::RefPtr<ToyLabCrossColorballAni> keepAlive(this);  // the callback may close its screen
    // Unhooked first, so that the end of a later timeline on this manager does not come back here.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    const std::function<void()> callback = _callback;  // once: the callback may set another
    _callback = nullptr;
    if (callback) callback();
    close();
}
