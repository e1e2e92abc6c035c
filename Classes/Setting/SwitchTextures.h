#pragma once
// On and off buttons show their state by swapping the textures of their normal and selected images.
namespace engine {
class MenuItemImage;
}

namespace SwitchTextures {

// An option switch: on is normal "common_button_option_on.png" with selected "common_button_option_off.png".
void toggleBtn(engine::MenuItemImage* button, bool on);
// A row's check button, the same with the square check pictures.
void toggleCheckBtn(engine::MenuItemImage* button, bool on);

}  // namespace SwitchTextures
