/*
 * Reads a whole XML document into a tinyxml2 tree and then walks that tree, turning each element
 * and text node into a delegate call. Both init with a supported encoding and setDelegator must
 * come before parse. The path form of parse loads the bytes through FileUtils and hands them to
 * the form that takes memory.
 */
#include "engine/platform/SAXParser.h"

#include <tinyxml2.h>

#include <strings.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

class DelegateVisitor : public tinyxml2::XMLVisitor {
public:
    DelegateVisitor(SAXParser* parser, SAXDelegator* delegator) : _parser(parser), _delegator(delegator) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* first) override {
        // The pointers lead into the parsed document, and the array dies with this call, so a
        // delegate must copy what it wants to keep.
        std::vector<const char*> atts;
        for (const tinyxml2::XMLAttribute* a = first; a; a = a->Next()) {
            atts.push_back(a->Name());
            atts.push_back(a->Value());
        }
        atts.push_back(nullptr);
        _delegator->startElement(_parser, element.Name(), atts.data());
        // Returning false would make tinyxml2 skip the children of this element.
        return true;
    }
    bool VisitExit(const tinyxml2::XMLElement& element) override {
        _delegator->endElement(_parser, element.Name());
        return true;
    }
    bool Visit(const tinyxml2::XMLText& text) override {
        const char* value = text.Value();
        _delegator->textHandler(_parser, value, static_cast<int>(std::char_traits<char>::length(value)));
        return true;
    }

private:
    SAXParser* _parser;
    SAXDelegator* _delegator;
};

}  // namespace

bool SAXParser::init(const char* encoding) {
    // The null test comes first, since strcasecmp needs a real string. A later failed init makes
    // the parser unready again.
    _ready = encoding && strcasecmp(encoding, "UTF-8") == 0;
    if (!_ready) log("SAXParser: unsupported encoding '%s'", encoding ? encoding : "");
    return _ready;
}

bool SAXParser::parse(const std::string& fullPath) {
    const Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (data.isNull()) {
        log("SAXParser: cannot read '%s'", fullPath.c_str());
        return false;
    }
    return parse(reinterpret_cast<const char*>(data.getBytes()), static_cast<std::size_t>(data.getSize()));
}

bool SAXParser::parse(const char* xmlData, std::size_t dataLength) {
    if (!_ready || !_delegator) {
        log("SAXParser: parse without %s", _ready ? "a delegate" : "init");
        return false;
    }
    if (!xmlData || dataLength == 0) {
        log("SAXParser: empty document");
        return false;
    }
    tinyxml2::XMLDocument document;
    // The tree is local, so it lives just as long as the walk below.
    if (document.Parse(xmlData, dataLength) != tinyxml2::XML_SUCCESS) {
        log("SAXParser: malformed XML: %s", document.ErrorStr());
        return false;
    }
    DelegateVisitor visitor(this, _delegator);
    document.Accept(&visitor);
    return true;
}

}  // namespace engine
