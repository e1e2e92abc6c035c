#pragma once
// An event-style XML reader: the delegate hears each element's start (with its attributes), its text
// and its end, in document order. Built on tinyxml2, which reads the whole text first, so a malformed
// document is refused before any callback runs.
#include <cstddef>
#include <string>

namespace engine {

class SAXDelegator {
public:
    virtual ~SAXDelegator() = default;
    // `atts` holds name, value, name, value, ... and ends with a null pointer.
    virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    // `s` is not null-terminated; `len` bytes of it are the text.
    virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

class SAXParser {
public:
    // Only "UTF-8" (any letter case) can be read; another encoding answers false.
    bool init(const char* encoding);
    void setDelegator(SAXDelegator* delegator) { _delegator = delegator; }

    // False, with an engine log line, when the parser was not set up, there is no delegate, the file
    // cannot be read or the text is not well-formed XML.
    bool parse(const std::string& fullPath);
    bool parse(const char* xmlData, std::size_t dataLength);

private:
    bool _ready = false;
    SAXDelegator* _delegator = nullptr;
};

}  // namespace engine
