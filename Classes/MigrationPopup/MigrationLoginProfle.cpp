/*
 * Shows a found account's profile in a modal popup and closes it again. The layout is read
 * together with the nested panel, which is bound as user_info; setInfo turns the JSON answer into
 * a ProfileInfo and passes it to that panel. OK, cancel and a backdrop tap all lead to close, and
 * nothing here reports which one was used.
 */
#include "MigrationPopup/MigrationLoginProfle.h"

#include "Frame/STR.h"
#include "MigrationPopup/MigrationLoginProfleInfo.h"
#include "MigrationPopup/ProfileInfo.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

MigrationLoginProfle::~MigrationLoginProfle() = default;

MigrationLoginProfle* MigrationLoginProfle::createByCCB() {
    // The panel inside this layout has a class of its own, so its loader is registered for the
    // read; user_info is bound to the node it makes.
    return LayoutScreen::read<MigrationLoginProfle, MigrationLoginProfleLoader>(
        {{"MigrationProfileInfo", MigrationLoginProfleInfoLoader::loader()}});
}

void MigrationLoginProfle::setInfo(const Json::Value& value) {
    // Null, an empty array and an empty object all count as empty here, and the panel is left
    // untouched.
    if (value.empty()) return;
    ProfileInfo profile;
    // Each pass replaces the whole struct, with no merging: for two elements with levels 5 and 9,
    // where only the first has a town name, the panel gets level 9 and an empty name.
    for (const Json::Value& element : value) profile = ProfileInfo::fromJson(element);
    // The panel exists only once the layout has been read; without it the parsed profile is
    // dropped.
    if (user_info) user_info->setInfo(profile);
}

bool MigrationLoginProfle::open() {
    if (!UILayerModal::open()) return false;
    // Runs only after the modal has opened; onBg ignores taps until this timeline ends.
    runTimeline("data_select_confirm");
    return true;
}

bool MigrationLoginProfle::close() { return UILayerModal::close(); }

void MigrationLoginProfle::cancel() { close(); }

// --- buttons ----------------------------------------------------------------------------------------------

void MigrationLoginProfle::onOK(engine::Ref*) { close(); }

void MigrationLoginProfle::onCancel(engine::Ref*) { cancel(); }

void MigrationLoginProfle::onBg() {
    // The profile is still coming in.
    if (isAnyTimelineRunning()) return;
    cancel();
}

// --- layout -----------------------------------------------------------------------------------------------

bool MigrationLoginProfle::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "user_info", user_info)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "info", info)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_ok", lbl_ok)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cancel", lbl_cancel)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler MigrationLoginProfle::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"on_ok", menu_selector(MigrationLoginProfle::onOK)},
                                   {"on_cancel", menu_selector(MigrationLoginProfle::onCancel)},
                                   {"on_board", menu_selector(MigrationLoginProfle::onBoard)}});
}

void MigrationLoginProfle::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(info, STR::getUIText("LOAD_ACCOUNT"));
    CommonUtil::setString(lbl_ok, STR::getUIText("LOAD"));
    CommonUtil::setString(lbl_cancel, STR::getUIText("CANCEL"));
}
