#include "Setting/OptionLanguage.h"

#include "UI/LayoutFile.h"

OptionLanguage* OptionLanguage::createByCCB() {
    return LayoutFile::read<OptionLanguage>(kLayoutFile, {{"option_language", OptionLanguageLoader::loader()}});
}
