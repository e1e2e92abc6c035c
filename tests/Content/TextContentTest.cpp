// What a player reads: every text key the game's code and its layouts ask for is in each of the five string
// files, and no layout shows a class name in place of a word.
#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

const char* const kLocales[] = {"en", "ko", "ja", "zh-tw", "th"};
const char* const kCodeFolders[] = {"Classes", "GamePot/Classes", "Pennant/Classes"};
// The look-ups that fall back to the string files.
const char* const kLookups[] = {"STR::getUIText(", "STR::get(", "STR::getPopupText("};

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json::Value jsonOf(const fs::path& path) {
    Json::Value document;
    std::istringstream in(fileText(path));
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &document, &errors)) << path << ": " << errors;
    return document;
}

bool isKey(const std::string& text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// The text of the argument list that opens at `at` (just after the parenthesis), literals skipped whole.
std::string argumentAt(const std::string& code, std::size_t at) {
    int depth = 1;
    std::size_t i = at;
    for (; i < code.size() && depth > 0; ++i) {
        const char c = code[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == '"') {
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                if (code[i] == '\\') ++i;
            }
        }
    }
    return code.substr(at, i - at - 1);
}

struct Literal {
    std::string text;
    bool joined;  // followed by "+": only the start of a key made at run time
};

std::vector<Literal> literalsOf(const std::string& text) {
    std::vector<Literal> found;
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        std::size_t next = text.find_first_not_of(" \t\n", end + 1);
        found.push_back({text.substr(at + 1, end - at - 1), next != std::string::npos && text[next] == '+'});
        at = end;
    }
    return found;
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A named constant's texts: `kName = "KEY"`, `kName[] = "KEY"` or `kName[N] = {"A", "B"}`.
std::vector<std::string> constantTexts(const std::string& code, const std::string& name) {
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        std::size_t after = at + name.size();
        if ((at > 0 && isWordChar(code[at - 1])) || (after < code.size() && isWordChar(code[after]))) continue;
        if (after < code.size() && code[after] == '[') after = code.find(']', after) + 1;
        after = code.find_first_not_of(" \t", after);
        if (after == std::string::npos || code[after] != '=' || code[after + 1] == '=') continue;
        std::vector<std::string> texts;
        for (const Literal& literal : literalsOf(code.substr(after, code.find(';', after) - after))) {
            texts.push_back(literal.text);
        }
        if (!texts.empty()) return texts;
    }
    return {};
}

bool isConstantName(const std::string& word) {
    return word.size() > 1 && word[0] == 'k' && std::isupper(static_cast<unsigned char>(word[1]));
}

// The keys of the constants a look-up's argument names, found in its file or the file's header.
void collectConstantKeys(const std::string& argument, const std::string& code, const std::string& declarations,
                         const std::string& user, std::map<std::string, std::string>& keys) {
    std::string word;
    for (char c : argument + " ") {
        if (isWordChar(c)) {
            word += c;
            continue;
        }
        if (isConstantName(word)) {
            std::vector<std::string> texts = constantTexts(code, word);
            if (texts.empty()) texts = constantTexts(declarations, word);
            for (const std::string& text : texts) {
                if (isKey(text)) keys.emplace(text, user);
            }
        }
        word.clear();
    }
}

// Keys written in the code as literals of a look-up (ternaries included) or as constants it names; keys made
// at run time are listed by the test itself.
void collectCodeKeys(const fs::path& file, std::map<std::string, std::string>& keys) {
    const std::string code = fileText(file);
    fs::path header = file;
    header.replace_extension(".h");
    const std::string declarations = fs::exists(header) ? fileText(header) : "";
    for (const char* lookup : kLookups) {
        for (std::size_t at = code.find(lookup); at != std::string::npos; at = code.find(lookup, at + 1)) {
            const std::string argument = argumentAt(code, at + std::string(lookup).size());
            if (argument.find("format(") != std::string::npos) continue;
            for (const Literal& literal : literalsOf(argument)) {
                if (!literal.joined && isKey(literal.text)) keys.emplace(literal.text, file.string());
            }
            collectConstantKeys(argument, code, declarations, file.string(), keys);
        }
    }
}

void collectLayoutKeys(const Json::Value& node, const std::string& layout, std::map<std::string, std::string>& keys) {
    if (!node.isObject()) return;
    for (const Json::Value& custom : node["custom"]) {
        if (custom["name"] == "uiText" && custom["value"].isString()) keys.emplace(custom["value"].asString(), layout);
    }
    for (const Json::Value& child : node["children"]) collectLayoutKeys(child, layout, keys);
}

std::vector<fs::path> layoutFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator("content/ccbi")) {
        if (entry.path().extension() == ".ccbi") files.push_back(entry.path());
    }
    return files;
}

// Keys the code makes at run time, from a pattern and a count.
std::vector<std::string> madeKeys() {
    std::vector<std::string> keys;
    const struct {
        const char* prefix;
        int count;
    } made[] = {{"LOADING_TIP_", 4}, {"LOADING_TIP_INFO_", 13}, {"LOADING_TIP_TEXT_", 5},
                {"DOWNLOAD_PROMOTION_SCREEN_TEXT_", 2}};
    for (const auto& pattern : made) {
        for (int i = 1; i <= pattern.count; ++i) keys.push_back(pattern.prefix + std::to_string(i));
    }
    // the currency shop's community addresses, one per country the game serves and the rest of the world
    for (const char* country : {"KR", "JP", "TW", "TH", "UNK"}) keys.push_back(std::string("COMMUNITY_LINK_") + country);
    return keys;
}

class TextContentTest : public testkit::EngineTest {};

TEST_F(TextContentTest, EveryTextKeyTheCodeAndTheLayoutsAskForIsInEveryStringFile) {
    std::map<std::string, std::string> keys;
    for (const char* folder : kCodeFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") collectCodeKeys(entry.path(), keys);
        }
    }
    for (const fs::path& layout : layoutFiles()) collectLayoutKeys(jsonOf(layout)["root"], layout.string(), keys);
    for (const std::string& key : madeKeys()) keys.emplace(key, "made at run time");
    // What the scan finds, as a floor, so that a broken scan cannot pass by finding nothing.
    ASSERT_GT(keys.size(), 200u);
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        const Json::Value strings = jsonOf(fs::path("content") / (std::string("str_") + locale + ".json"));
        ASSERT_TRUE(strings.isObject());
        for (const auto& [key, user] : keys) {
            const Json::Value& text = strings[key];
            EXPECT_TRUE(text.isString() && !text.asString().empty()) << key << " (asked for in " << user << ")";
        }
    }
}

// A name of the code's own (two words run together, "MailUI"), not a word a label may say ("Start").
bool isCompoundName(const std::string& name) {
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (std::isupper(static_cast<unsigned char>(name[i]))) return true;
    }
    return false;
}

void collectClassNames(const Json::Value& node, std::set<std::string>& names) {
    if (!node.isObject()) return;
    const auto keep = [&names](const Json::Value& name) {
        if (name.isString() && isCompoundName(name.asString())) names.insert(name.asString());
    };
    keep(node["class"]);
    for (const Json::Value& custom : node["custom"]) {
        if (custom["name"] == "class_id") keep(custom["value"]);
    }
    for (const Json::Value& child : node["children"]) collectClassNames(child, names);
}

void collectClassLabels(const Json::Value& node, const std::set<std::string>& classNames,
                        std::vector<std::string>& found) {
    if (!node.isObject()) return;
    const bool label = node["kind"] == "Label";
    const std::string text = node["text"].isString() ? node["text"].asString() : "";
    if (label && (node["name"] == "lbl_class" || classNames.count(text) > 0)) {
        found.push_back(node["name"].isString() ? node["name"].asString() : text);
    }
    for (const Json::Value& child : node["children"]) collectClassLabels(child, classNames, found);
}

TEST_F(TextContentTest, NoLayoutShowsAClassNameLabel) {
    std::map<fs::path, Json::Value> layouts;
    std::set<std::string> classNames;
    for (const fs::path& file : layoutFiles()) {
        layouts[file] = jsonOf(file);
        collectClassNames(layouts[file]["root"], classNames);
    }
    ASSERT_GT(classNames.size(), 100u);
    for (const auto& [file, layout] : layouts) {
        std::vector<std::string> found;
        collectClassLabels(layout["root"], classNames, found);
        EXPECT_TRUE(found.empty()) << file << " shows " << found.front();
    }
}

// --- the language documents -------------------------------------------------------------------------------

using Named = std::set<std::pair<std::string, std::string>>;  // (type, id) a document must name

std::string idText(const Json::Value& id) {
    if (id.isString()) return id.asString();
    if (id.isIntegral()) return std::to_string(id.asInt64());
    return "";
}

void need(Named& named, const char* type, const Json::Value& id) {
    const std::string text = idText(id);
    if (!text.empty() && text != "0") named.emplace(type, text);
}

// A reward, price or attachment of a kind that has a name: {"type": kind, "id": N} and its other spellings.
void needReward(Named& named, const Json::Value& kind, const Json::Value& id) {
    if (kind == "CURRENCY") need(named, "CURRENCY", id);
    if (kind == "ITEM") need(named, "ITEM_NAME", id);
    if (kind == "OBJECT") need(named, "OBJECT", id);
}

// What any document or fixture names wherever it stands: rewards, prices, attachments, mails, missions and
// the stories' words.
void collectNamed(const Json::Value& value, Named& named) {
    if (value.isArray()) {
        for (const Json::Value& element : value) collectNamed(element, named);
        return;
    }
    if (!value.isObject()) return;
    needReward(named, value["type"], value["id"]);
    needReward(named, value["type"], value["type_id"]);
    needReward(named, value["product_type"], value["product_id"]);
    needReward(named, value["reward_type"], value["reward_id"]);
    for (const char* n : {"1", "2", "3", "4"}) {
        needReward(named, value[std::string("rewardType") + n], value[std::string("rewardId") + n]);
    }
    need(named, "CURRENCY", value["currency_type_id"]);
    if (value.isMember("msg_id")) {
        need(named, "MAIL_TITLE", value["msg_id"]);
        need(named, "MAIL_DETAIL", value["msg_id"]);
        need(named, "MAIL_SENDER", value["sender_id"]);
    }
    need(named, "MAIL_TITLE", value["message_id"]);
    // the crane game's missions ("game_type") are counted in the game, not named
    if (value.isMember("mission_id") && !value.isMember("game_type")) {
        need(named, "ACHIEVE_TITLE", value["mission_id"]);
        need(named, "ACHIEVE_TEXT", value["mission_id"]);
    }
    if (value["talk_text"].isString()) need(named, "TUTORIAL_CONVERSATION", value["talk_text"]);
    if (value["comment"].isString()) need(named, "TUTORIAL_CONVERSATION", value["comment"]);
    if (value["name_pos"].isString()) need(named, "TUTORIAL_CHARACTER", value["name"]);
    for (const std::string& key : value.getMemberNames()) collectNamed(value[key], named);
}

// The base data's own tables: each row's names.
void collectTables(const Json::Value& base, Named& named) {
    const struct {
        const char* table;
        const char* key;
        std::vector<const char*> types;
    } tables[] = {{"tb_object", "object_id", {"OBJECT", "OBJECT_TEXT"}},
                  {"toy_list", "toy_id", {"TOY_NAME", "TOY_TEXT"}},
                  {"tb_base_item", "item_id", {"ITEM_NAME", "ITEM_TEXT"}},
                  {"tb_candy_product_list", "product_id", {"CANDY"}},
                  {"tb_toy_collection", "collection_id", {"COLLECTION_NAME"}}};
    for (const auto& table : tables) {
        for (const Json::Value& row : base[table.table]) {
            for (const char* type : table.types) need(named, type, row[table.key]);
        }
    }
}

TEST_F(TextContentTest, EveryIdTheBaseDataAndTheFixturesUseIsNamedInEveryLanguagesDocument) {
    Named named;
    const Json::Value base = jsonOf("content/server/base_info.json");
    collectTables(base, named);
    collectNamed(base, named);
    collectNamed(jsonOf("content/server/event_info.json"), named);
    for (const auto& entry : fs::directory_iterator("content/server/actions")) collectNamed(jsonOf(entry.path()), named);
    ASSERT_GT(named.size(), 150u);
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        const Json::Value document = jsonOf(fs::path("content/server") / (std::string("lang_info_") + locale + ".json"));
        std::map<std::pair<std::string, std::string>, std::string> texts;
        for (const Json::Value& entry : document["langinfo"]) {
            // the conversation types share one table in the game
            std::string type = entry["type"].asString();
            if (type == "TUTORIAL_INFO") type = "TUTORIAL_CONVERSATION";
            texts.emplace(std::make_pair(type, idText(entry["id"])), entry["name"].asString());
        }
        for (const auto& [type, id] : named) {
            const auto found = texts.find({type, id});
            EXPECT_TRUE(found != texts.end() && !found->second.empty()) << type << " " << id;
        }
    }
}

}  // namespace
