/*
 * Shows the valid login-stamp event as a board of day cells and claims a day on it. createByCCB
 * reads the event's layout, open fills the cells and sets the step to READY, and receiveNext moves
 * it to CLAIMED, marks the day in the event and starts the close timer. The touch, button and
 * background handlers branch on that step to decide between claiming and closing. Between these
 * stages the board keeps only the event's id and asks the event manager for the event again.
 */
#include "LoginStamp/LoginStampUI.h"

#include <regex>

#include "Comm/Comm.h"
#include "Event/EventMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "LoginStamp/LoginStampItem.h"
#include "LoginStamp/LoginStampItemIcon.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Sprite.h"

namespace {

// The place in this table is the cell's slot: "ccb_stamp_item_3" at index 2 binds _items[2], which
// shows and stamps rewards[2]. With the names in another order, a claim would stamp the wrong
// cell.
const char* const kCellNames[LoginStampUI::kCellCount] = {
    "ccb_stamp_item_1",  "ccb_stamp_item_2",  "ccb_stamp_item_3",  "ccb_stamp_item_4",  "ccb_stamp_item_5",
    "ccb_stamp_item_6",  "ccb_stamp_item_7",  "ccb_stamp_item_8",  "ccb_stamp_item_9",  "ccb_stamp_item_10",
    "ccb_stamp_item_11", "ccb_stamp_item_12", "ccb_stamp_item_13", "ccb_stamp_item_14", "ccb_stamp_item_15"};

// The server's skin names a layout of the content folder, nothing more: no path, no other kind of file.
bool isLayoutName(const std::string& name) {
    // regex_match has to cover the whole name, so "skin_7.ccbi" passes and "ui/skin_7.ccbi" fails
    // on the slash. Static, so the pattern is compiled once.
    static const std::regex bare("[A-Za-z0-9_]+\\.ccbi");
    return std::regex_match(name, bare);
}

}  // namespace

// The name test comes before the file lookup, so the lookup is not given a path. An empty skin
// fails the test and takes the default: a login_cnt of 7 gives
// "daily_bonus_stamp_popup_7days.ccbi".
std::string LoginStampUI::layoutFileOf(const LoginStampEvent& event) {
    if (isLayoutName(event.skin_img) && engine::FileUtils::getInstance()->isFileExist(event.skin_img)) {
        return event.skin_img;
    }
    return "daily_bonus_stamp_popup_" + std::to_string(event.login_cnt) + "days.ccbi";
}

LoginStampUI* LoginStampUI::createByCCB() {
    LoginStampEvent* event = EventMgr::instance()->getValidLoginStampEvent();
    if (!event) return nullptr;
    const std::string file = layoutFileOf(*event);
    auto* board = LayoutScreen::readFile<LoginStampUI, LoginStampUILoader>(
        file.c_str(), {{"LoginStampItem", LoginStampItemLoader::loader()},
                       {"LoginStampItemIcon", LoginStampItemIconLoader::loader()}});
    if (!board) return nullptr;
    board->setTimelimit(event->reset_text);
    // Each cell and its effect layer are layouts of their own: each root holds its file's manager.
    for (LoginStampItem* cell : board->_items) {
        // A layout with fewer than 15 cells leaves null entries here.
        if (!cell) continue;
        cell->setAnimationManager(LayoutFile::animationManagerOf(cell));
        if (engine::Layer* effect = cell->getEffectLayer()) {
            cell->setEffectAnimationManager(LayoutFile::animationManagerOf(effect));
        }
    }
    return board;
}

// --- open and close ------------------------------------------------------------------------------------------

bool LoginStampUI::open() {
    if (TutorialMgr::instance()->isPlay()) return false;
    // Asked before the modal stack takes the board: a board refused here is never left on it.
    LoginStampEvent* event = EventMgr::instance()->getValidLoginStampEvent();
    if (!event || !UILayerModal::open()) return false;
    // An id rather than a pointer: receiveNext compares it with the event valid by then, and close
    // finds the event by it.
    _eventId = event->event_id;
    _step = READY;
    // Every slot is offered: for a 7-day event, slots 7 to 14 lie past the list and setInfo does
    // nothing for them.
    for (int slot = 0; slot < kCellCount; ++slot) {
        if (LoginStampItem* cell = getItem(slot)) cell->setInfo(event, slot);
    }
    runTimeline("open_stamp");
    return true;
}

bool LoginStampUI::close() {
    // Only a claim clears the flag: an event whose claimable day has no cell here would greet again forever.
    auto* event = dynamic_cast<LoginStampEvent*>(EventMgr::instance()->getEventById(_eventId));
    std::size_t place = 0;
    // Worked out before the base close, because it reads the board's cells; the lines after that
    // call use locals only. A refused close leaves the flag alone and does not ask the stage for
    // another board.
    const bool nothingToStamp = event && !findDayToStamp(*event, place);
    if (!UILayerModal::close()) return false;
    if (nothingToStamp) event->claimable = false;
    if (StageTown* stage = StageTown::instance()) stage->openLoginStampUI();
    return true;
}

// --- the claim ------------------------------------------------------------------------------------------------

LoginStampItem* LoginStampUI::getItem(int slot) const {
    return slot >= 0 && slot < kCellCount ? _items[static_cast<std::size_t>(slot)] : nullptr;
}

// The walk ends at the shorter of the rewards and the cells, and passes over a day without a cell.
// With day 1 received and day 2 reached but not received, it returns day 2's cell and sets place
// to 1. On null, place is only where the walk stopped and must not be used as an index.
LoginStampItem* LoginStampUI::findDayToStamp(const LoginStampEvent& event, std::size_t& place) const {
    for (place = 0; place < event.rewards.size() && place < _items.size(); ++place) {
        const LoginStampReward& day = event.rewards[place];
        if (_items[place] && !day.is_get && day.is_reward) return _items[place];
    }
    return nullptr;
}

void LoginStampUI::receiveNext() {
    // Leaves READY first, so that a further tap or press cannot send the claim again.
    _step = CLAIMED;
    LoginStampEvent* event = EventMgr::instance()->getValidLoginStampEvent();
    if (!event) {
        // No timer is set on this path; the next touch closes the board.
        _step = MAY_CLOSE;
        return;
    }
    if (event->event_id != _eventId) GameLog::failedCheck("event mismatch.", __FILE__, __func__, __LINE__, false);
    std::size_t place = 0;
    if (LoginStampItem* cell = findDayToStamp(*event, place)) {
        Comm::instance()->tbUserEventRewardCheckById(event->event_id);
        // Marked without waiting for the server's answer, so findDayToStamp no longer returns this
        // day when close asks.
        event->rewards[place].is_get = true;
        cell->complete();
        cell->showReward();
        event->claimable = false;
        MissionMgr::instance()->onUpdateMission(MissionInfo::ATTENDANCE_STAMP_COUNT, 1, 0, false);
    }
    // Set even when no day was found, so the board still goes away without a tap. It calls close
    // whatever the step is by then.
    scheduleOnce([this](float) { close(); }, kCloseDelaySeconds, "close");
}

void LoginStampUI::setTimelimit(const std::string& text) { CommonUtil::setString(_timelimit, text); }

// --- handlers ---------------------------------------------------------------------------------------------------

void LoginStampUI::onClose(engine::Ref*) {
    if (_step == READY) {
        receiveNext();
    } else if (_step == CLAIMED) {
        _step = MAY_CLOSE;
        close();
    }
}

// The first touch claims. The second only moves to MAY_CLOSE, and its end reaches onBg, which
// closes if no timeline is running. If one was, a third touch closes at once without that check.
// The local reference keeps the board alive until return, as close may drop the last other one.
bool LoginStampUI::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!UILayerModal::onTouchBegan(touch, event)) return false;
    engine::RefPtr<engine::Node> alive(this);
    if (_step == READY) {
        receiveNext();
    } else if (_step == CLAIMED) {
        _step = MAY_CLOSE;
    } else if (_step == MAY_CLOSE) {
        close();
    }
    return true;
}

void LoginStampUI::onBg() {
    engine::AnimationManager* player = getAnimationManager();
    if (!player) {
        GAME_FAILED_CHECK("Invalid AnimationManager");
        return;
    }
    // A running timeline holds the close back, so a tap in the middle of an animation does not cut
    // it off.
    if (_step == MAY_CLOSE && !player->getRunningSequenceName()) close();
}

// --- layout -------------------------------------------------------------------------------------------------------

bool LoginStampUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_timelimit", _timelimit)) return true;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kCellNames[i], _items[i])) return true;
    }
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler LoginStampUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(LoginStampUI::onClose)}});
}

void LoginStampUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_title, STR::getUIText("LOGIN_STAMP_BONUS"));
}
