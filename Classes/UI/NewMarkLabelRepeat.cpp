/*
 * Turns a count into short badge text and writes it to the bound label.
 */
#include "UI/NewMarkLabelRepeat.h"

#include <algorithm>

#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"

namespace {

constexpr int kLargestShownCount = 99;

}  // namespace

// The cap comes before the formatting: 250 is cut to 99, then gets its "+", while 99 stays "99".
// Zero and negative counts pass the cap unchanged.
std::string NewMarkLabelRepeat::countText(int count) {
    std::string text = make_string::formatNumber(std::min(count, kLargestShownCount));
    if (count > kLargestShownCount) text += "+";
    return text;
}

void NewMarkLabelRepeat::setCount(const std::string& text) { CommonUtil::setString(_lblCount, text); }

void NewMarkLabelRepeat::setCount(int count) { setCount(countText(count)); }

bool NewMarkLabelRepeat::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_count", _lblCount)) return true;
    return false;
}
