/*
 * Writes layout text for the stage's HUD from plain lists of names and registers it under the file
 * names the HUD is loaded by. hudLayout() assembles the JSON for one layout, and addHudLayouts()
 * calls it once for each of the two files. Call addHudLayouts() before anything loads them.
 */
#pragma once
// Small stand-ins of the two HUD layouts: the buttons the stage switches and every timeline, each long
// enough to be still running when a test reads it.
#include <string>
#include <vector>

#include "tests/support/LayoutFiles.h"

namespace town_test {

// Names are pasted into the JSON unescaped, so they must hold no quotes or backslashes. Any list
// may be empty.
inline std::string hudLayout(const char* rootClass, const std::vector<const char*>& buttons,
                             const std::vector<const char*>& labels, const std::vector<const char*>& timelines) {
    std::string items;
    for (const char* button : buttons) {
        if (!items.empty()) items += ",";
        // The raw string stops inside the open "member" value; the appended quote and brace close
        // it.
        items += std::string(R"({"kind": "MenuItemImage", "class": "JellButton", "normal": "dummy.png", "member": ")") +
                 button + "\"}";
    }
    std::string children = R"({"kind": "Menu", "class": "BypassMenu", "children": [)" + items + "]}";
    // Each label brings its own leading comma, because the menu is always the first child; without
    // labels the menu stands alone.
    for (const char* label : labels) {
        children += std::string(R"(, {"kind": "Label", "systemFont": "Helvetica", "fontSize": 12, "member": ")") +
                    label + "\"}";
    }
    std::string lines;
    for (const char* timeline : timelines) {
        if (!lines.empty()) lines += ",";
        lines += std::string(R"({"name": ")") + timeline + R"(", "duration": 100})";
    }
    return std::string(R"({"layout": 1, "root": {"kind": "Layer", "class": ")") + rootClass +
           R"(", "size": [568, 320], "children": [)" + children + R"(]}, "timelines": [)" + lines + "]}";
}

// "hud_bottom_button.ccbi" and "hud.ccbi".
inline void addHudLayouts() {
    // This layout has no labels, hence the empty third list.
    testkit::addLayoutFile(
        "hud_bottom_button.ccbi",
        hudLayout("StageTownBottomHud", {"shopBtn", "storageBtn", "gachaBtn", "btn_profile", "btn_profile_other", "mail_btn"}, {},
                  {"home", "home_no_right_menu", "master", "other", "home_in", "home_in_no_right_menu", "master_in",
                   "other_in", "button_in", "button_out", "button_all_out", "home_out_no_right_menu"}));
    testkit::addLayoutFile(
        "hud.ccbi",
        hudLayout("StageTownMoneyHud", {"coin_btn", "gem_btn", "candy_btn", "option_btn"}, {"coin", "gem", "candy"},
                  {"home", "home_in", "gacha_shop", "deco_shop", "gem_shop", "resident_edit", "deco_upgrade_popup",
                   "inventory", "other_town_visit", "no_exp", "energy_shop", "block_main", "toy_admin",
                   "block_game_select", "block_gacha", "block_exchanger", "home_out"}));
}

}  // namespace town_test
