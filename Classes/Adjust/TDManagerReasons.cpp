/*
 * Turns resource reasons into the texts sent with resource events, maps mail types to reasons, and
 * shortens long texts without splitting a character. The text table is indexed by the enum value
 * and sized by REASON_UNKNOWN, so the enum and the table must change together and in the same
 * order. A reason added without its text shifts the later texts or leaves a null pointer at the
 * end.
 */
#include "Adjust/TDManager.h"

#include <map>

namespace {

// Indexed by the resource reason; the texts are the data team's.
const char* const kReasonTexts[TDManager::REASON_UNKNOWN] = {
    "상점에서 현금으로 다이아 구매", "상점에서 다이아로 코인 구매", "게임 플레이 획득 - 진열장(스테이지) 토이",
    "게임 플레이 획득 - 타운홀 토이", "퀘스트_일일과제 보상", "퀘스트_도전과제 보상", "퀘스트_웰컴미션 보상",
    "도감_세트북 보상", "이벤트_세트 보상", "소셜 활동 보상", "이웃의 선물 박스", "타운 레벨업 보상",
    "타운맵 장애물 제거 보상", "가챠 보상 리워드", "운영자 보상", "출석 보상으로 재화 획득", "이벤트 보상",
    "랭킹 보상", "건물 판매", "토이볼 판매", "토이 판매", "이벤트_친구 초대", "이벤트_토이 수집",
    "이벤트_운영자 보상", "이벤트_토이 수집", "이벤트_선물 스탬프", "상점 구매", "상점 구매", "코인 구매",
    "캔디 구매", "캔디 생산", "에너지 충전", "에너지 게이지 확장 아이템 구매", "토이볼 구매", "건물 구매",
    "건물 건설시간 단축", "스테이지 업그레이드 비용", "스테이지 즉시 업그레이드 비용",
    "스테이지 업그레이드 시간 단축", "캔디 팩토리 업그레이드 비용", "캔디 팩토리 즉시 업그레이드 비용",
    "캔디 팩토리 업그레이드 시간 단축", "타워 업그레이드 비용", "타워 즉시 업그레이드 비용",
    "타워 업그레이드 시간 단축", "토이 팩토리 즉시 업그레이드 비용", "토이볼 콤비 즉시 완료",
    "토이볼 오픈 즉시 완료", "캔디 생산 즉시 완료", "지형 확장 진행", "가챠 구매", "타운홀 슬롯 추가 구매",
    "토이박스 슬롯 추가 구매", "닉네임 변경", "블럭 합성", "계정 삭제시 잔액 소진"};

// In UTF-8 the bytes after a character's first have 10 as their top bits: 0xB0 & 0xC0 is 0x80, a
// continuation, while 0xEA & 0xC0 is 0xC0, a first byte.
bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string TDManager::ToReasonString(ResourceReason reason) {
    // REASON_UNKNOWN equals the table size, one past the last text, so it must be refused along
    // with negative values.
    if (reason < 0 || reason >= REASON_UNKNOWN) return "Unknown";
    return kReasonTexts[reason];
}

TDManager::ResourceReason TDManager::reasonFromMailType(int mailType) {
    static const std::map<int, ResourceReason> reasons{
        {102, REASON_ATTENDANCE_REWARD},    {103, REASON_FRIEND_INVITATION_EVENT}, {104, REASON_TOY_COLLECTION_EVENT},
        {105, REASON_TOY_SET_EVENT_REWARD}, {106, REASON_OPERATOR_REWARD},         {201, REASON_SET_BOOK_REWARD},
        {301, REASON_GIFT_STAMP_EVENT},     {401, REASON_SHOP_PURCHASE_MAIL_1},    {402, REASON_SHOP_PURCHASE_MAIL_2},
        {501, REASON_RANKING_REWARD}};
    const auto found = reasons.find(mailType);
    // A type not in the map counts as an event reward, not as unknown: 501 gives the ranking
    // reward, 999 the event reward.
    return found == reasons.end() ? REASON_EVENT_REWARD : found->second;
}

std::string TDManager::cutAtCharacter(const std::string& text, std::size_t limit) {
    // Returning here also guarantees that text[limit] exists for the loop below.
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Back up to the first byte of the character that the cut would split.
    while (end > 0 && isContinuationByte(static_cast<unsigned char>(text[end]))) --end;
    // With two three-byte characters and a limit of 4, byte 4 is a continuation and byte 3 starts
    // the second character, so 3 bytes remain. With a limit of 2 the result is empty.
    return text.substr(0, end);
}
