/*
 * Turns a tutorial step's target word into a point for the guide arrow and into the action that a
 * tap on it performs. The table kTargets pairs each word with a place function and an action;
 * findPoint and act look the step up there and call one half each. The helpers find screens, edit
 * bars and map objects afresh on every call, so a closed screen shows up as null instead of a
 * stale pointer. The state kept between calls is g_spent: act sets it once a step has advanced,
 * and findPoint clears it when it places an arrow.
 */
#include "Tutorial/TutorialArrowTarget.h"

#include <functional>
#include <optional>
#include <string>

#include "Adjust/TDManager.h"
#include "Building/Building.h"
#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Data/DataMgr.h"
#include "Hud/StageTownHud.h"
#include "Shop/ShopUI.h"
#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseEditUI.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyFactory/ToyFactoryToyPopup.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "ToyLab/ToyLabEditUI.h"
#include "Tutorial/TutorialEventProgress.h"
#include "UI/LayersAndTags.h"
#include "Util/GameReset.h"

namespace {

using engine::Vec2;
using Place = std::optional<Vec2>;  // what the arrow adds to the step's point; none: the target is missing

StageTown* town() { return StageTown::instance(); }

TownMapLayer* map() {
    StageTown* stage = town();
    return stage ? stage->getTownMapLayer() : nullptr;
}

// The cast makes a node of another class under the same tag count as missing, just like no node at
// all. Only direct children of the stage are searched.
template <class Screen>
Screen* taggedScreen(int tag) {
    StageTown* stage = town();
    return stage ? dynamic_cast<Screen*>(stage->getChildByTag(tag)) : nullptr;
}

// Looks an object up by its client action id, which is a different key from the object id used by
// byObjectId. An object of another class than Kind gives null.
template <class Kind>
Kind* byClientId(int64_t clientActionId) {
    TownMapLayer* layer = map();
    return layer ? dynamic_cast<Kind*>(layer->getMapObject(clientActionId)) : nullptr;
}

template <class Kind>
Kind* byObjectId(int64_t objectId) {
    TownMapLayer* layer = map();
    return layer ? dynamic_cast<Kind*>(layer->getMapObjectByObjectId(static_cast<int>(objectId))) : nullptr;
}

// The step has one target_id, and byObject decides which key it is: with target_id 7, false looks
// for client action id 7 and true for object id 7. The place and the action of one table row must
// pass the same value, or the arrow would stand on one showcase and the tap act on another.
template <class Kind>
Kind* showcaseOf(const sTutorialEventProgress& step, bool byObject) {
    return byObject ? byObjectId<Kind>(step.target_id) : byClientId<Kind>(step.target_id);
}

// A node's position is relative to its parent, so the parent does the conversion. A node that is
// not attached has no place in the world and counts as missing.
Place worldPlace(const engine::Node* node) {
    if (!node || !node->getParent()) return std::nullopt;
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// Calls position only when the screen exists, so the lambdas passed in can take a reference and
// need no null check of their own.
template <class Screen, class Position>
Place screenPlace(Screen* screen, Position position) {
    if (!screen) return std::nullopt;
    return position(*screen);
}

ShopUI* shop() { return town() ? town()->getShopUI() : nullptr; }

// An edit bar points at nothing while it is hidden.
template <class Bar>
Bar* shown(Bar* bar) {
    return bar && bar->isVisible() ? bar : nullptr;
}
ShowcaseEditUI* showcaseBar() { return town() ? shown(town()->getShowcaseEditUI()) : nullptr; }
CandyFactoryEditUI* candyBar() { return town() ? shown(town()->getCandyFactoryEditUI()) : nullptr; }
ToyLabEditUI* labBar() { return town() ? shown(town()->getToyLabEditUI()) : nullptr; }
// The bars whose OK and gem buttons the stage knows.
StageTown* townWithABar() { return showcaseBar() || candyBar() ? town() : nullptr; }

// --- places ------------------------------------------------------------------------------------------------------

Place noPlace(const sTutorialEventProgress&) { return Vec2(0.f, 0.f); }

// Index 0 is also what openToyBall opens and gemCompleteToyBall completes, so the arrow stands on
// the balloon that the tap acts on.
Place openBalloon(const sTutorialEventProgress& step) {
    return screenPlace(byClientId<ToyFactory>(step.target_id), [](ToyFactory& f) { return f.getOpenBalloonPos(0); });
}

Place placeButton(const sTutorialEventProgress&) {
    return screenPlace(taggedScreen<ToyFactoryToyPopup>(StageTag::kToyFactoryToy),
                       [](ToyFactoryToyPopup& p) { return p.getPlaceBtnPos(); });
}

Place showcase(const sTutorialEventProgress& step, bool byObject) {
    return worldPlace(showcaseOf<Showcase>(step, byObject));
}

// Points at the toy picture that belongs to the showcase, where showcase() above points at the
// position of the showcase itself.
Place toyPicture(const sTutorialEventProgress& step, bool byObject) {
    return screenPlace(showcaseOf<Showcase>(step, byObject), [](Showcase& s) { return s.getToyPicturePos(); });
}

Place candyButton(const sTutorialEventProgress&) {
    return screenPlace(taggedScreen<ToyBuildingToyPopup>(StageTag::kToyBuildingToy),
                       [](ToyBuildingToyPopup& p) { return p.getAddCandyBtnPos(); });
}

Place shopButton(const sTutorialEventProgress&) {
    return screenPlace(town() ? town()->getHud() : nullptr, [](StageTownHud& h) { return h.getShopBtnPos(); });
}

Place showcaseTab(const sTutorialEventProgress&) {
    return screenPlace(shop(), [](ShopUI& s) { return s.getShowcaseBtnPos(); });
}

Place facilityTab(const sTutorialEventProgress&) {
    return screenPlace(shop(), [](ShopUI& s) { return s.getFacilityBtnPos(); });
}

// The tab is a parameter because BUY_OBJECT reads it from the step's custom_flag while BUY_TOYBALL
// passes a fixed one. In both cases target_id picks the item within the tab.
Place buyButtonIn(const sTutorialEventProgress& step, int tab) {
    return screenPlace(shop(), [&](ShopUI& s) {
        return s.getTableItemBuyBtnPos(static_cast<ShopUI::SHOP_TYPE>(tab), static_cast<int>(step.target_id));
    });
}

// The stage gives the button's position, but it is asked only while the showcase or candy factory
// bar is visible. A visible lab bar alone yields no place.
Place editOkButton(const sTutorialEventProgress&) {
    return screenPlace(townWithABar(), [](StageTown& s) { return s.getOkBtnPosAtMapObjectEditUI(); });
}

Place editGemButton(const sTutorialEventProgress&) {
    return screenPlace(townWithABar(), [](StageTown& s) { return s.getGemBtnPosAtMapObjectEditUI(); });
}

// Any MapObject can carry the arrow, while touchMapObject acts on a Building only.
Place mapObject(const sTutorialEventProgress& step) { return worldPlace(byObjectId<MapObject>(step.target_id)); }

Place showcaseToyBall(const sTutorialEventProgress&) {
    return screenPlace(showcaseBar(), [](ShowcaseEditUI& e) { return e.getToyBallBtnPos(); });
}

Place candyFactoryCandy(const sTutorialEventProgress&) {
    return screenPlace(candyBar(), [](CandyFactoryEditUI& e) { return e.getCandyBtnPos(); });
}

Place candyBuyButton(const sTutorialEventProgress& step) {
    return screenPlace(town() ? town()->getCandyFactoryUI() : nullptr,
                       [&](CandyFactoryUI& c) { return c.getTableItemBuyBtnPos(static_cast<int>(step.target_id)); });
}

// The factory supplies the icon's position itself, so worldPlace is not used and its test for a
// parent is repeated here.
Place candyComplete(const sTutorialEventProgress& step) {
    CandyFactory* factory = byObjectId<CandyFactory>(step.target_id);
    if (!factory || !factory->getParent()) return std::nullopt;
    return factory->getCompleteIconPos();
}

Place labCrossButton(const sTutorialEventProgress&) {
    return screenPlace(labBar(), [](ToyLabEditUI& e) { return e.getCrossBtnPos(); });
}

ToyLabCrossUI* crossScreen() { return taggedScreen<ToyLabCrossUI>(StageTag::kToyLabCross); }

// custom_valn and custom_flag select the cell, with any non-zero flag meaning true. selectCrossToy
// passes the same pair, which keeps the arrow and the tap on one cell.
Place crossCell(const sTutorialEventProgress& step) {
    return screenPlace(crossScreen(), [&](ToyLabCrossUI& c) { return c.getTableItemPos(step.custom_valn, step.custom_flag != 0); });
}

Place crossRun(const sTutorialEventProgress&) {
    return screenPlace(crossScreen(), [](ToyLabCrossUI& c) { return c.getCrossBtnPos(); });
}

// --- actions: true advances --------------------------------------------------------------------------------------

bool nothing(const sTutorialEventProgress&) { return true; }

// Returning false for an empty factory keeps the step waiting, so the player can tap again once
// there is a toy to open.
bool openToyBall(const sTutorialEventProgress& step) {
    ToyFactory* factory = byClientId<ToyFactory>(step.target_id);
    if (!factory || factory->isEmpty()) return false;
    factory->openToy(0);
    return true;
}

bool placeToy(const sTutorialEventProgress&) {
    if (auto* popup = taggedScreen<ToyFactoryToyPopup>(StageTag::kToyFactoryToy)) popup->doOk();
    return true;
}

// The step names two objects: custom_valn is the client action id of the toy factory, target_id
// the showcase. For SHOWCASE_POLL_OBJECTID with custom_valn 12 and target_id 5, the toy goes from
// the factory with client action id 12 to the showcase with object id 5. Both are looked up before
// anything changes, so a missing one leaves the toy where it is.
bool pollIntoShowcase(const sTutorialEventProgress& step, bool byObject) {
    ToyFactory* factory = byClientId<ToyFactory>(step.custom_valn);
    Showcase* target = showcaseOf<Showcase>(step, byObject);
    if (!factory || !target) return false;
    factory->gatherToy(0, target);
    // The town needs no null check here, because the factory above could only be found through the
    // town's map.
    town()->hideGuideArrows();
    return true;
}

bool pickToyPicture(const sTutorialEventProgress& step, bool byObject) {
    Showcase* target = showcaseOf<Showcase>(step, byObject);
    if (!target) return false;
    target->doToyPicture(0);
    target->hideToyPicture();
    return true;
}

bool feedCandy(const sTutorialEventProgress&) {
    if (auto* popup = taggedScreen<ToyBuildingToyPopup>(StageTag::kToyBuildingToy)) popup->doAddCandy();
    return true;
}

// The opening is tracked under "Tutorial" even when there is no stage to open the shop on.
bool openShop(const sTutorialEventProgress&) {
    TDManager::instance()->trackOpenShop("Tutorial");
    if (StageTown* stage = town()) stage->openShopUI(0, COLOR_ALL);
    return true;
}

bool selectShopTab(int tab) {
    if (ShopUI* screen = shop()) screen->selectTab(tab);
    return true;
}

bool buyObject(const sTutorialEventProgress& step) {
    ShopUI* screen = shop();
    if (!screen) return true;
    const int objectId = static_cast<int>(step.target_id);
    // The two coordinates come from fields of different types: custom_valf is x and custom_valn is
    // y. With custom_valf 12.0, custom_valn 8 and custom_vals "TILE", the object goes to tile
    // position (12, 8); with any other custom_vals the same pair goes to placeObject instead.
    const Vec2 at(step.custom_valf, static_cast<float>(step.custom_valn));
    if (step.custom_vals == "TILE") {
        screen->placeObjectByTilePos(objectId, at);
    } else {
        screen->placeObject(objectId, at);
    }
    return true;
}

bool setMapObject(const sTutorialEventProgress&) {
    if (StageTown* stage = town()) stage->closeMapObjectEditUIMapTouch(true);
    return true;
}

bool touchMapObject(const sTutorialEventProgress& step) {
    if (auto* building = byObjectId<Building>(step.target_id)) building->onTouched(nullptr);
    return true;
}

bool gemCompleteObject(const sTutorialEventProgress&) {
    if (StageTown* stage = town()) stage->costBuildingMapObjectEditUI();
    return true;
}

bool showcaseToyBallButton(const sTutorialEventProgress&) {
    if (ShowcaseEditUI* bar = showcaseBar()) bar->doToyBall();
    return true;
}

// The purchase takes the item's table row, not its id, so an id without a row skips the purchase
// and the step still advances.
bool buyToyBall(const sTutorialEventProgress& step) {
    const TbItem* item = DataMgr::instance()->getTbItem(static_cast<int>(step.target_id));
    if (ShopUI* screen = shop(); screen && item) screen->doToyballPurchase(item, 0);
    return true;
}

bool gemCompleteToyBall(const sTutorialEventProgress& step) {
    if (ToyFactory* factory = byClientId<ToyFactory>(step.target_id)) factory->doToyComplete(0);
    return true;
}

bool candyProductButton(const sTutorialEventProgress&) {
    if (CandyFactoryEditUI* bar = candyBar()) bar->doBtnProduct();
    return true;
}

// The match is exact and case-sensitive: "GEM" gives CURRENCY_GEM, while "gem" or an empty name
// gives CURRENCY_NONE.
CURRENCY_TYPE currencyNamed(const std::string& name) {
    if (name == "COIN") return CURRENCY_COIN;
    if (name == "GEM") return CURRENCY_GEM;
    return CURRENCY_NONE;
}

bool buyCandy(const sTutorialEventProgress& step) {
    CandyFactoryUI* screen = town() ? town()->getCandyFactoryUI() : nullptr;
    // checkInstance is asked before instance is used, so without a factory data manager the
    // purchase is skipped and the step advances.
    if (!screen || !CandyFactoryDataManager::checkInstance()) return true;
    const CandyFactoryDataManager* factories = CandyFactoryDataManager::instance();
    // The product is looked up for the manager's current factory, so target_id is a product id
    // here and not the id of a map object.
    const auto* info = factories->getProductInfo(factories->getCurClientActionID(), static_cast<int>(step.target_id));
    if (info) screen->doCandyPurchased(info, currencyNamed(info->price.name));
    return true;
}

bool getCandy(const sTutorialEventProgress& step) {
    if (CandyFactory* factory = byObjectId<CandyFactory>(step.target_id)) factory->receiveCandy();
    return true;
}

bool labCross(const sTutorialEventProgress&) {
    if (ToyLabEditUI* bar = labBar()) bar->doCross();
    return true;
}

// Both the screen and the toy must exist before selectToy is called; if either is missing, the
// selection is skipped and the step advances.
bool selectCrossToy(const sTutorialEventProgress& step) {
    ToyLabCrossUI* screen = crossScreen();
    Toy* toy = ToyMgr::instance()->getToyFromId(static_cast<int>(step.target_id));
    if (screen && toy) screen->selectToy(toy, step.custom_valn, step.custom_flag != 0);
    return true;
}

bool runCross(const sTutorialEventProgress&) {
    if (ToyLabCrossUI* screen = crossScreen()) screen->doCross();
    return true;
}

// One row of the table. An empty result from place means no arrow can stand; false from act means
// the step has to wait.
struct Target {
    const char* word;
    std::function<Place(const sTutorialEventProgress&)> place;
    std::function<bool(const sTutorialEventProgress&)> act;
};

// A new target word needs one row here and no change to findPoint or act. The first matching row
// wins, so a word should appear once. The lambdas fix the extra argument of functions that serve
// two words, such as the showcase rows with and without _OBJECTID.
const Target kTargets[] = {
    {"ITEM", noPlace, nothing},
    {"HINT_ITEM", noPlace, nothing},
    {"OPEN_TOYBALL", openBalloon, openToyBall},
    {"TOY_POLL", placeButton, placeToy},
    {"SHOWCASE_POLL", [](auto& s) { return showcase(s, false); }, [](auto& s) { return pollIntoShowcase(s, false); }},
    {"SHOWCASE_POLL_OBJECTID", [](auto& s) { return showcase(s, true); }, [](auto& s) { return pollIntoShowcase(s, true); }},
    {"SHOWCASE_SHOWTOYPIC_SEL", [](auto& s) { return toyPicture(s, false); }, [](auto& s) { return pickToyPicture(s, false); }},
    {"SHOWCASE_SHOWTOYPIC_SEL_OBJECTID", [](auto& s) { return toyPicture(s, true); },
     [](auto& s) { return pickToyPicture(s, true); }},
    {"CLICK_TOYPOPUP_CANDY", candyButton, feedCandy},
    {"OPEN_SHOP", shopButton, openShop},
    {"SELECT_TAB_SHOWCASE", showcaseTab, [](auto&) { return selectShopTab(ShopUI::SHOWCASE); }},
    {"SELECT_TAB_FACILITY", facilityTab, [](auto&) { return selectShopTab(ShopUI::FACILITY); }},
    {"BUY_OBJECT", [](auto& s) { return buyButtonIn(s, s.custom_flag); }, buyObject},
    {"SET_MAPOBJECT", editOkButton, setMapObject},
    {"TOUCH_MAPOBJECT", mapObject, touchMapObject},
    {"GEM_COMPLETE_OBJECT", editGemButton, gemCompleteObject},
    {"CLICK_SHOWCASE_TOYBALL", showcaseToyBall, showcaseToyBallButton},
    {"BUY_TOYBALL", [](auto& s) { return buyButtonIn(s, ShopUI::TOY_BALL); }, buyToyBall},
    {"GEM_COMPLETE_TOYBALL", openBalloon, gemCompleteToyBall},
    {"CLICK_CANDYFACTORY_CANDY", candyFactoryCandy, candyProductButton},
    {"BUY_CANDY", candyBuyButton, buyCandy},
    {"GET_CANDY", candyComplete, getCandy},
    {"CLICK_TOYLAB_CROSS", labCrossButton, labCross},
    {"TOYLAB_CROSS_SEL", crossCell, selectCrossToy},
    {"RUN_TOYLAB_CROSS", crossRun, runCross},
};

// Null means the word is not in the table. That is no failure for the callers: findPoint uses the
// step's own point, and act advances without doing anything.
const Target* targetOf(const sTutorialEventProgress& step) {
    for (const Target& target : kTargets)
        if (step.target_type == target.word) return &target;
    return nullptr;
}

// The step whose arrow has acted and advanced: only compared, never read. A new arrow forgets it.
const sTutorialEventProgress* g_spent = nullptr;

void forgetSpent() { g_spent = nullptr; }

// The reset hook clears the pointer with the rest of the game's state. Otherwise a step created
// later at the same address would be taken for the spent one.
void spend(const sTutorialEventProgress* step) {
    GameReset::atReset(&forgetSpent);
    g_spent = step;
}

}  // namespace

// The map is required even for words that need no map object, such as ITEM.
bool TutorialArrowTarget::findPoint(const sTutorialEventProgress& step, engine::Vec2& point) {
    if (!map()) return false;
    const Target* target = targetOf(step);
    // An unknown word gives a zero offset, which differs from the empty place of a missing target.
    // With pos_x 30, pos_y -10 and a target at (400, 300), the arrow goes to (430, 290); with an
    // unknown word it goes to (30, -10).
    const Place place = target ? target->place(step) : Place(Vec2(0.f, 0.f));
    if (!place) return false;
    point = Vec2(step.pos_x + place->x, step.pos_y + place->y);
    // Reached only when an arrow can be placed. A failed call leaves the spent step as it is, so
    // act keeps refusing it.
    forgetSpent();
    return true;
}

bool TutorialArrowTarget::act(const sTutorialEventProgress& step) {
    // Taps that reach the tutorial after the action was done (before the arrow goes) do it no second time.
    if (&step == g_spent) return false;
    const Target* target = targetOf(step);
    if (target && !target->act(step)) return false;
    // Marked only after the action went through, so a tap that was refused can be repeated with
    // the same arrow.
    spend(&step);
    return true;
}
