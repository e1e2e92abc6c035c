// The town stage files its screens under the tags of UI/LayersAndTags.h, one kind of screen per tag.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "BlockGame/BlockGameLobbySelectToyUI.h"
#include "BlockGame/BlockGameLobbyTableItem.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/GameCycleLobby.h"
#include "Exchanger/BlockExchangerUI.h"
#include "Exchanger/ToyExchangerUI.h"
#include "CurrencyShop/CurrencyShopUI.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "Social/RepresentToySelectPopup.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "ToyFactory/ToyFactoryUpgradePopup.h"
#include "Tutorial/CustomShader/CustomShader_Blur.h"
#include "Tutorial/TutorialLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/ScreenLockCutton.h"
#include "engine/core/Layer.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"

namespace {

class StageTagsTest : public town_test::StageFixture {};

TEST_F(StageTagsTest, EveryScreenTheStageHostsStandsUnderItsOwnTag) {
    StageTown* stage = StageTown::create();
    scene()->addChild(stage);
    stage->initMap();
    town_test::addHudLayouts();
    stage->initUI();
    stage->createTutorialLayer();
    engine::Layer* background = engine::Layer::create();
    scene()->addChild(background);
    stage->createBlurShader(background, ZLayer::kPopup);
    stage->openCurrencyShopUI(CURRENCY_GEM);
    stage->openToyFactoryUpgradePopup(nullptr, false);
    stage->openGameCycleLobby();
    stage->openBlockGameLobbyUI();
    stage->openBlockExchangerUI(0);
    BlockGameLobbyTableItem::create()->onClick(nullptr);
    dynamic_cast<GameCycleLobby*>(stage->getChildByTag(StageTag::kGameCycleLobby))->onBtn3(nullptr);
    stage->openRepresentToySelectPopup(ZLayer::kInfoPopup, nullptr);

    const std::map<int, std::type_index> expected = {
        {StageTag::kTutorial, typeid(TutorialLayer)},
        {StageTag::kBlur, typeid(CustomShader_Blur)},
        {StageTag::kCurrencyShop, typeid(CurrencyShopUI)},
        {StageTag::kScreenLock, typeid(ScreenLockCutton)},
        {StageTag::kMapLayer, typeid(TownMapLayer)},
        {StageTag::kHud, typeid(StageTownHud)},
        {StageTag::kMoneyHud, typeid(StageTownMoneyHud)},
        {StageTag::kToyFactoryUpgrade, typeid(ToyFactoryUpgradePopup)},
        {StageTag::kBlockGameLobby, typeid(BlockGameLobbyUI)},
        {StageTag::kBlockGameLobbySelectToy, typeid(BlockGameLobbySelectToyUI)},
        {StageTag::kGameCycleLobby, typeid(GameCycleLobby)},
        {StageTag::kBlockExchanger, typeid(BlockExchangerUI)},
        {StageTag::kToyExchanger, typeid(ToyExchangerUI)},
        {StageTag::kRepresentToySelect, typeid(RepresentToySelectPopup)},
    };
    std::set<int> tables;
    for (const StageTag::Row& row : StageTag::kAll) tables.insert(row.tag);

    std::map<int, std::type_index> found;
    for (engine::Node* child : stage->getChildren()) {
        if (child->getTag() == engine::Node::INVALID_TAG) continue;
        SCOPED_TRACE(child->getTag());
        EXPECT_EQ(tables.count(child->getTag()), 1u) << "a tag the table does not give";
        const auto [known, fresh] = found.emplace(child->getTag(), typeid(*child));
        EXPECT_EQ(known->second, std::type_index(typeid(*child))) << "two kinds of screen under one tag";
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
