#include "platform/sdk/pennant/PennantTypes.h"

#include <utility>

namespace zelocorp::pennant {
namespace {

const std::pair<PennantLanguage, const char*> kLanguageCodes[] = {
    {PennantLanguage::Korean, "ko"},   {PennantLanguage::English, "en"},
    {PennantLanguage::Japanese, "ja"}, {PennantLanguage::ChineseTraditional, "zh-tw"},
    {PennantLanguage::Thai, "th"},
};

}  // namespace

std::string languageCode(PennantLanguage language) {
    for (const auto& [known, code] : kLanguageCodes) {
        if (known == language) return code;
    }
    return std::string();
}

PennantLanguage languageFromCode(const std::string& code) {
    for (const auto& [language, known] : kLanguageCodes) {
        if (code == known) return language;
    }
    return PennantLanguage::None;
}

}  // namespace zelocorp::pennant
