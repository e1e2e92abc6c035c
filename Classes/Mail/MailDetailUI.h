#pragma once
// The letter of one mail: the sender, the body with its parameters, the attachment's picture, name and
// amount, and the take button; for a gacha-ticket attachment its list button opens the ticket machine's
// prizes. The letter keeps the mail's id and finds the mail again on each use, so a fill of the mailbox
// while it is open leaves it nothing stale to read. Main thread.
#include <cstdint>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine
struct MailInfo;

class MailDetailUI : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "mail_letter.ccbi";
    static constexpr const char* kClassName = "MailDetailUI";

    ENGINE_CREATE_FUNC(MailDetailUI)
    // The letter of that mail, neither added nor open; null (a failed check) when the layout yields none.
    static MailDetailUI* createByCCB(MailInfo* mail);

    // The mailbox's mail or its advertisement pseudo-mail.
    void setInfo(MailInfo* mail);
    // The mail shown, as the mailbox holds it now; null once it is gone.
    MailInfo* getInfo() const;

    // --- open and refresh ------------------------------------------------------------------------------
    // False (a failed check) without a mail; its timeline otherwise.
    bool open() override;
    void refresh() override;
    // Hides the three attachment pictures and shows the one of the attachment's kind.
    void selectAttachIcon();

    // --- handlers --------------------------------------------------------------------------------------
    // Takes the attachment, its reward flying from the picture, and closes the letter.
    void onTake(engine::Ref* sender);
    // The prize list of the ticket whose id is the attachment's; nothing for an unknown ticket or one
    // without prizes.
    void onGachaList(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    MailDetailUI() = default;

private:
    void fillBody(const MailInfo& mail);
    void fillAttachment(const MailInfo& mail);

    engine::Sprite* m_portrait = nullptr;
    engine::Label* m_from = nullptr;
    engine::Label* m_msg = nullptr;
    engine::Sprite* m_attachIcon = nullptr;  // the one of the three pictures shown
    engine::Label* m_attachString = nullptr;
    engine::Label* m_attachCount = nullptr;
    engine::Label* m_takeBtnString = nullptr;
    engine::MenuItemImage* m_gachaListBtn = nullptr;
    int64_t m_mailId = 0;
    bool m_hasMail = false;
    bool m_advertisement = false;
};

// Makes the layout class "MailDetailUI".
using MailDetailUILoader = LayoutLoader<MailDetailUI, UILayerLoader>;
