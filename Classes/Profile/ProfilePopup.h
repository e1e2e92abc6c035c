#pragma once
// One player's profile card: name, portrait, level gauge, collection figures, visitors and the
// representative toy, with the buttons that act on the viewer's relation to that player (visit, friend
// request or acceptance, delete, bookmark). The own card also offers the nickname, portrait, toy and
// invitation buttons; the guide town's card is the game's. The stage opens it under its tag with the
// server's profile; the friend answers, the nickname editor and the portrait chooser refresh it there.
// Main thread.
#include <cstdint>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Profile/ProfileUserInfo.h"
#include "Social/FriendInfo.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class TbToy;
class Toy;

class ProfilePopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "profile_popup.ccbi";
    static constexpr const char* kClassName = "ProfilePopup";

    ENGINE_CREATE_FUNC(ProfilePopup)
    // Neither added nor open; null (a failed check) when the layout yields no ProfilePopup.
    static ProfilePopup* createByCCB();

    // --- the profile shown -------------------------------------------------------------------------------
    // One "user_profile_get" element; the shown user is its "status" user id.
    void setProfileInfo(const Json::Value& profile);
    const ProfileUserInfo& getProfileInfo() const { return _profile; }
    int64_t getUserId() const { return _userId; }

    // --- open and refresh ----------------------------------------------------------------------------------
    // Runs on open: the card's mode (own, guide town, friend, other) with its timeline and buttons, then
    // every figure of the profile.
    void refresh() override;

    // --- what other screens and answers change while it is open ------------------------------------------
    // Whether a tap beside the board closes the card (off while the nickname editor is open).
    void setTouchEnable(bool enable) { setCloseOnBackground(enable); }
    // The player's own name, after a nickname change.
    void refreshNickName();
    // The price of the next nickname change, from the nickname answer.
    void refreshNickNameChangeCurrencyInfo(int currencyType, int price);
    // The player's own portrait, after the portrait chooser.
    void refreshPortrait();
    // The relation after a friend answer; a deletion asked from this card is confirmed here.
    void refreshFriendStatus(FriendInfo::FriendStatus status);
    // For a friend other than the guide town: the bookmark or the remove-bookmark button.
    void refreshFriendBookmark(bool bookmarked);
    // The toy chosen in the representative-toy chooser; nothing for null.
    void refreshRepresentToyUI(Toy* toy);

    // --- handlers, in the order of the layout's buttons ---------------------------------------------------
    void onClose(engine::Ref* sender);
    void onVisit(engine::Ref* sender);
    // A request to someone without a relation, the acceptance of a waiting request; nothing otherwise.
    void onAdd(engine::Ref* sender);
    // Asks first; the guide town cannot be deleted.
    void onDelete(engine::Ref* sender);
    void onBookmark(engine::Ref* sender);
    void onBookmarkCancel(engine::Ref* sender);
    void onChangeToy(engine::Ref* sender);
    void onChangePortrait(engine::Ref* sender);
    void onEditNickname(engine::Ref* sender);
    void onInvitation(engine::Ref* sender);
    void onToyInfo(engine::Ref* sender);

    // The backdrop of the representative toy's main colour; "" for no colour.
    static const char* getColorAttributeBGFromType(COLOR_TYPE colour);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // Takes the gauge's full width.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ProfilePopup() = default;

private:
    bool isMine() const;
    bool isGuideTown() const { return _profile.status.isGuideTown(); }
    bool isFriend() const { return _profile.friendStatus == FriendInfo::FRIEND; }
    // The mode's timeline, title and friend buttons.
    void showMode();
    const char* openTimeline() const;
    void showBookmark(bool bookmarked);
    void setAddFriendBtn();
    void setExpGauge();
    void setCollectionUI();
    void setVisitorUI();
    void setRepresentToyUI(int toyId, int level);
    void showToyFigure(const TbToy& toy, int level);
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour);
    void showToySelectPopup();
    void deleteFriend();
    void showDeleteComplete();
    void openAniCallback();

    engine::Label* _lblTitle = nullptr;
    engine::Sprite* _spPortrait = nullptr;
    engine::Label* _lblLevel = nullptr;
    engine::Label* _lblName = nullptr;
    engine::Sprite* _spCollectionCntIcon = nullptr;
    engine::Label* _lblCollectionCnt = nullptr;
    engine::Label* _lblCollectionCntTotal = nullptr;
    engine::Label* _lblCollectionPoint = nullptr;
    engine::Label* _lblCollectionRank = nullptr;
    engine::Sprite* _spToyGrade = nullptr;
    engine::Label* _lblToyName = nullptr;
    engine::Label* _lblToyLevel = nullptr;
    engine::Scale9Sprite* _spExpGauge = nullptr;
    engine::Scale9Sprite* _spExpGaugeBg = nullptr;
    engine::Label* _lblExp = nullptr;
    engine::Node* _nodeToy = nullptr;
    engine::Sprite* _spToyColor[3] = {nullptr, nullptr, nullptr};
    engine::Label* _lblFriendAdd = nullptr;
    engine::Label* _lblVisit = nullptr;
    engine::MenuItem* _btnVisit = nullptr;
    engine::MenuItem* _btnAdd = nullptr;
    engine::MenuItem* _btnDelete = nullptr;
    engine::MenuItem* _btnBookmark = nullptr;
    engine::MenuItem* _btnBookmarkCancel = nullptr;

    int64_t _userId = 0;
    ProfileUserInfo _profile;
    float _expGaugeWidth = 0.f;
    bool _deleteAsked = false;  // the deletion went to the server from this card
};

// Makes the layout class "ProfilePopup".
using ProfilePopupLoader = LayoutLoader<ProfilePopup, UILayerLoader>;
