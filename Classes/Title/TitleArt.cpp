/*
 * Computes the scale and the text shared by the title's layers.
 */
#include "Title/TitleArt.h"

#include "Frame/STR.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

void TitleArt::fitToScreenWidth(engine::Node* node) {
    if (!node) return;
    const float width = node->getContentSize().width;
    if (width <= 0.f) return;  // an empty picture would scale to infinity
    // A picture 640 wide on a visible width of 960 gets scale 1.5, in height too.
    node->setScale(engine::Director::getInstance()->getVisibleSize().width / width);
}

std::string TitleArt::checkingText(int dots) {
    // A negative count gives no dots.
    return std::string(STR::getUIText("USER_CHECKING")) + std::string(dots > 0 ? dots : 0, '.');
}
