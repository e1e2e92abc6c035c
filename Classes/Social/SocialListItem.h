#pragma once
// One entry of the friends popup's list: a user's nickname, level, time since the last login, portrait
// and visited mark and, by tab, the bookmark buttons, the friend-request buttons or the gift the user
// left in the player's town. The entry keeps the user's id and looks the record up in the tab's list of
// SocialMgr each time, so that a list changed under it never leaves it pointing at a gone record.
#include <cstdint>

#include "Social/FriendListTabType.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class FriendInfo;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class SocialListItem : public engine::Layer,
                       public LayoutAnimated,
                       public LayoutSelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "social_list_item.ccbi";
    static constexpr const char* kClassName = "SocialListItem";

    ENGINE_CREATE_FUNC(SocialListItem)
    // A single entry; the list takes its entries through the row's layout instead. Null (a failed check)
    // when the layout yields no entry.
    static SocialListItem* createByCCB();

    // --- what the row sets (and setAnimationManager, each time it fills the entry) ----------------------------
    // Null shows no user.
    void setInfo(const FriendInfo* info, FRIEND_LIST_TAB_TYPE tab);
    // The shown user's record in the tab's list now; null when it left the list (or none is shown).
    const FriendInfo* getFriendInfo() const;
    int64_t getUserId() const { return _userId; }
    FRIEND_LIST_TAB_TYPE getTabType() const { return _tabType; }

    // --- drawing ---------------------------------------------------------------------------------------------
    void refresh();
    void setNickname();
    void setLevel();
    void setDate();
    void setProfileImage();
    void refreshBookmarkBtnState();
    void refreshFriendBtnState();
    void setReceiveGiftImage();

    // --- buttons ---------------------------------------------------------------------------------------------
    void onProfile(engine::Ref* sender);
    void onVisit(engine::Ref* sender);
    void onBookmark(engine::Ref* sender);
    void onBookmarkCancel(engine::Ref* sender);
    void onAdd(engine::Ref* sender);
    void onAccept(engine::Ref* sender);
    void onReject(engine::Ref* sender);
    // Asks first; OK deletes the friend shown when the button was pressed.
    void onDelete(engine::Ref* sender);
    // Sends the friend's removal; the answer shows that it was done and redraws the popup.
    void deleteFriend(int64_t userId);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // Keeps the gift mark's x and the nickname's width as laid out.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SocialListItem() = default;

private:
    int64_t _userId = 0;  // 0: no user shown
    FRIEND_LIST_TAB_TYPE _tabType = FRIEND_LIST_TAB_TYPE::TAB_NONE;
    float _giftBgX = 0.f;
    float _nameWidth = 0.f;

    engine::Label* _lblName = nullptr;
    engine::Label* _lblLevel = nullptr;
    engine::Label* _lblDate = nullptr;
    engine::Sprite* _spProfile = nullptr;
    engine::Sprite* _spProfileNo = nullptr;
    engine::Sprite* _spProfileGuideTown = nullptr;
    engine::Sprite* _spGift = nullptr;
    engine::Node* _spGiftBg = nullptr;
    engine::MenuItem* _btnBookmark = nullptr;
    engine::MenuItem* _btnBookmarkCancel = nullptr;
    engine::MenuItem* _btnFriendAdd = nullptr;
    engine::MenuItem* _btnFriendApply = nullptr;
    engine::MenuItem* _btnFriendAccept = nullptr;
    engine::Sprite* _spVisited = nullptr;
};

// Makes the layout class "SocialListItem".
using SocialListItemLoader = LayoutLoader<SocialListItem, engine::LayerLoader>;
