/*
 * Turns the JSON text of a layout file into a LayoutDocument, checking the type of each value it
 * takes. parse() hands over to parseDocument(), which descends through parseNode() for the tree
 * and parseTimeline() for the timelines; single values go through read() and readRequired(), which
 * pick the Field specialization for the wanted type. The path of the current object is passed down
 * so that a log line names the exact place. The first malformed value is logged by fail() and
 * false travels back up, while unknown keys are only logged.
 */
#include "engine/layout/LayoutParser.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/GLConstants.h"
#include "platform/common/JsonParse.h"
#include "engine/base/Log.h"

namespace engine::layout {

namespace {

// --- value conversions: each checks the JSON type before converting ---------------------------------

template <class T>
struct Field;

// Each specialization pairs a conversion with the wording that read() puts after "expected" in its
// log line. The general template has no body, so reading a property of a type without a
// specialization does not compile.
template <>
struct Field<bool> {
    static constexpr const char* expected = "true or false";
    static bool convert(const Json::Value& v, bool& out) {
        if (!v.isBool()) return false;
        out = v.asBool();
        return true;
    }
};

template <>
struct Field<int> {
    static constexpr const char* expected = "an integer";
    static bool convert(const Json::Value& v, int& out) {
        // A JSON number without a fraction counts as an integer, so 2.0 is accepted and 2.5 is
        // refused.
        if (!v.isInt()) return false;
        out = v.asInt();
        return true;
    }
};

template <>
struct Field<double> {
    static constexpr const char* expected = "a number";
    static bool convert(const Json::Value& v, double& out) {
        // isDouble() is also true for integers, so a file may write 2 where 2.0 is meant.
        if (!v.isDouble()) return false;
        out = v.asDouble();
        return true;
    }
};

template <>
struct Field<float> {
    static constexpr const char* expected = "a number";
    static bool convert(const Json::Value& v, float& out) {
        if (!v.isDouble()) return false;
        out = v.asFloat();
        return true;
    }
};

template <>
struct Field<uint8_t> {
    static constexpr const char* expected = "an integer from 0 to 255";
    static bool convert(const Json::Value& v, uint8_t& out) {
        // The type is checked before asInt(), which can't convert every kind of value. The range
        // check comes before the cast, which would otherwise turn 300 into 44.
        if (!v.isInt() || v.asInt() < 0 || v.asInt() > 255) return false;
        out = static_cast<uint8_t>(v.asInt());
        return true;
    }
};

template <>
struct Field<std::string> {
    static constexpr const char* expected = "a string";
    static bool convert(const Json::Value& v, std::string& out) {
        if (!v.isString()) return false;
        out = v.asString();
        return true;
    }
};

// An array of exactly N elements, each converted as T.
template <class T, std::size_t N>
bool convertArray(const Json::Value& v, std::array<T, N>& out) {
    // The exact size matters: elements missing from a short list would read as null, and extra
    // ones would be dropped without a word. If an element fails, the ones before it are already
    // written, so callers convert into a local array and copy it only on success.
    if (!v.isArray() || v.size() != N) return false;
    for (Json::ArrayIndex i = 0; i < N; ++i) {
        if (!Field<T>::convert(v[i], out[i])) return false;
    }
    return true;
}

template <>
struct Field<Vec2> {
    static constexpr const char* expected = "[x, y]";
    static bool convert(const Json::Value& v, Vec2& out) {
        std::array<float, 2> xy{};
        if (!convertArray(v, xy)) return false;
        out = Vec2(xy[0], xy[1]);
        return true;
    }
};

template <>
struct Field<Size> {
    static constexpr const char* expected = "[width, height]";
    static bool convert(const Json::Value& v, Size& out) {
        std::array<float, 2> wh{};
        if (!convertArray(v, wh)) return false;
        out = Size(wh[0], wh[1]);
        return true;
    }
};

template <>
struct Field<ScaleXY> {
    static constexpr const char* expected = "a number or [sx, sy]";
    static bool convert(const Json::Value& v, ScaleXY& out) {
        float uniform = 1.f;
        // A bare number is tried first and serves both axes: 2 gives (2, 2), while [2, 1] falls
        // through to the pair below.
        if (Field<float>::convert(v, uniform)) {
            out = ScaleXY{uniform, uniform};
            return true;
        }
        std::array<float, 2> xy{};
        if (!convertArray(v, xy)) return false;
        out = ScaleXY{xy[0], xy[1]};
        return true;
    }
};

template <>
struct Field<Color3B> {
    static constexpr const char* expected = "[r, g, b] of 0 to 255";
    static bool convert(const Json::Value& v, Color3B& out) {
        // The elements go through the uint8_t conversion, so one channel outside 0 to 255 refuses
        // the whole colour.
        std::array<uint8_t, 3> c{};
        if (!convertArray(v, c)) return false;
        out = Color3B(c[0], c[1], c[2]);
        return true;
    }
};

template <>
struct Field<Color4B> {
    static constexpr const char* expected = "[r, g, b, a] of 0 to 255";
    static bool convert(const Json::Value& v, Color4B& out) {
        std::array<uint8_t, 4> c{};
        if (!convertArray(v, c)) return false;
        out = Color4B(c[0], c[1], c[2], c[3]);
        return true;
    }
};

template <>
struct Field<FlipXY> {
    static constexpr const char* expected = "[flipX, flipY] of true or false";
    static bool convert(const Json::Value& v, FlipXY& out) {
        std::array<bool, 2> xy{};
        if (!convertArray(v, xy)) return false;
        out = FlipXY{xy[0], xy[1]};
        return true;
    }
};

template <>
struct Field<Insets> {
    static constexpr const char* expected = "[left, top, right, bottom]";
    static bool convert(const Json::Value& v, Insets& out) {
        // The order in the file is left, top, right, bottom, and the values are handed on in that
        // order; [4, 8, 4, 8] means 4 at the sides and 8 at top and bottom.
        std::array<float, 4> ltrb{};
        if (!convertArray(v, ltrb)) return false;
        out = Insets{ltrb[0], ltrb[1], ltrb[2], ltrb[3]};
        return true;
    }
};

template <>
struct Field<Outline> {
    static constexpr const char* expected = "[r, g, b, a, width]";
    static bool convert(const Json::Value& v, Outline& out) {
        // convertArray() doesn't fit, because the fifth element has another type and range than
        // the four colour channels. [0, 0, 0, 255, 2] is an opaque black outline of width 2; a
        // width of 1.5 or -1 is refused, and 0 is accepted.
        if (!v.isArray() || v.size() != 5) return false;
        std::array<uint8_t, 4> c{};
        for (Json::ArrayIndex i = 0; i < 4; ++i) {
            if (!Field<uint8_t>::convert(v[i], c[i])) return false;
        }
        int width = 0;
        if (!Field<int>::convert(v[4], width) || width < 0) return false;
        out = Outline{Color4B(c[0], c[1], c[2], c[3]), width};
        return true;
    }
};

// A GL blend factor by its name without the "GL_" prefix, or by its number.
bool convertBlendFactor(const Json::Value& v, GLenum& out) {
    static const std::array<std::pair<const char*, GLenum>, 10> names{{
        {"ZERO", GL_ZERO},
        {"ONE", GL_ONE},
        {"SRC_COLOR", GL_SRC_COLOR},
        {"ONE_MINUS_SRC_COLOR", GL_ONE_MINUS_SRC_COLOR},
        {"SRC_ALPHA", GL_SRC_ALPHA},
        {"ONE_MINUS_SRC_ALPHA", GL_ONE_MINUS_SRC_ALPHA},
        {"DST_ALPHA", GL_DST_ALPHA},
        {"ONE_MINUS_DST_ALPHA", GL_ONE_MINUS_DST_ALPHA},
        {"DST_COLOR", GL_DST_COLOR},
        {"ONE_MINUS_DST_COLOR", GL_ONE_MINUS_DST_COLOR},
    }};
    // A number is passed on as it is, without a look at the table, so factors that have no name
    // here can still be given. 1 and "ONE" mean the same.
    if (v.isInt() && v.asInt() >= 0) {
        out = static_cast<GLenum>(v.asInt());
        return true;
    }
    if (!v.isString()) return false;
    const std::string name = v.asString();
    const auto it = std::find_if(names.begin(), names.end(), [&](const auto& entry) { return name == entry.first; });
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

template <>
struct Field<BlendFunc> {
    static constexpr const char* expected = "[source, destination] of GL blend factors";
    static bool convert(const Json::Value& v, BlendFunc& out) {
        if (!v.isArray() || v.size() != 2) return false;
        // The source may already be written when the destination fails. That does no harm in
        // read(), which converts into a local value and drops it on failure.
        return convertBlendFactor(v[0], out.src) && convertBlendFactor(v[1], out.dst);
    }
};

template <class Enum, std::size_t N>
bool convertName(const Json::Value& v, const std::array<std::pair<const char*, Enum>, N>& names, Enum& out) {
    // Shared by the alignment tables below. The comparison is exact, so "Left" doesn't match
    // "left", and out is left alone when nothing matches.
    if (!v.isString()) return false;
    const std::string name = v.asString();
    for (const auto& [each, value] : names) {
        if (name == each) {
            out = value;
            return true;
        }
    }
    return false;
}

template <>
struct Field<TextAlignment> {
    static constexpr const char* expected =
        "[horizontal, vertical] of \"left\", \"center\", \"right\" and \"top\", \"center\", \"bottom\"";
    static bool convert(const Json::Value& v, TextAlignment& out) {
        static const std::array<std::pair<const char*, TextHAlignment>, 3> horizontal{{
            {"left", TextHAlignment::LEFT}, {"center", TextHAlignment::CENTER}, {"right", TextHAlignment::RIGHT}}};
        static const std::array<std::pair<const char*, TextVAlignment>, 3> vertical{{
            {"top", TextVAlignment::TOP}, {"center", TextVAlignment::CENTER}, {"bottom", TextVAlignment::BOTTOM}}};
        // The order is fixed, horizontal first: ["left", "top"] is accepted and ["top", "left"]
        // fails, because each element is looked up in its own table only. "center" is in both.
        return v.isArray() && v.size() == 2 && convertName(v[0], horizontal, out.horizontal) &&
               convertName(v[1], vertical, out.vertical);
    }
};

// --- the keys each part of the format knows ----------------------------------------------------------

const std::vector<std::string>& commonNodeKeys() {
    // This list only decides what logUnknownKeys() reports; the reading is done in
    // parseIdentity(), parseNodeProperties(), parseCustom() and parseChildren(). A key added there
    // but not here would take effect and still be logged as ignored.
    static const std::vector<std::string> keys{
        "kind", "class", "id", "member", "bind", "anchor", "ignoreAnchor", "position", "size", "scale",
        "rotation", "visible", "tag", "name", "z", "color", "opacity", "custom", "children"};
    return keys;
}

std::vector<std::string> kindKeys(NodeKind kind) {
    // These must stay in step with parseKindProperties() and the functions it calls. The list
    // depends on the kind, so "insets" on a Sprite is reported as unknown although a Scale9Sprite
    // takes it. Kinds under default have the common keys only.
    switch (kind) {
        case NodeKind::Sprite:
            return {"texture", "frame", "sheet", "flip", "blend"};
        case NodeKind::Scale9Sprite:
            return {"texture", "frame", "sheet", "blend", "insets"};
        case NodeKind::Label:
            return {"text", "font", "systemFont", "fontSize", "dimensions", "align", "textColor", "outline"};
        case NodeKind::MenuItemImage:
            return {"normal", "selected", "disabled", "enabled", "selector", "selectorTarget"};
        case NodeKind::ParticleSystem:
            return {"particle", "texture"};
        case NodeKind::File:
            return {"file"};
        default:
            return {};
    }
}

std::vector<std::string> nodeKeys(NodeKind kind) {
    std::vector<std::string> keys = commonNodeKeys();
    const std::vector<std::string> own = kindKeys(kind);
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

// Kinds whose size comes from their content.
bool sizeFromContent(NodeKind kind) {
    // Scale9Sprite is left out on purpose of this test: its "size" is kept, as are those of the
    // remaining kinds.
    return kind == NodeKind::Sprite || kind == NodeKind::Label || kind == NodeKind::MenuItemImage;
}

// The document itself has the empty path; its keys are named alone ("root", "timelines[0]").
std::string childPath(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

// The pointer leads into the path's own buffer, so it is good only while that string lives; the
// callers use it within one log call.
const char* where(const std::string& path) { return path.empty() ? "(document)" : path.c_str(); }

// Gives list elements their place in log lines: "root.children" and 2 become "root.children[2]".
std::string indexPath(const std::string& path, Json::ArrayIndex index) {
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace

// --- document ----------------------------------------------------------------------------------------

bool LayoutParser::parse(const std::string& fileName, const std::string& text, LayoutDocument& document) {
    // The parser object lives for this one call and carries the file name for the log lines. On
    // false the document may be partly filled, since the nodes and timelines are written into it
    // as they are read.
    LayoutParser parser(fileName);
    Json::Value json;
    std::string errors;
    if (!platform::parseJson(text, json, &errors)) return parser.fail("", "not JSON: " + errors);
    return parser.parseDocument(json, document);
}

bool LayoutParser::parseDocument(const Json::Value& json, LayoutDocument& document) {
    // The member lookups further on need an object, so this check comes before all of them.
    if (!json.isObject()) return fail("", "expected an object");
    int version = 0;
    // The version is settled before the rest is looked at, so a file of another version is
    // reported as that and not by whatever key happens to differ.
    if (!readRequired(json, "layout", "", version)) return false;
    if (version != 1) return fail("layout", "unknown version " + std::to_string(version));
    logUnknownKeys(json, "", {"layout", "root", "timelines", "autoPlay"});
    if (!json.isMember("root")) return fail("root", "missing");
    if (!parseNode(json["root"], "root", document.root)) return false;
    // The kind is known only once the node has been parsed. The rule holds for the root alone; a
    // File among the children passes.
    if (document.root.kind == NodeKind::File) return fail("root", "a file's root cannot be a File");
    std::optional<std::string> autoPlay;
    if (!read(json, "autoPlay", "", autoPlay)) return false;
    document.autoPlay = autoPlay.value_or("");
    // Timelines are optional, and a file without them is complete here. The auto-play name is
    // stored as text and not compared with the timelines' names.
    if (!json.isMember("timelines")) return true;
    const Json::Value& timelines = json["timelines"];
    if (!timelines.isArray()) return fail("timelines", "expected a list");
    for (Json::ArrayIndex i = 0; i < timelines.size(); ++i) {
        TimelineSpec timeline;
        // The position in the list goes along as the id for a timeline that gives none.
        if (!parseTimeline(timelines[i], indexPath("timelines", i), static_cast<int>(i), timeline)) return false;
        document.timelines.push_back(std::move(timeline));
    }
    return true;
}

// --- nodes -------------------------------------------------------------------------------------------

bool LayoutParser::parseNode(const Json::Value& json, const std::string& path, NodeSpec& node) {
    if (!json.isObject()) return fail(path, "expected a node object");
    std::string kindName;
    // The kind comes first because both the list of known keys and the kind's own properties
    // depend on it. An unknown kind fails the whole file, unlike an unknown key.
    if (!readRequired(json, "kind", path, kindName)) return false;
    if (!nodeKindFromName(kindName, node.kind)) return fail(childPath(path, "kind"), "unknown kind '" + kindName + "'");
    logUnknownKeys(json, path, nodeKeys(node.kind));
    // The && chain stops at the first part that fails, so one malformed value gives one log line
    // and the parts after it are not read.
    return parseIdentity(json, path, node) && parseNodeProperties(json, path, node.properties) &&
           parseKindProperties(json, path, node) && parseCustom(json, path, node.custom) &&
           parseChildren(json, path, node.children);
}

bool LayoutParser::parseIdentity(const Json::Value& json, const std::string& path, NodeSpec& node) {
    std::optional<std::string> className, id, member;
    if (!read(json, "class", path, className) || !read(json, "id", path, id) || !read(json, "member", path, member) ||
        !readTarget(json, "bind", path, node.bind)) {
        return false;
    }
    node.className = className.value_or("");
    node.member = member.value_or("");
    // A node with member "title" and no id gets the id "title"; with neither, the id is empty. An
    // id written as "" counts as given and stays empty.
    node.id = id.value_or(node.member);
    return true;
}

bool LayoutParser::parseNodeProperties(const Json::Value& json, const std::string& path, NodeProperties& p) {
    // Properties the file leaves out stay empty optionals, which keeps "not given" apart from a
    // given 0 or false. None of them is required.
    return read(json, "anchor", path, p.anchor) && read(json, "ignoreAnchor", path, p.ignoreAnchor) &&
           read(json, "position", path, p.position) && read(json, "size", path, p.size) &&
           read(json, "scale", path, p.scale) && read(json, "rotation", path, p.rotation) &&
           read(json, "visible", path, p.visible) && read(json, "tag", path, p.tag) &&
           read(json, "name", path, p.name) && read(json, "z", path, p.z) && read(json, "color", path, p.color) &&
           read(json, "opacity", path, p.opacity);
}

bool LayoutParser::parseKindProperties(const Json::Value& json, const std::string& path, NodeSpec& node) {
    // A size on such a kind is not an error: it is logged, then cleared so that nothing later sees
    // it. This has to follow parseNodeProperties(), which fills it in.
    if (node.properties.size && sizeFromContent(node.kind)) {
        log("layout '%s': %s: 'size' ignored: a %s takes its size from its content", _fileName.c_str(),
            path.c_str(), nodeKindName(node.kind));
        node.properties.size.reset();
    }
    switch (node.kind) {
        case NodeKind::Sprite:
        case NodeKind::Scale9Sprite:
            return parseSprite(json, path, node.kind, node.sprite);
        case NodeKind::Label:
            return parseLabel(json, path, node.label);
        case NodeKind::MenuItemImage:
            return parseMenuItem(json, path, node.item);
        case NodeKind::ParticleSystem:
            return parseParticle(json, path, node.particle);
        case NodeKind::File:
            // "file" is the only property of a kind that must be present; those of the other kinds
            // are optional.
            return readRequired(json, "file", path, node.file);
        default:
            return true;
    }
}

bool LayoutParser::parseSpriteImage(const Json::Value& json, const std::string& path, SpriteImage& image) {
    return read(json, "texture", path, image.texture) && read(json, "frame", path, image.frame) &&
           read(json, "sheet", path, image.sheet);
}

bool LayoutParser::parseSprite(const Json::Value& json, const std::string& path, NodeKind kind,
                               SpriteProperties& sprite) {
    if (!parseSpriteImage(json, path, sprite.image) || !read(json, "blend", path, sprite.blend)) return false;
    // The two kinds share the image and the blend; "flip" belongs to Sprite and "insets" to
    // Scale9Sprite, in line with kindKeys().
    return kind == NodeKind::Sprite ? read(json, "flip", path, sprite.flip) : read(json, "insets", path, sprite.insets);
}

bool LayoutParser::parseLabel(const Json::Value& json, const std::string& path, LabelProperties& label) {
    // Font and system font are read independently, so a file may give both, and no choice between
    // them is made here.
    return read(json, "text", path, label.text) && read(json, "font", path, label.font) &&
           read(json, "systemFont", path, label.systemFont) && read(json, "fontSize", path, label.fontSize) &&
           read(json, "dimensions", path, label.dimensions) && read(json, "align", path, label.align) &&
           read(json, "textColor", path, label.textColor) && read(json, "outline", path, label.outline);
}

bool LayoutParser::parseMenuItem(const Json::Value& json, const std::string& path, MenuItemProperties& item) {
    // "selectorTarget" goes through readTarget(), so it becomes Root when absent, even if the item
    // names no selector.
    return read(json, "normal", path, item.normal) && read(json, "selected", path, item.selected) &&
           read(json, "disabled", path, item.disabled) && read(json, "enabled", path, item.enabled) &&
           read(json, "selector", path, item.selector) && readTarget(json, "selectorTarget", path, item.selectorTarget);
}

bool LayoutParser::parseParticle(const Json::Value& json, const std::string& path, ParticleProperties& particle) {
    return read(json, "particle", path, particle.particle) && read(json, "texture", path, particle.texture);
}

bool LayoutParser::parseCustom(const Json::Value& json, const std::string& path, std::vector<CustomProperty>& custom) {
    if (!json.isMember("custom")) return true;
    const Json::Value& list = json["custom"];
    const std::string listPath = childPath(path, "custom");
    if (!list.isArray()) return fail(listPath, "expected a list");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        CustomProperty property;
        // The element is parsed into a local and appended only when it succeeded, so the list
        // never holds a half-read property.
        if (!parseCustomProperty(list[i], indexPath(listPath, i), property)) return false;
        custom.push_back(std::move(property));
    }
    return true;
}

bool LayoutParser::parseCustomProperty(const Json::Value& json, const std::string& path, CustomProperty& property) {
    if (!json.isObject()) return fail(path, "expected {\"name\", \"type\", \"value\"}");
    logUnknownKeys(json, path, {"name", "type", "value"});
    std::string type;
    if (!readRequired(json, "name", path, property.name) || !readRequired(json, "type", path, type)) return false;
    // The declared type, not the look of the JSON value, picks the variant's alternative: "float"
    // with the value 2 stores the float 2, and "int" with 2.5 fails. The typed locals make sure
    // that the assignment selects exactly that alternative.
    if (type == "string") {
        std::string value;
        if (!readRequired(json, "value", path, value)) return false;
        property.value = value;
    } else if (type == "float") {
        float value = 0.f;
        if (!readRequired(json, "value", path, value)) return false;
        property.value = value;
    } else if (type == "int") {
        int value = 0;
        if (!readRequired(json, "value", path, value)) return false;
        property.value = value;
    } else if (type == "bool") {
        bool value = false;
        if (!readRequired(json, "value", path, value)) return false;
        property.value = value;
    } else {
        return fail(childPath(path, "type"), "unknown type '" + type + "' (string, float, int or bool)");
    }
    return true;
}

bool LayoutParser::parseChildren(const Json::Value& json, const std::string& path, std::vector<NodeSpec>& children) {
    if (!json.isMember("children")) return true;
    const Json::Value& list = json["children"];
    const std::string listPath = childPath(path, "children");
    if (!list.isArray()) return fail(listPath, "expected a list");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        NodeSpec child;
        // Parsing recurses through parseNode(), so the call depth follows the nesting in the file,
        // and the path grows with it, as in "root.children[0].children[2]". The order of the list
        // is kept.
        if (!parseNode(list[i], indexPath(listPath, i), child)) return false;
        children.push_back(std::move(child));
    }
    return true;
}

// --- timelines ---------------------------------------------------------------------------------------

bool LayoutParser::parseTimeline(const Json::Value& json, const std::string& path, int index,
                                 TimelineSpec& timeline) {
    if (!json.isObject()) return fail(path, "expected a timeline object");
    logUnknownKeys(json, path, {"name", "id", "duration", "next", "keys"});
    std::optional<int> id;
    std::optional<std::string> next;
    // Name and duration must be given, while id and next may be left out.
    if (!readRequired(json, "name", path, timeline.name) || !readRequired(json, "duration", path, timeline.duration) ||
        !read(json, "id", path, id) || !read(json, "next", path, next)) {
        return false;
    }
    // A duration of 0 is allowed; AnimationManager completes such a timeline at its first step.
    if (timeline.duration < 0.0) return fail(childPath(path, "duration"), "negative");
    // Without an id the third timeline gets 2, its index. Given ids are not compared with these,
    // and a lookup in AnimationManager takes the first match.
    timeline.id = id.value_or(index);
    timeline.next = next.value_or("");
    if (!json.isMember("keys")) return true;
    const Json::Value& keys = json["keys"];
    const std::string keysPath = childPath(path, "keys");
    if (!keys.isArray()) return fail(keysPath, "expected a list");
    for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
        TimelineKey key;
        // Keys are appended in file order and are not sorted by time here.
        if (!parseKey(keys[i], indexPath(keysPath, i), key)) return false;
        timeline.keys.push_back(std::move(key));
    }
    return true;
}

bool LayoutParser::parseKey(const Json::Value& json, const std::string& path, TimelineKey& key) {
    if (!json.isObject()) return fail(path, "expected a key object");
    logUnknownKeys(json, path, {"at", "node", "visible", "position", "scale", "rotation", "opacity", "color",
                                "texture", "frame", "sheet"});
    // A key shares the node's property type but can set only the six properties read below, plus
    // the image. Others, such as "size" or "anchor", are logged as unknown.
    NodeProperties& changes = key.changes;
    if (!readRequired(json, "at", path, key.at) || !readRequired(json, "node", path, key.nodeId)) return false;
    // 0 is allowed and means a key applied as soon as the timeline starts. The time is not
    // compared with the timeline's duration.
    if (key.at < 0.0) return fail(childPath(path, "at"), "negative");
    return read(json, "visible", path, changes.visible) && read(json, "position", path, changes.position) &&
           read(json, "scale", path, changes.scale) && read(json, "rotation", path, changes.rotation) &&
           read(json, "opacity", path, changes.opacity) && read(json, "color", path, changes.color) &&
           parseSpriteImage(json, path, key.image);
}

// --- field readers -----------------------------------------------------------------------------------

template <class T>
bool LayoutParser::read(const Json::Value& json, const char* key, const std::string& path, std::optional<T>& out) {
    // An absent key is a success that leaves out untouched. A key written as null is present,
    // though, so it goes to the conversion, and the types here refuse it.
    if (!json.isMember(key)) return true;
    T value{};
    if (!Field<T>::convert(json[key], value)) {
        return fail(childPath(path, key), std::string("expected ") + Field<T>::expected);
    }
    out = std::move(value);
    return true;
}

template <class T>
bool LayoutParser::readRequired(const Json::Value& json, const char* key, const std::string& path, T& out) {
    if (!json.isMember(key)) return fail(childPath(path, key), "missing");
    // Once the key is known to be present, a successful read() has filled the optional, so it can
    // be dereferenced without another check.
    std::optional<T> value;
    if (!read(json, key, path, value)) return false;
    out = std::move(*value);
    return true;
}

bool LayoutParser::readTarget(const Json::Value& json, const char* key, const std::string& path, LayoutTarget& out) {
    std::optional<std::string> name;
    if (!read(json, key, path, name)) return false;
    // An absent key and "root" give the same result, and out is written in both cases, whatever it
    // held before.
    if (!name || *name == "root") {
        out = LayoutTarget::Root;
    } else if (*name == "owner") {
        out = LayoutTarget::Owner;
    } else {
        return fail(childPath(path, key), "expected \"root\" or \"owner\"");
    }
    return true;
}

void LayoutParser::logUnknownKeys(const Json::Value& json, const std::string& path,
                                  const std::vector<std::string>& known) const {
    // Only a log line comes of this, so a misspelt optional key, such as "postion", leaves its
    // property unset and the file still loads. The value must be an object for its member names to
    // be read.
    for (const std::string& key : json.getMemberNames()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            log("layout '%s': %s: unknown key '%s' ignored", _fileName.c_str(), where(path), key.c_str());
        }
    }
}

// Returns false in every case, so that a caller can log and give up in one statement with "return
// fail(...)". Only the place where the problem is found calls it; the functions above just pass
// the false on.
bool LayoutParser::fail(const std::string& path, const std::string& problem) const {
    log("layout '%s' is malformed: %s: %s", _fileName.c_str(), where(path), problem.c_str());
    return false;
}

}  // namespace engine::layout
