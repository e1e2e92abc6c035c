#include "Mail/MailDetailUI.h"

#include <cstdint>

#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Gacha/GachaListUI.h"
#include "Mail/MailInfo.h"
#include "Town/StageTown.h"
#include "UI/BypassMenu.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "engine/menu/MenuItemImage.h"

MailDetailUI* MailDetailUI::createByCCB(MailInfo* mail) {
    MailDetailUI* letter =
        LayoutScreen::read<MailDetailUI, MailDetailUILoader>({{"BypassMenu", BypassMenuLoader::loader()}});
    if (letter) letter->setInfo(mail);
    return letter;
}

void MailDetailUI::onGachaList(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!m_mailInfo || !stage) return;
    // An id past the ticket ids' range names no ticket (cut short it could name another).
    const int64_t id = m_mailInfo->attach.reward.id;
    if (id < INT32_MIN || id > INT32_MAX) return;
    const GachaTicketListInfo* ticket = DataMgr::instance()->getGachaTickectListInfo(static_cast<int>(id));
    if (!ticket || ticket->gacha.outputs.empty()) return;
    GachaListUI* list = GachaListUI::createByCCB();
    if (!list) return;
    stage->addScreen(list, ZLayer::kPopup);
    list->setGachaInfo(&ticket->gacha);
    list->open();
}

bool MailDetailUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "gacha_list_btn", m_gachaListBtn)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler MailDetailUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onList", menu_selector(MailDetailUI::onGachaList)}});
}
