#include "NickName/NickNameUI.h"

#include "Profile/ProfilePopup.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

namespace {

ProfilePopup* openProfileCard() {
    StageTown* stage = StageTown::instance();
    return stage ? dynamic_cast<ProfilePopup*>(stage->getChildByTag(StageTag::kProfile)) : nullptr;
}

}  // namespace

void NickNameUI::save() {
    NickNameScreen::save();
    if (ProfilePopup* card = openProfileCard()) card->refreshNickName();
}

bool NickNameUI::close() {
    if (!NickNameScreen::close()) return false;
    if (ProfilePopup* card = openProfileCard()) card->setTouchEnable(true);
    return true;
}
