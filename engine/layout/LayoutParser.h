#pragma once
// Turns a layout file's JSON text into a LayoutDocument. Every value is type-checked before it is
// converted: a value of the wrong type, a missing required key or an unknown kind makes the whole file
// malformed (logged with the file name and the key's path); unknown keys are logged and ignored.
#include <optional>
#include <string>
#include <vector>

#include <json/json.h>

#include "engine/layout/LayoutDocument.h"

namespace engine::layout {

class LayoutParser {
public:
    // False, with the reason logged, when the text is no well-formed layout document.
    static bool parse(const std::string& fileName, const std::string& text, LayoutDocument& document);

private:
    explicit LayoutParser(const std::string& fileName) : _fileName(fileName) {}

    bool parseDocument(const Json::Value& json, LayoutDocument& document);
    bool parseNode(const Json::Value& json, const std::string& path, NodeSpec& node);
    bool parseIdentity(const Json::Value& json, const std::string& path, NodeSpec& node);
    bool parseNodeProperties(const Json::Value& json, const std::string& path, NodeProperties& properties);
    bool parseKindProperties(const Json::Value& json, const std::string& path, NodeSpec& node);
    bool parseSpriteImage(const Json::Value& json, const std::string& path, SpriteImage& image);
    bool parseSprite(const Json::Value& json, const std::string& path, NodeKind kind, SpriteProperties& sprite);
    bool parseLabel(const Json::Value& json, const std::string& path, LabelProperties& label);
    bool parseMenuItem(const Json::Value& json, const std::string& path, MenuItemProperties& item);
    bool parseParticle(const Json::Value& json, const std::string& path, ParticleProperties& particle);
    bool parseCustom(const Json::Value& json, const std::string& path, std::vector<CustomProperty>& custom);
    bool parseCustomProperty(const Json::Value& json, const std::string& path, CustomProperty& property);
    bool parseChildren(const Json::Value& json, const std::string& path, std::vector<NodeSpec>& children);
    bool parseTimeline(const Json::Value& json, const std::string& path, int index, TimelineSpec& timeline);
    bool parseKey(const Json::Value& json, const std::string& path, TimelineKey& key);

    // The value under `key` converted into `out`; absent leaves `out` unset and succeeds.
    template <class T>
    bool read(const Json::Value& json, const char* key, const std::string& path, std::optional<T>& out);
    // Like read(), but the key must be there.
    template <class T>
    bool readRequired(const Json::Value& json, const char* key, const std::string& path, T& out);
    bool readTarget(const Json::Value& json, const char* key, const std::string& path, LayoutTarget& out);
    void logUnknownKeys(const Json::Value& json, const std::string& path,
                        const std::vector<std::string>& known) const;
    bool fail(const std::string& path, const std::string& problem) const;

    std::string _fileName;
};

}  // namespace engine::layout
