/*
 * Shows a hint for one event: either the colours that lead to the event toy or the two toys to
 * cross for it, with the event toy's own card as the result. refresh picks the form from the
 * event's dynamic type, and both forms fill their cards through setToyCardInfo and lay out colour
 * marks through placeRow. The info text takes its toy from the held event, so that must be in
 * place before refresh. The lab button opens the crossing screen and closes the event popup.
 */
#include "ToyLab/ToyLabCrossEventHintPopup.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/Sprite.h"

namespace {

engine::Sprite* sprite(engine::Node* root, const std::string& name) {
    return CommonUtil::getChildByName<engine::Sprite>(root, name);
}

// The crossing screen open on the stage.
bool crossingScreenOpen() {
    // A screen that is still a child of the stage but closed counts as not open; a missing stage
    // does too.
    StageTown* stage = StageTown::instance();
    auto* screen = stage ? dynamic_cast<UILayer*>(stage->getChildByTag(StageTag::kToyLabCross)) : nullptr;
    return screen && screen->isOpen();
}

// Places the entries on the marks, closing up around -1 entries; a row without marks is not laid out.
void placeRow(const std::vector<engine::Sprite*>& marks, const std::vector<COLOR_TYPE>& entries, float gap,
              void (*show)(engine::Sprite*, COLOR_TYPE)) {
    NodeSortInfo row(NodeSortDir::Right);
    std::size_t mark = 0;
    for (COLOR_TYPE colour : entries) {
        // A skipped entry uses up no mark: red, COLOR_ALL, blue lands on marks 0 and 1. Entries
        // beyond the last mark are dropped.
        if (colour == COLOR_ALL || mark >= marks.size()) continue;
        engine::Sprite* shown = marks[mark++];
        // A mark the layout lacks still takes its colour with it, so that colour is not shown.
        if (!shown) continue;
        show(shown, colour);
        row.addNodeWithGap(shown, gap);
    }
    if (!row.getEntries().empty()) NodeSortUtil::nodeSortToCenterWithGap(0.f, row);
}

}  // namespace

bool ToyLabCrossEventHintPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                          engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_popup", _panel)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void ToyLabCrossEventHintPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Remembers the layout's own height, the fixed base from which setToyCardInfo later lowers the
    // panel.
    if (_panel) _panelY = _panel->getPositionY();
}

engine::SEL_MenuHandler ToyLabCrossEventHintPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(ToyLabCrossEventHintPopup::onClose)},
                                   {"onToyLab", menu_selector(ToyLabCrossEventHintPopup::onToyLab)}});
}

std::string ToyLabCrossEventHintPopup::getToyGradeBGFromType(int grade) {
    switch (grade) {
        case 0: return "toy_lab_card_profile_grade_d.png";
        case 1: return "toy_lab_card_profile_grade_c.png";
        case 2: return "toy_lab_card_profile_grade_b.png";
        case 3: return "toy_lab_card_profile_grade_a.png";
        case 4: return "toy_lab_card_profile_grade_s.png";
        default: GAME_FAILED_CHECK("Unknown type."); return "";
    }
}

// --- filling -------------------------------------------------------------------------------------------------

void ToyLabCrossEventHintPopup::refresh() {
    // With no event held both casts give null, so the popup closes instead of showing an empty
    // hint.
    if (auto* colour = dynamic_cast<const ColorEvent*>(_event.get())) {
        refreshColorHint(*colour);
    } else if (auto* toys = dynamic_cast<const ToyEvent*>(_event.get())) {
        refreshToyHint(*toys);
    } else {
        close();
    }
}

void ToyLabCrossEventHintPopup::refreshColorHint(const ColorEvent& event) {
    runTimeline("hint_attribute");
    setHintColor(event.colors);
    setToyCardInfo(event.eventToyId, "result");
    setInfoText("LUCKY_CROSS_HINT_POPUP_TEXT_02");
}

void ToyLabCrossEventHintPopup::refreshToyHint(const ToyEvent& event) {
    runTimeline("hint_toy");
    setToyCardInfo(event.toyId1, "1");
    setToyCardInfo(event.toyId2, "2");
    setToyCardInfo(event.eventToyId, "result");
    setInfoText("LUCKY_CROSS_HINT_POPUP_TEXT_01");
}

void ToyLabCrossEventHintPopup::setHintColor(const std::vector<COLOR_TYPE>& colours) {
    std::vector<engine::Sprite*> marks;
    for (int i = 1; i <= kMarkCount; ++i) {
        // Hidden before placing, so marks left over from a longer list do not stay on screen;
        // placeRow shows again the ones it uses.
        engine::Sprite* mark = sprite(this, make_string::format("sp_hint_color_%d", i));
        CommonUtil::setVisible(mark, false);
        marks.push_back(mark);
    }
    // Counts COLOR_ALL entries too, so the row split follows the list's length, not the colours
    // shown: red, COLOR_ALL, blue, green is still split in two, with red alone and centred in the
    // top row.
    const std::size_t n = colours.size();
    const std::vector<engine::Sprite*> top(marks.begin(), marks.begin() + 3);
    const std::vector<engine::Sprite*> bottom(marks.begin() + 3, marks.end());
    if (n <= 3) {
        if (engine::Node* holder = CommonUtil::findNodeByNameRecursive(this, "node_hint_color_top"))
            holder->setPosition(engine::Vec2(0.f, 0.f));
        // One row needs half the height of the two-row background, for instance 40 instead of 80;
        // the width stays. An empty list also comes here and leaves every mark hidden.
        if (engine::Sprite* background = sprite(this, "sp_hint_color_bg")) {
            const engine::Size size = background->getContentSize();
            background->setContentSize(engine::Size(size.width, size.height / 2.f));
        }
        placeRow(top, colours, kHintGap, &setColorAttribute);
    } else if (n == 4) {
        // Four entries are split two and two rather than three and one. The bottom row starts at
        // mark 3, so mark 2 stays hidden.
        placeRow({marks[0], marks[1]}, {colours.begin(), colours.begin() + 2}, kHintGap, &setColorAttribute);
        placeRow({marks[3], marks[4]}, {colours.begin() + 2, colours.end()}, kHintGap, &setColorAttribute);
    } else {
        placeRow(top, {colours.begin(), colours.begin() + 3}, kHintGap, &setColorAttribute);
        // Five entries give three above and two below; from the seventh on they are cut off, as
        // the two rows take six at most.
        placeRow(bottom, {colours.begin() + 3, colours.begin() + static_cast<long>(std::min<std::size_t>(n, 6))},
                 kHintGap, &setColorAttribute);
    }
}

void ToyLabCrossEventHintPopup::setToyCardInfo(int toyId, const std::string& suffix) {
    const TbToy* toy = DataMgr::instance()->getTbToy(toyId);
    // An unknown toy leaves the card as it was, and the panel is not moved either.
    if (!toy) return;
    CommonUtil::setTexture(sprite(this, "sp_profile_" + suffix),
                           IconUtil::getToyProfileFromResourceCode(toy->getResourceCode(), -1));
    CommonUtil::setStringByName(this, "lbl_name_" + suffix, toy->getName());
    CommonUtil::setTexture(sprite(this, "sp_grade_" + suffix), IconUtil::getToyGradeIconFromType(toy->getGrade(), true));
    CommonUtil::setTexture(sprite(this, "sp_profile_bg_" + suffix), getToyGradeBGFromType(toy->getGrade()));
    std::vector<engine::Sprite*> marks;
    for (int i = 1; i <= 3; ++i) {
        // The suffix names the card: the second mark is "sp_color2_result" on the result card and
        // "sp_color2_1" on the first toy's.
        engine::Sprite* mark = sprite(this, make_string::format("sp_color%d_", i) + suffix);
        CommonUtil::setVisible(mark, false);
        marks.push_back(mark);
    }
    placeRow(marks, toy->getColors(), kCardColorGap, &setColorAttribute);
    // Over the open crossing screen the way to the lab is hidden and the panel sits lower. The
    // drop is taken from the saved height, not the current one, because a toy hint comes through
    // here three times and would otherwise sink by three drops.
    if (crossingScreenOpen()) {
        CommonUtil::setVisibleByName(this, "node_toylab_move", false);
        if (_panel) _panel->setPositionY(_panelY - kOverCrossDrop);
    }
}

void ToyLabCrossEventHintPopup::setInfoText(const char* key) {
    // Reads the held event, not a parameter, and leaves the label untouched when the event or its
    // toy row is missing.
    const TbToy* toy = _event ? DataMgr::instance()->getTbToy(_event->eventToyId) : nullptr;
    if (!toy) return;
    // The language tables' text: a format that does not take one name stays as it is.
    CommonUtil::setStringByName(this, "lbl_info", make_string::format(STR::getUIText(key), toy->getName()));
}

void ToyLabCrossEventHintPopup::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour) {
    if (!sprite) return;
    // COLOR_ALL stands for no single colour here, so the sprite is hidden rather than given a
    // picture.
    if (colour == COLOR_ALL) {
        sprite->setVisible(false);
        return;
    }
    sprite->setVisible(true);
    CommonUtil::setTexture(sprite, IconUtil::getColorAttributeFromType(colour, false, false));
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyLabCrossEventHintPopup::onClose(engine::Ref*) { close(); }

void ToyLabCrossEventHintPopup::onToyLab(engine::Ref*) {
    // Closing the event popup closes this one while its button still runs.
    const engine::RefPtr<ToyLabCrossEventHintPopup> keepAlive(this);
    // False asks for no repeat. Without a lab nothing opens, yet the event popup below is still
    // closed.
    if (ToyLab* lab = ToyLabMgr::instance()->getToyLab()) lab->showCrossUI(false);
    StageTown* stage = StageTown::instance();
    auto* events = stage ? dynamic_cast<ToyLabCrossEventPopup*>(stage->getChildByTag(StageTag::kToyLabCrossEvent)) : nullptr;
    // Closed only after the lab has been asked for its screen, and only if open.
    if (events && events->isOpen()) events->close();
}
