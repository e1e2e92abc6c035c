/*
 * Adds a message box to the town stage at the message layer, opens it and returns it, or null when
 * stage or box is lacking.
 */
#include "CurrencyShop/CurrencyShopMessage.h"

#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"

MsgBox* CurrencyShopMessage::open(const std::string& text, MsgBox::TYPE type, const std::string& caution) {
    StageTown* stage = StageTown::instance();
    if (!stage) return nullptr;
    MsgBox* box = MsgBox::createWithFormat(text, type, "", "", "", false, caution);
    if (!box) return nullptr;
    stage->addScreen(box, ZLayer::kMessage);
    box->open();
    return box;
}
