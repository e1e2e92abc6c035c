#pragma once
// One row of the mail list ("mail_cell.ccbi"): sender, title, attachment and the time left, and the take
// button that opens the letter. The row keeps the mail's id and finds the mail again on every use, since
// the mailbox moves its mails whenever it changes. Main thread.
#include <cstdint>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class JellButton;
struct MailInfo;

class MailCell : public engine::Layer,
                 public LayoutSelectorResolver,
                 public engine::MemberVariableAssigner,
                 public engine::NodeLoaderListener,
                 public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "mail_cell.ccbi";
    static constexpr const char* kClassName = "MailCell";
    // Left time below this shows on the deadline label.
    static constexpr int64_t kDeadlineSeconds = 86401;

    ENGINE_CREATE_FUNC(MailCell)
    // A new row with its layout's manager; null when the layout gives none.
    static MailCell* createByCCB();

    // Fills the row from the mail (a failed check for null) and keeps its id.
    void setInfo(MailInfo* mail);
    int64_t getMailId() const { return m_mailId; }
    // The row's mail as the mailbox holds it now; null once it is gone.
    MailInfo* getMail() const;
    // Counts the left time down; an expired mail leaves the mailbox and the list is redrawn. True when this
    // row's mail expired (the rows of the pass are then stale).
    bool refreshRemainTime();
    // The row's reveal.
    void showOpenAni();

    static std::string getMailPortraitPath(int senderId);
    // The left time in its largest whole unit; "UNKNOWN" below one second.
    static std::string getTimeToString(int64_t seconds);

    // --- handlers --------------------------------------------------------------------------------------
    void onTake(engine::Ref* sender);
    void onADReward(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MailCell() = default;

private:
    void showAttachment(const MailInfo& mail);
    // The expiry of the row's mail, as the list's countdown and the take button meet it.
    static void expire();

    engine::Sprite* m_portrait = nullptr;
    engine::Label* m_from = nullptr;
    engine::Label* m_message = nullptr;
    engine::Sprite* m_attachIcon = nullptr;
    engine::Label* m_attachString = nullptr;
    engine::Label* m_time = nullptr;
    engine::Label* m_timeDeadline = nullptr;
    JellButton* m_takeBtn = nullptr;
    engine::Label* m_takeBtnString = nullptr;
    engine::Scale9Sprite* m_adRewardBg = nullptr;
    engine::Label* m_adRewardText = nullptr;
    int64_t m_mailId = 0;
    bool m_hasMail = false;
};

// Makes the layout class "MailCell".
using MailCellLoader = LayoutLoader<MailCell, engine::LayerLoader>;
