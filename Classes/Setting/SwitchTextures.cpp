/*
 * Shows an on or off state on image buttons by choosing which of two pictures goes on which image.
 * Both public functions pass their own pair of pictures to one shared helper.
 */
#include "Setting/SwitchTextures.h"

#include "Frame/GameLog.h"
#include "Util/CommonUtil.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"

namespace {

void swapTextures(engine::MenuItemImage* button, bool on, const char* onImage, const char* offImage) {
    if (!button) {
        GAME_FAILED_CHECK("btn is nullptr.");
        return;
    }
    // The selected image gets the opposite picture, so holding the button down previews the other
    // state: with on false, normal shows offImage and selected shows onImage.
    CommonUtil::setTexture(dynamic_cast<engine::Sprite*>(button->getNormalImage()), on ? onImage : offImage);
    CommonUtil::setTexture(dynamic_cast<engine::Sprite*>(button->getSelectedImage()), on ? offImage : onImage);
}

}  // namespace

void SwitchTextures::toggleBtn(engine::MenuItemImage* button, bool on) {
    swapTextures(button, on, "common_button_option_on.png", "common_button_option_off.png");
}

void SwitchTextures::toggleCheckBtn(engine::MenuItemImage* button, bool on) {
    swapTextures(button, on, "common_button_check_square_on.png", "common_button_check_square_off.png");
}
