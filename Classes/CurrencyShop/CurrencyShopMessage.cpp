#include "CurrencyShop/CurrencyShopMessage.h"

#include "Town/StageTown.h"
#include "engine/actions/ActionInstant.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"

void CurrencyShopMessage::open(const std::string& text) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    MsgBox* box = MsgBox::createWithFormat(text, MsgBox::TYPE_OK);
    if (!box) return;
    stage->addScreen(box, ZLayer::kShopMessage);
    box->open();
}
