/*
 * Lets the player pick the game's language and applies the pick after a confirmation. A tapped
 * button hands its code from the button layer to the popup, which only keeps it in selectedLang.
 * OK leads to askToChange(), and confirming its box leads to doOk(), the first point where
 * STR::g_locale changes. After a short delay resetLang() closes the popup and either starts the
 * app or reloads texts and data, depending on firstRun.
 */
#include "Setting/OptionLanguage.h"

#include "AppDelegate.h"
#include "Data/DataMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"

namespace {

// In button order.
const char* const kCodes[] = {"ja", "en", "zh-tw", "th", "ko"};
// Shares its index with kCodes and with the numbers the on_ handlers pass to choose(): "th",
// "btn_thai" and on_thai all stand at 3. A language added or moved in one place has to be added or
// moved in the others, and kLanguages has to match.
const char* const kButtonNames[] = {"btn_japanese", "btn_english", "btn_taiwan", "btn_thai", "btn_korean"};

// The voice comes in Japanese and English only.
const char* voiceFor(const std::string& code) { return code == "ja" || code == "zh-tw" ? "ja" : "en"; }

}  // namespace

// --- the language buttons ----------------------------------------------------------------------------------

void OptionLanguageItem::toggleButtons(const std::string& code) {
    // A code that is not in kCodes matches no button, so every button ends up unmarked.
    for (int i = 0; i < kLanguages; ++i) toggleCheckBtn(buttons[i], code == kCodes[i]);
}

void OptionLanguageItem::toggleCheckBtn(engine::MenuItemImage* button, bool on) {
    if (!button) return;
    // The pressed picture is the opposite of the resting one, so both have to be replaced whenever
    // the state changes.
    button->setNormalImage(engine::Sprite::create(on ? kCurrentImage : kNormalImage));
    button->setSelectedImage(engine::Sprite::create(on ? kNormalImage : kCurrentImage));
}

void OptionLanguageItem::choose(int index) {
    SoundMgr::instance()->playEff("ui_tab_touch.mp3", false);
    // The owner is null until the popup's onNodeLoaded() has set it. Without one the buttons are
    // still re-marked, but the choice reaches no popup.
    if (owner) owner->setSelectedLang(kCodes[index]);
    toggleButtons(kCodes[index]);
}

bool OptionLanguageItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int i = 0; i < kLanguages; ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kButtonNames[i], buttons[i])) return true;
    }
    return false;
}

engine::SEL_MenuHandler OptionLanguageItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"on_japanese", menu_selector(OptionLanguageItem::on_japanese)},
                                   {"on_english", menu_selector(OptionLanguageItem::on_english)},
                                   {"on_taiwan", menu_selector(OptionLanguageItem::on_taiwan)},
                                   {"on_thai", menu_selector(OptionLanguageItem::on_thai)},
                                   {"on_korean", menu_selector(OptionLanguageItem::on_korean)}});
}

// Marks the language in use. The popup presets selectedLang from the same g_locale, so the marked
// button and the stored choice agree before the first tap.
void OptionLanguageItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) { toggleButtons(STR::g_locale); }

// --- the popup -----------------------------------------------------------------------------------------------

OptionLanguage* OptionLanguage::createByCCB() {
    return LayoutScreen::read<OptionLanguage, OptionLanguageLoader>(
        {{"option_language_item", OptionLanguageItemLoader::loader()}});
}

void OptionLanguage::setPassiveMode() {
    // Has to come after the layout is loaded, because onNodeLoaded() hides the close button.
    firstRun = false;
    if (btn_close) btn_close->setVisible(true);
}

void OptionLanguage::onOk(engine::Ref*) {
    GameLog::info("OptionLanguage::onOk");
    // With "en" in use and "en" selected, passive mode just closes. The first run asks even then,
    // because only the confirmed path reaches resetLang(), which starts the app.
    if (!firstRun && selectedLang == STR::g_locale) {
        close();
        return;
    }
    askToChange();
}

void OptionLanguage::askToChange() {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("CHANGE_LANGUAGE"), MsgBox::TYPE_OK_CANCEL, "", "", "",
                                           false);
    if (!box) return;
    // The box may outlive a closing popup; its callback holds the popup.
    engine::RefPtr<OptionLanguage> self(this);
    // Only the first selector gets an action. Without that confirmation selectedLang keeps the
    // pick, but g_locale and the saved option stay as they were.
    box->setSelector(engine::CallFunc::create([self] { self->doOk(); }), nullptr);
    if (StageTown* town = StageTown::instance()) {
        // The box opens only if the town took it. If it did not, the method still returns here and
        // does not try the running scene.
        if (town->addScreen(box, ZLayer::kMessage)) box->open();
        return;
    }
    // The first run has no town yet: the box goes over the running scene, or the player is stuck.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        GameLog::error("OptionLanguage: no scene for the confirmation.");
        return;
    }
    running->addChild(box, ZLayer::kMessage);
    box->open();
}

void OptionLanguage::doOk() {
    // Set before saveLangOption() and setLocalLangInfo(), which are not passed a language and so
    // need the new one already in place.
    STR::g_locale = selectedLang;
    FileMgr::saveLangOption();
    // Only the first run derives the voice from the language: "zh-tw" gives "ja", "ko" gives "en".
    // A later language change leaves the voice setting alone.
    if (firstRun) SoundMgr::g_voice = voiceFor(selectedLang);
    engine::Director::getInstance()->setLanguageCode(selectedLang);
    STR::setLocalLangInfo();
    if (GameStage* stage = GameServices::currentStage()) stage->showPacketLoading(false, true);
    // The sequence runs on the popup itself, so the popup must not be closed here: resetLang()
    // does that once kReloadDelay, 0.1 s, has passed.
    runAction(engine::Sequence::create(engine::DelayTime::create(kReloadDelay),
                                       engine::CallFunc::create([this] { resetLang(); })));
}

void OptionLanguage::resetLang() {
    const bool wasFirstRun = firstRun;  // close() destroys the popup
    close();
    if (wasFirstRun) {
        // The search paths are set before initialize(), so the app starts with them in place. The
        // return skips the text and data reload below, which is for a game already running.
        DataMgr::setSearchPath();
        if (AppDelegate* app = AppDelegate::instance()) app->initialize();
        return;
    }
    STR::reset();
    DataMgr::instance()->changeLang();
}

void OptionLanguage::closeUnlessFirstRun(const char* entry) {
    GameLog::info("%s", entry);
    if (!firstRun) close();
}

void OptionLanguage::onClose(engine::Ref*) { closeUnlessFirstRun("OptionLanguage::onClose"); }

void OptionLanguage::onBg() { closeUnlessFirstRun("OptionLanguage::onBg"); }

// --- layout ----------------------------------------------------------------------------------------------------

bool OptionLanguage::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "items", items)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_close", btn_close)) return true;
    // Names that are not bound here go on to the base popup, which may have members of its own in
    // the layout.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler OptionLanguage::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(OptionLanguage::onOk)},
                                                         {"onClose", menu_selector(OptionLanguage::onClose)}});
}

void OptionLanguage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (items) items->setOwner(this);
    // Presetting the current language means that OK without any tap still has a valid code to
    // confirm. The hidden close button matches firstRun, which starts as true; setPassiveMode()
    // reverses both.
    selectedLang = STR::g_locale;
    if (btn_close) btn_close->setVisible(false);
}
