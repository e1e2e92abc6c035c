#pragma once
// The letter of one mail, as far as its gacha list button goes: for a gacha-ticket attachment it opens the
// prize list of the ticket's machine. Holds a pointer into the mailbox, which must not change while the
// letter is open. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

namespace engine {
class MenuItemImage;
}
struct MailInfo;

class MailDetailUI : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "mail_letter.ccbi";
    static constexpr const char* kClassName = "MailDetailUI";

    ENGINE_CREATE_FUNC(MailDetailUI)
    // The letter of that mail, neither added nor open; null (a failed check) when the layout yields none.
    static MailDetailUI* createByCCB(MailInfo* mail);

    void setInfo(MailInfo* mail) { m_mailInfo = mail; }
    MailInfo* getInfo() const { return m_mailInfo; }

    // The prize list of the ticket whose id is the attachment's; nothing for an unknown ticket or one
    // without prizes.
    void onGachaList(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    MailDetailUI() = default;

private:
    engine::MenuItemImage* m_gachaListBtn = nullptr;
    MailInfo* m_mailInfo = nullptr;
};

// Makes the layout class "MailDetailUI".
using MailDetailUILoader = LayoutLoader<MailDetailUI, UILayerLoader>;
