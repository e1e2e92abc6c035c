/*
 * Drives a town stage through its loading screens, pop-ups, fly-ins and start-up chain, and checks
 * the state left after each step. A stage subclass answers the chain's questions from public
 * fields and counts how often they are asked. A test sets the fields, enters the chain at one
 * step, moves the engine on by frames or seconds and reads the counters. The chain goes from
 * static data to the resource list, download, extraction and the extracted step: an unfinished
 * check is asked again after a pause, a finished one hands over on the next frame. Tests that loop
 * take their stage out at the end of the round, so that the next round starts without it.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include <cstddef>

#include "Comm/Comm.h"
#include "Comm/PacketLoadingLayer.h"
#include "CurrencyShop/CurrencyShopUI.h"
#include "Data/DataMgr.h"
#include "Ddr/DdrMgr.h"
#include "Ddr/DownloadPopup.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Hud/IconGetEffect.h"
#include "Hud/OutputIcon.h"
#include "Loading/LoadingLayer.h"
#include "Toy/ToyMgr.h"
#include "Town/StageTown.h"
#include "Town/TiledMap.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "UI/ScreenLockCutton.h"
#include "Util/SimpleTimer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/LayerColor.h"
#include "Tutorial/CustomShader/CustomShader_Blur.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTilesetInfo.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/NodeReads.h"

namespace {

// The town stage with the managers it polls stood in for, so that each chain state can be reached.
class ChainStage : public StageTown {
public:
    ENGINE_CREATE_FUNC(ChainStage)

    bool staticDataReady = true;
    // A false answer here leads to another poll while `retry` is true; with `retry` false the
    // chain stops at that check.
    bool listReady = true;
    bool retry = true;
    // In bytes; zero lets the chain go on to the download by itself, one or more opens the prompt.
    int64_t downloadSize = 0;
    bool downloaded = true;
    int extractionsPending = 0;  // checks that still find the extraction running
    DdrStatus status;

    // The counters include the check made at once on entering a step, so a value of 2 means one
    // immediate check and one poll after the pause.
    int staticDataChecks = 0;
    int listChecks = 0;
    int downloadChecks = 0;
    int extractionChecks = 0;
    int extractedCalls = 0;
    int extractedCompleted = 0;

    bool onDdrExtracted() override {
        ++extractedCalls;
        // The town part needs a map file and the server: only the contract's step is watched here.
        const bool done = StageInterface::onDdrExtracted();
        // Calls and completions are counted apart because a new account reaches this step and is
        // turned back until its download screen has been up long enough or is skipped.
        if (done) ++extractedCompleted;
        return done;
    }

protected:
    bool isStaticDataReady() override {
        ++staticDataChecks;
        return staticDataReady;
    }
    bool initializeDdrList() override {
        ++listChecks;
        return listReady;
    }
    bool canRetryDdr() override { return retry; }
    int64_t getTotalDownloadSize() override { return downloadSize; }
    bool downloadDdrs() override {
        ++downloadChecks;
        return downloaded;
    }
    // Counts the pending checks down before it reports success: with extractionsPending at 1 the
    // first call returns false and leaves 0, and the second returns true.
    bool extractDdrs() override {
        ++extractionChecks;
        if (extractionsPending == 0) return true;
        --extractionsPending;
        return false;
    }
    DdrStatus getDdrStatus() override { return status; }
};

class StageInterfaceTest : public town_test::StageFixture {
protected:
    // The scene holds the stage as its child, so the returned pointer is good until the test
    // removes the stage or ends. A second call adds another stage beside the first.
    ChainStage* makeStage() {
        ChainStage* stage = ChainStage::create();
        scene()->addChild(stage);
        return stage;
    }
};

// --- loading layers ----------------------------------------------------------------------------------------

TEST_F(StageInterfaceTest, ShowLoadingMakesBothLayersOnceAndARemovingHideMakesThemAnew) {
    ChainStage* stage = makeStage();
    stage->showLoading(false);
    LoadingLayer* loading = stage->getLoadingLayer();
    LoadingLayer* download = stage->getDownloadLayer();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(loading->getLocalZOrder(), ZLayer::kLoading);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_FALSE(download->isVisible());
    EXPECT_TRUE(stage->isLoading());
    EXPECT_TRUE(stage->isAllTouchLocked());

    stage->showLoading(false);
    EXPECT_EQ(stage->getLoadingLayer(), loading);
    // The download screen is a LoadingLayer too, hence two children; a repeated show that built
    // new layers would give four.
    EXPECT_EQ(testkit::childrenOf<LoadingLayer>(stage).size(), 2u);

    // With false the layers are hidden and the touch lock is lifted, but the same objects stay for
    // the next show.
    stage->hideLoading(false);
    EXPECT_EQ(stage->getLoadingLayer(), loading);
    EXPECT_FALSE(stage->isLoading());
    EXPECT_FALSE(stage->isAllTouchLocked());

    stage->hideLoading(true);
    EXPECT_EQ(stage->getLoadingLayer(), nullptr);
    EXPECT_EQ(testkit::childrenOf<LoadingLayer>(stage).size(), 0u);
    stage->showLoading(true);
    ASSERT_NE(stage->getLoadingLayer(), nullptr);
    EXPECT_EQ(testkit::childrenOf<LoadingLayer>(stage).size(), 2u);
    // Layers made by showLoading(true) come without the title label at index 0, which a caller has
    // to allow for.
    EXPECT_EQ(stage->getLoadingLayer()->getTitleLabel(0), nullptr);
}

TEST_F(StageInterfaceTest, TitleAndPercentGoToBothLayers) {
    ChainStage* stage = makeStage();
    // Title and percent may arrive before the layers exist; both calls must then pass without
    // effect, which the values read below confirm.
    stage->setLoadingTitle("nothing yet");
    stage->setLoadingPercent(10);
    stage->showLoading(false);
    stage->setLoadingTitle("Working");
    stage->setLoadingPercent(42);
    for (LoadingLayer* layer : {stage->getLoadingLayer(), stage->getDownloadLayer()}) {
        // The label at index 1 shows the title with a dot added, while the one at index 0, read in
        // the download status test, carries the title as it was given.
        EXPECT_EQ(layer->getTitleLabel(1)->getString(), "Working.");
        EXPECT_EQ(layer->getPercentLabel()->getString(), "42%");
        // A percent set from outside ends the simulated progress, which would otherwise move the
        // number away from 42.
        EXPECT_FALSE(layer->isSimulatingProgress());
    }
}

TEST_F(StageInterfaceTest, MissingLoadingLayoutIsAFailedCheckAndALaterCallTriesAgain) {
    // Takes the layout folder off the search paths before the stage asks for its layers, so that
    // creating them fails.
    useLayouts(false);
    ChainStage* stage = makeStage();
    stage->showLoading(false);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to create LoadingLayer."));
    EXPECT_EQ(stage->getLoadingLayer(), nullptr);
    useLayouts(true);
    // The failed attempt must leave no half-made state behind: the same stage gets its layer as
    // soon as the layout can be found again.
    stage->showLoading(false);
    EXPECT_NE(stage->getLoadingLayer(), nullptr);
}

// --- wait layer, curtain, shop, overlays ---------------------------------------------------------------------

TEST_F(StageInterfaceTest, SecondWaitLayerChangesNothing) {
    ChainStage* stage = makeStage();
    // Hiding before a wait layer was ever shown has to be harmless, since callers need not know
    // whether one is up.
    stage->hidePacketLoading();
    stage->showPacketLoading(false, true);
    PacketLoadingLayer* layer = stage->getPacketLoadingLayer();
    ASSERT_NE(layer, nullptr);
    // The flags are the reverse of the first call's, so an unchanged background and animation
    // below prove that the second call was ignored and not merely that no second layer was added.
    stage->showPacketLoading(true, false);
    EXPECT_EQ(stage->getPacketLoadingLayer(), layer);
    EXPECT_EQ(testkit::childrenOf<PacketLoadingLayer>(stage).size(), 1u);
    EXPECT_FALSE(layer->getBgColor()->isVisible());
    EXPECT_TRUE(layer->getAni()->isVisible());
    stage->hidePacketLoading();
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(testkit::childrenOf<PacketLoadingLayer>(stage).size(), 0u);
}

TEST_F(StageInterfaceTest, CurrencyShopOpensOnceAndASecondOpenOnlySwitchesTheTab) {
    ChainStage* stage = makeStage();
    stage->openCurrencyShopUI(CURRENCY_GEM);
    CurrencyShopUI* shop = stage->getCurrencyShopUI();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->getLocalZOrder(), ZLayer::kCurrencyShop);
    // The shop is already open on gems, so this call must reuse the same object and move it to the
    // coin tab.
    stage->openCurrencyShopUI(CURRENCY_COIN);
    EXPECT_EQ(stage->getCurrencyShopUI(), shop);
    EXPECT_EQ(testkit::childrenOf<CurrencyShopUI>(stage).size(), 1u);
    EXPECT_EQ(shop->getSelectTab(), CURRENCY_COIN);
    stage->refreshCurrencyShopUI();
    stage->refreshCurrencyShopInfo();
    stage->closeCurrencyShopUI();
    EXPECT_EQ(stage->getCurrencyShopUI(), nullptr);
    // Closing with no shop left must do nothing; the test passes by getting through the call.
    stage->closeCurrencyShopUI();
}

TEST_F(StageInterfaceTest, TutorialOverlayComesWithOneCurtainAndGoesWithIt) {
    ChainStage* stage = makeStage();
    EXPECT_EQ(stage->getTutorialLayer(), nullptr);
    TutorialLayer* overlay = stage->createTutorialLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(stage->getTutorialLayer(), overlay);
    EXPECT_EQ(overlay->getLocalZOrder(), ZLayer::kTutorial);
    // The curtain is a child of the stage and not of the overlay, so removing the overlay has to
    // take it away separately.
    auto* curtain = dynamic_cast<ScreenLockCutton*>(stage->getChildByTag(StageTag::kScreenLock));
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getLocalZOrder(), 256);
    EXPECT_TRUE(curtain->isVisible());
    stage->removeTutorialLayer();
    EXPECT_EQ(stage->getTutorialLayer(), nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kScreenLock), nullptr);
    EXPECT_TRUE(engineLogContains("removeTutorialLayer"));
}

TEST_F(StageInterfaceTest, BlurIsMadeOnceAndGivesItsLayerBack) {
    ChainStage* stage = makeStage();
    engine::Layer* background = engine::Layer::create();
    scene()->addChild(background);
    CustomShader_Blur* blur = stage->createBlurShader(background, 20);
    EXPECT_FALSE(background->isVisible());
    // A blur already stands, so the picture name is not used and the first blur comes back; making
    // a second would lose track of the layer that the first one hid.
    EXPECT_EQ(stage->createBlurShader("dummy.png", 20), blur);
    stage->removeBlurShader();
    // The blur hid the layer it was made from, and removing it is what makes that layer visible
    // again. Without this the background would stay hidden.
    EXPECT_TRUE(background->isVisible());
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlur), nullptr);
}

TEST_F(StageInterfaceTest, MessageBoxOpensOnTopOfEverything) {
    ChainStage* stage = makeStage();
    MsgBox* box = stage->showMessage("Hello", MsgBox::TYPE_OK_CANCEL, "", 0.f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), stage);
    EXPECT_EQ(box->getLocalZOrder(), ZLayer::kTop);
    EXPECT_TRUE(box->isOpen());
    EXPECT_EQ(box->getMessage(), "Hello");
    // Type 9 is no known box type and falls back to the plain OK box, so the caller still gets a
    // box that can be closed.
    MsgBox* unknown = stage->showMessage("Odd", 9, "", 0.f);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getType(), MsgBox::TYPE_OK);
}

// --- fly-ins -----------------------------------------------------------------------------------------------

TEST_F(StageInterfaceTest, AcquisitionFliesInRunsItsArrivalAndGoesAway) {
    struct Case {
        int count;
        const char* text;
    };
    // A gain gets a plus sign and a thousands separator, zero gets no text at all, and a loss
    // keeps its own minus sign.
    for (const Case& c : {Case{1234, "+1,234"}, Case{0, ""}, Case{-3, "-3"}}) {
        SCOPED_TRACE(c.count);
        ChainStage* stage = makeStage();
        int arrivals = 0;
        stage->showAcquisition(engine::Vec2(100, 100), engine::Vec2(500, 300), 30, "dummy.png", c.count,
                               engine::CallFunc::create([&arrivals] { ++arrivals; }), 0.5f);
        ASSERT_EQ(testkit::childrenOf<OutputIcon>(stage).size(), 1u);
        OutputIcon* icon = testkit::lastChildOf<OutputIcon>(stage);
        EXPECT_EQ(icon->getCount()->getString(), c.text);
        EXPECT_EQ(icon->getLocalZOrder(), 30);
        // The start is delayed by 0.5 s, and until then the icon waits unseen at its small
        // starting scale.
        EXPECT_FALSE(icon->isVisible());
        EXPECT_FLOAT_EQ(icon->getScale(), 0.4f);
        // At 0.6 s the flight has been running for 0.1 s. It takes 1.12 s, so it lands 1.62 s
        // after the call, just inside the 1.7 s reached by the next step.
        stepSeconds(0.6);
        EXPECT_TRUE(icon->isVisible());
        // 0.22 s to the first stop, 0.4 s there, 0.5 s to the target.
        stepSeconds(1.1);
        EXPECT_EQ(arrivals, 1);
        EXPECT_TRUE(icon->getPosition().equals(engine::Vec2(500, 300)));
        // On arrival the picture is hidden at once, while the node itself stays a little longer
        // and is gone by the last check, 3.2 s after the call.
        EXPECT_FALSE(icon->getIcon()->isVisible());
        stepSeconds(1.5);
        EXPECT_EQ(testkit::childrenOf<OutputIcon>(stage).size(), 0u);
        stage->removeFromParent();
    }
}

TEST_F(StageInterfaceTest, GetEffectShowsOnlyForAGain) {
    ChainStage* stage = makeStage();
    // A count of zero makes no effect node, so a caller can pass its amount without testing it
    // first.
    stage->showGetEffectAction(engine::Vec2(10, 10), engine::Vec2(100, 100), 30, "COIN", 0, nullptr, 0.f);
    EXPECT_EQ(testkit::childrenOf<IconGetEffect>(stage).size(), 0u);
    int arrivals = 0;
    stage->showGetEffectAction(engine::Vec2(10, 10), engine::Vec2(100, 100), 30, "COIN", 2,
                               engine::CallFunc::create([&arrivals] { ++arrivals; }), 0.f);
    EXPECT_EQ(testkit::childrenOf<IconGetEffect>(stage).size(), 1u);
    stepSeconds(3.0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(testkit::childrenOf<IconGetEffect>(stage).size(), 0u);
}

// --- start-up chain ----------------------------------------------------------------------------------------

TEST_F(StageInterfaceTest, StaticDataArePolledEverySecondUntilReady) {
    ChainStage* stage = makeStage();
    stage->staticDataReady = false;
    stage->listReady = false;
    // With the list not ready and retries off, the chain ends after a single list check, which
    // keeps the last count at 1.
    stage->retry = false;
    EXPECT_FALSE(stage->onUserLoggedIn());
    // The first check runs inside onUserLoggedIn. 59 frames fall just short of the one-second
    // pause, and the two after them carry it past.
    step(59);
    EXPECT_EQ(stage->staticDataChecks, 1);
    step(2);
    EXPECT_EQ(stage->staticDataChecks, 2);
    stage->staticDataReady = true;
    // Goes on one frame at a time and stops on the very frame of the third check. A fixed number
    // of frames could run into the next step and spoil the zero expected of the list counter; the
    // limit of 70 ends the loop if no check comes.
    for (int frame = 0; frame < 70 && stage->staticDataChecks < 3; ++frame) step(1);
    EXPECT_EQ(stage->staticDataChecks, 3);
    // The town stage then shows the loading screen, and the resource list is asked on the next frame.
    EXPECT_TRUE(stage->isLoading());
    EXPECT_EQ(stage->listChecks, 0);
    step(1);
    EXPECT_EQ(stage->listChecks, 1);
}

TEST_F(StageInterfaceTest, ResourceListIsPolledWhileTheManagerAllowsRetries) {
    ChainStage* stage = makeStage();
    stage->listReady = false;
    EXPECT_FALSE(stage->onInitializeDdr());
    // 0.34 s is just over the pause of a third of a second, so it holds exactly one poll after the
    // immediate check.
    stepSeconds(0.34);
    EXPECT_EQ(stage->listChecks, 2);
    // The poll already under way still runs and makes the third check. It fails with retries off,
    // so nothing more is scheduled, though 2 s would have room for about six polls.
    stage->retry = false;
    stepSeconds(2.0);
    EXPECT_EQ(stage->listChecks, 3);
}

TEST_F(StageInterfaceTest, OnlyADownloadOfAtLeastOneByteAsksThePlayer) {
    struct Case {
        int64_t size;
        bool prompt;
    };
    // The two sizes sit on either side of the limit: 0 bytes must not ask, 1 byte must.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        ChainStage* stage = makeStage();
        stage->showLoading(false);
        stage->downloadSize = c.size;
        EXPECT_TRUE(stage->onInitializeDdr());
        step(1);
        EXPECT_EQ(testkit::childrenOf<DownloadPopup>(stage).size(), c.prompt ? 1u : 0u) << c.size;
        // An old account without a prompt goes straight on with the download.
        EXPECT_EQ(stage->downloadChecks, c.prompt ? 0 : 1) << c.size;
        if (c.prompt) {
            for (DownloadPopup* popup : testkit::childrenOf<DownloadPopup>(stage)) {
                EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kTop);
            }
        }
        stage->removeFromParent();
    }
}

TEST_F(StageInterfaceTest, OldAccountWithNothingToDownloadRunsTheStepsOneFrameApart) {
    ChainStage* stage = makeStage();
    stage->showLoading(false);
    EXPECT_TRUE(stage->onInitializeDdr());
    // Each step that succeeds schedules the next instead of calling it, so three single frames
    // show download, extraction and the extracted step in turn.
    step(1);
    EXPECT_EQ(stage->downloadChecks, 1);
    step(1);
    EXPECT_EQ(stage->extractionChecks, 1);
    step(1);
    EXPECT_EQ(stage->extractedCompleted, 1);
    // An old account stays on the ordinary loading screen throughout; the download screen is for
    // new accounts.
    EXPECT_TRUE(stage->getLoadingLayer()->isVisible());
    EXPECT_FALSE(stage->getDownloadLayer()->isVisible());
}

TEST_F(StageInterfaceTest, DownloadAndExtractionArePolledEveryThirdOfASecond) {
    ChainStage* stage = makeStage();
    stage->showLoading(false);
    stage->downloaded = false;
    // The return value tells whether this step is done, not whether the chain has ended: after
    // false the stage keeps polling by itself.
    EXPECT_FALSE(stage->onDdrDownloading());
    stepSeconds(0.34);
    EXPECT_EQ(stage->downloadChecks, 2);
    // The change is seen at the next poll, about 0.67 s after the start, and not at once; the two
    // waits add up to 0.68 s.
    stage->downloaded = true;
    stepSeconds(0.34);
    EXPECT_EQ(stage->downloadChecks, 3);
    step(1);
    EXPECT_EQ(stage->extractionChecks, 1);
}

TEST_F(StageInterfaceTest, ExtractionThatWasWaitedForRemovesTheLoadingLayersAtTheNextHide) {
    ChainStage* stage = makeStage();
    stage->showLoading(false);
    // One unfinished check is enough to mark the extraction as waited for. When the next check
    // succeeds, that mark is exchanged for the one that makes the coming hide remove the layers.
    stage->extractionsPending = 1;
    EXPECT_FALSE(stage->onDdrDownloaded());
    EXPECT_TRUE(stage->isExtractionWaited());
    stepSeconds(0.34);
    EXPECT_EQ(stage->extractionChecks, 2);
    EXPECT_FALSE(stage->isExtractionWaited());
    EXPECT_TRUE(stage->isRemoveLoadingOnHide());
    // Asks to keep the layers, yet they are removed, because the mark left by the waited
    // extraction outweighs the argument.
    stage->hideLoading(false);
    EXPECT_EQ(stage->getLoadingLayer(), nullptr);
    EXPECT_FALSE(stage->isRemoveLoadingOnHide());
    // The mark is spent: the next layers stay through a keeping hide.
    stage->showLoading(false);
    stage->hideLoading(false);
    EXPECT_NE(stage->getLoadingLayer(), nullptr);
}

// A visit and the way home build a new stage whose road installs nothing: the pictures decoded for the last
// town stay cached. A new login (a language change among them) drops them as before.
TEST_F(StageInterfaceTest, AVisitsRoadKeepsTheDecodedPicturesAndANewLoginDropsThem) {
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    DdrMgr::instance()->resetFlag();
    // Uses up the reset, so that the cache is dropped here and not on the next road, where the
    // picture loaded below has to survive.
    EXPECT_TRUE(makeStage()->onDdrDownloaded());
    ASSERT_NE(textures->addImage("bear_toyball_icon.png"), nullptr);
    const std::size_t decoded = textures->getTextureCount();
    EXPECT_TRUE(makeStage()->onDdrDownloaded());
    EXPECT_EQ(textures->getTextureCount(), decoded);
    DdrMgr::instance()->resetFlag();
    EXPECT_TRUE(makeStage()->onDdrDownloaded());
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

// Each home builds a new map layer: a road without new art builds it from the file parsed for the last home,
// the same map tile for tile; changed bytes, an installed archive or a new login have the file parsed again.
TEST_F(StageInterfaceTest, ALaterHomeBuildsTheTownMapFromTheFileParsedForTheLastUntilNewArtComes) {
    // The layer is never added to a scene, so the RefPtr is what keeps it alive for the
    // comparisons that follow.
    const auto home = [] {
        TownMapLayer* layer = TownMapLayer::create();
        EXPECT_NE(layer, nullptr);
        return engine::RefPtr<TownMapLayer>(layer);
    };
    // The ground layer's tileset serves as the identity of a parse: the same pointer means the
    // same parsed file. Holding the layers keeps their tilesets alive, so a new one cannot turn up
    // at an old address and look equal.
    const auto parsed = [](const engine::RefPtr<TownMapLayer>& layer) {
        return engine::RefPtr<engine::TMXTilesetInfo>(
            layer->getMapNode()->getLayer(TownMapLayer::kGroundLayer)->getTileSet());
    };
    // Starts from a fresh parse, whatever an earlier test left behind.
    DdrMgr::instance()->resetFlag();
    EXPECT_TRUE(makeStage()->onDdrDownloaded());
    const engine::RefPtr<TownMapLayer> first = home();
    EXPECT_TRUE(makeStage()->onDdrDownloaded());
    const engine::RefPtr<TownMapLayer> second = home();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(parsed(second).get(), parsed(first).get()) << "read once";
    ASSERT_EQ(second->getMapNode()->getLayerCount(), first->getMapNode()->getLayerCount());
    for (const char* name : {TownMapLayer::kGroundLayer, TownMapLayer::kMetaLayer, TownMapLayer::kToyLayer}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(second->getMapNode()->getLayer(name)->getTiles(), first->getMapNode()->getLayer(name)->getTiles());
    }

    engine::FileUtils* files = engine::FileUtils::getInstance();
    // One added newline changes the bytes but not the map, so the new parse can be due to nothing
    // but the changed content.
    files->addOverlayFile("map/map_003.tmx", files->getStringFromFile("map/map_003.tmx") + "\n");
    const engine::RefPtr<TownMapLayer> changed = home();
    ASSERT_TRUE(changed);
    EXPECT_NE(parsed(changed).get(), parsed(second).get()) << "a changed file is parsed again";
    // The changed file is parsed once and then shared in its turn; a parse for each home would
    // fail here.
    EXPECT_EQ(parsed(home()).get(), parsed(changed).get());

    DdrMgr::instance()->resetFlag();  // as an installed archive marks the art changed
    EXPECT_TRUE(makeStage()->onDdrDownloaded());
    const engine::RefPtr<TownMapLayer> afterNewArt = home();
    ASSERT_TRUE(afterNewArt);
    EXPECT_NE(parsed(afterNewArt).get(), parsed(changed).get());
}

TEST_F(StageInterfaceTest, NewAccountSeesTheDownloadScreenForEightSecondsUnlessItSkips) {
    for (bool skip : {false, true}) {
        ChainStage* stage = makeStage();
        // Set anew in each round, because finishing the chain clears the flag.
        EnvMgr::instance()->setIsNewAccount(true);
        stage->showLoading(false);
        EXPECT_TRUE(stage->onInitializeDdr());
        step(1);
        LoadingLayer* download = stage->getDownloadLayer();
        EXPECT_TRUE(download->isVisible());
        EXPECT_FALSE(stage->getLoadingLayer()->isVisible());
        EXPECT_EQ(stage->getDownloadStartTime(), EnvMgr::instance()->getCurrentTime());
        // Three frames for download, extraction and the extracted step. That last step is called
        // but not completed, since the eight seconds are not over, and the screen now plays the
        // sequence that goes with skipping.
        step(3);
        EXPECT_EQ(stage->extractedCalls, 1);
        EXPECT_EQ(stage->extractedCompleted, 0);
        EXPECT_STREQ(download->getAnimationManager()->getRunningSequenceName(), "skip_loading");
        if (skip) {
            // Completes the step within the call, without waiting for a frame, and sets the start
            // time to 0 so that no waiting time is left to count.
            download->onSkip(nullptr);
            EXPECT_EQ(stage->getDownloadStartTime(), 0);
        } else {
            // About 7 s in, the screen must still be up; the further 1.1 s brings it past the
            // eight seconds.
            stepSeconds(7.0);
            EXPECT_EQ(stage->extractedCompleted, 0);
            stepSeconds(1.1);
        }
        EXPECT_EQ(stage->extractedCompleted, 1) << skip;
        EXPECT_FALSE(download->isVisible());
        EXPECT_TRUE(stage->getLoadingLayer()->isVisible());
        EXPECT_FALSE(EnvMgr::instance()->getIsNewAccount());
        stage->removeFromParent();
    }
}

TEST_F(StageInterfaceTest, SkipBeforeTheResourcesAreExtractedIsIgnored) {
    ChainStage* stage = makeStage();
    EnvMgr::instance()->setIsNewAccount(true);
    stage->showLoading(false);
    stage->downloaded = false;
    EXPECT_TRUE(stage->onDdrInitialized());
    // Runs the first download check, which finds the download unfinished, so the skip comes in the
    // middle of polling.
    step(1);
    stage->getDownloadLayer()->onSkip(nullptr);
    // A skip accepted here would enter the town before its resources are installed.
    EXPECT_EQ(stage->extractedCalls, 0);
    EXPECT_TRUE(stage->getDownloadLayer()->isVisible());
    // The poll goes on.
    stepSeconds(0.34);
    EXPECT_EQ(stage->downloadChecks, 2);
}

TEST_F(StageInterfaceTest, ClearingTheStageEndsTheChain) {
    ChainStage* stage = makeStage();
    stage->downloaded = false;
    stage->onDdrDownloading();
    // A poll is pending at this point. If clear left it scheduled, the next 2 s would raise the
    // count from 1 to about 7.
    stage->clear();
    stepSeconds(2.0);
    EXPECT_EQ(stage->downloadChecks, 1);
}

TEST_F(StageInterfaceTest, DownloadStatusSetsTitleTipAndPercent) {
    struct Case {
        int state;
        int current;
        int total;
        const char* serverText;  // the server's own title text, when it sends one
        const char* title;
        int percent;
    };
    // The percent is cut, not rounded: 3 of 7 is 42.86 and shows 42, while 512 of 2048 gives 25. A
    // total of 0 gives 0 instead of a division by zero. An empty server text counts as present but
    // unusable, so a plain word stands in for the title.
    const Case cases[] = {
        {DdrMgr::STATE_DOWNLOADING, 512, 2048, nullptr, "Downloading resources (1/2)", 25},
        {DdrMgr::STATE_DOWNLOADING, 512, 0, nullptr, "Downloading resources (1/2)", 0},
        {DdrMgr::STATE_DOWNLOADING, 512, 2048, "Fetching %d of %d", "Fetching 1 of 2", 25},
        {DdrMgr::STATE_DOWNLOADING, 512, 2048, "", "downloading", 25},
        {DdrMgr::STATE_EXTRACTING, 3, 7, nullptr, "Installing resources (1/2)", 42},
        {DdrMgr::STATE_EXTRACTING, 3, 0, nullptr, "Installing resources (1/2)", 0},
        {DdrMgr::STATE_EXTRACTING, 3, 7, "", "extracting", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Drops the server text of the round before, which would otherwise replace the local title
        // in a case that has none.
        STR::reset();
        if (c.serverText) {
            Json::Value langInfo;
            // Both keys get the same text, so one case table serves the downloading and the
            // extracting state.
            for (const char* key : {"DDR_DOWNLOAD", "DDR_EXTRACT"}) {
                Json::Value entry;
                entry["id"] = key;
                entry["name"] = c.serverText;
                entry["type"] = "UI";
                langInfo["langinfo"].append(entry);
            }
            ASSERT_TRUE(STR::setLangInfo(langInfo));
        }
        ChainStage* stage = makeStage();
        stage->showLoading(false);
        // Download and extraction are both kept unfinished, so whichever step is entered below
        // stays there and puts the status on the layers.
        stage->downloaded = false;
        stage->extractionsPending = 1;
        stage->status.state = c.state;
        stage->status.current = c.current;
        stage->status.total = c.total;
        stage->status.currentArchive = 1;
        stage->status.archiveCount = 2;
        // The state in the status does not choose the step, so the test has to enter the chain at
        // the one that matches it.
        if (c.state == DdrMgr::STATE_DOWNLOADING) {
            stage->onDdrDownloading();
        } else {
            stage->onDdrDownloaded();
        }
        for (LoadingLayer* layer : {stage->getLoadingLayer(), stage->getDownloadLayer()}) {
            EXPECT_EQ(layer->getTitleLabel(0)->getString(), c.title);
            EXPECT_EQ(layer->getPercentLabel()->getString(), std::to_string(c.percent) + "%") << c.current;
            // The tip is checked for downloads alone; the extraction cases make no claim about it.
            if (c.state == DdrMgr::STATE_DOWNLOADING) {
                EXPECT_EQ(layer->getTipLabel()->getString(), STR::getUIText("DOWNLOAD_TIP"));
            }
        }
        stage->removeFromParent();
    }
    // The texts are shared by the whole program, so the last case's server text must not reach
    // later tests.
    STR::reset();
}

// --- the current stage -------------------------------------------------------------------------------------

TEST_F(StageInterfaceTest, CurrentStageIsForgottenWhenItGoes) {
    ChainStage* stage = makeStage();
    EXPECT_EQ(StageInterface::instance(), stage);
    EXPECT_EQ(StageTown::instance(), stage);
    stage->removeFromParent();
    // Lets a frame end, so that a release put off until then is done before the pointers are read.
    step(1);
    EXPECT_EQ(StageInterface::instance(), nullptr);
    EXPECT_EQ(StageTown::instance(), nullptr);
    // What the application's background hook does after a restart: nothing to touch.
    if (StageInterface* current = StageInterface::instance()) current->enteredBackground();
}

TEST_F(StageInterfaceTest, SceneBuildsTheStageFromItsLayoutAndASecondSceneTakesOver) {
    engine::Scene* first = StageTown::scene();
    ASSERT_NE(first, nullptr);
    // The scene is never run, so nothing else would hold it through the coming frame. Keeping it
    // also means the first stage is still alive when the second is made, as in a change of scene.
    first->retain();
    StageTown* firstStage = StageTown::instance();
    ASSERT_NE(firstStage, nullptr);
    EXPECT_EQ(firstStage->getParent(), first);
    EXPECT_NE(firstStage->getAnimationManager(), nullptr);
    EXPECT_TRUE(engineLogContains("StageTown::onNodeLoaded"));

    engine::Scene* second = StageTown::scene();
    ASSERT_NE(second, nullptr);
    second->retain();
    StageTown* secondStage = StageTown::instance();
    EXPECT_NE(secondStage, firstStage);
    EXPECT_EQ(StageInterface::instance(), secondStage);
    // The old stage goes after the new one has taken over. Its end may clear the current-stage
    // pointers only if they still point to itself; otherwise the second stage would be forgotten
    // here.
    first->release();
    step(1);
    EXPECT_EQ(StageTown::instance(), secondStage);
    EXPECT_EQ(StageInterface::instance(), secondStage);
    second->release();
}

TEST_F(StageInterfaceTest, MissingStageLayoutGivesNoScene) {
    useLayouts(false);
    // A missing layout yields null and a logged failed check, so callers have to test the scene
    // before they run it.
    EXPECT_EQ(StageTown::scene(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: StageTown creation failure!"));
}

}  // namespace
