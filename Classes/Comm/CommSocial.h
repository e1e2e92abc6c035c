/*
 * Holds the names that tie the two halves of every friend and gift action together. A Comm method
 * queues its action under one of these constants, and the row with the same constant leads the
 * answer to its process method. Changing a text here therefore changes the request and the match
 * together, but also what the server receives.
 */
#pragma once
// The friend and gift actions: the action names, sent by the builders and matched by the rows of CommSocial.cpp.
#include "Comm/CommResultTable.h"

namespace CommSocial {

inline constexpr char kFriendStatusGet[] = "friend_status_get";
inline constexpr char kReceiveGiftBox[] = "receive_gift_box";
inline constexpr char kTbToyRepresentGet[] = "tb_toy_represent_get";
inline constexpr char kTbToyRepresent[] = "tb_toy_represent";
inline constexpr char kFriendListGet[] = "friend_list_get";
inline constexpr char kFriendWaitListGet[] = "friend_wait_list_get";
inline constexpr char kFriendRecommendListGet[] = "friend_recommend_list_get";
inline constexpr char kVisitorListGet[] = "visitor_list_get";
inline constexpr char kFriendSearch[] = "friend_search";
inline constexpr char kFriendApply[] = "friend_apply";
inline constexpr char kFriendAccept[] = "friend_accept";
inline constexpr char kFriendReject[] = "friend_reject";
inline constexpr char kFriendBookmarkAdd[] = "friend_bookmark_add";
inline constexpr char kFriendBookmarkRemove[] = "friend_bookmark_remove";
inline constexpr char kSendGiftBox[] = "send_gift_box";
inline constexpr char kConfirmGiftBadge[] = "confirm_gift_badge";
inline constexpr char kSendGiftBoxList[] = "send_gift_box_list";
// Lists asked for under the two guide names are added to SocialMgr through its add methods; the
// plain names use the set methods.
inline constexpr char kSendGiftGuideBoxList[] = "send_gift_guide_box_list";
inline constexpr char kReceiveGiftBoxList[] = "receive_gift_box_list";
inline constexpr char kReceiveGiftGuideBoxList[] = "receive_gift_guide_box_list";
inline constexpr char kGiftStampListGet[] = "gift_stamp_list_get";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommSocial
