#include "Setting/OptionLanguage.h"

#include "Setting/OptionLanguageLoader.h"
#include "UI/LayoutFile.h"

OptionLanguage* OptionLanguage::createByCCB() {
    auto* popup = LayoutFile::read<OptionLanguage>(kLayoutFile, {{"option_language", OptionLanguageLoader::loader()}});
    if (popup) popup->setAnimationManager(LayoutFile::animationManagerOf(popup));
    return popup;
}
