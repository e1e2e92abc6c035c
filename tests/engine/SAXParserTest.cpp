#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SAXParser.h"
#include "tests/support/EngineTest.h"

namespace {

// Writes each callback as one line: "<name a=1 b=2", "text:...", ">name".
class RecordingDelegate : public engine::SAXDelegator {
public:
    std::vector<std::string> events;
    void* lastCtx = nullptr;

    void startElement(void* ctx, const char* name, const char** atts) override {
        lastCtx = ctx;
        std::string line = std::string("<") + name;
        for (int i = 0; atts[i]; i += 2) line += std::string(" ") + atts[i] + "=" + atts[i + 1];
        events.push_back(line);
    }
    void endElement(void* ctx, const char* name) override {
        lastCtx = ctx;
        events.push_back(std::string(">") + name);
    }
    void textHandler(void* ctx, const char* s, int len) override {
        lastCtx = ctx;
        events.push_back("text:" + std::string(s, len));
    }
};

class SAXParserTest : public testkit::EngineTest {};

TEST_F(SAXParserTest, CallsTheDelegateInDocumentOrderWithAttributesAndDecodedText) {
    RecordingDelegate delegate;
    engine::SAXParser parser;
    ASSERT_TRUE(parser.init("UTF-8"));
    parser.setDelegator(&delegate);
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map><image bg=\"sky.png\" name=\"a\">\n  <layer x=\"1\" y=\"2\"/>\n  <note>fish &amp; chips</note>\n"
        "</image></map>";
    ASSERT_TRUE(parser.parse(xml.data(), xml.size()));
    const std::vector<std::string> expected = {"<map",   "<image bg=sky.png name=a", "<layer x=1 y=2", ">layer",
                                               "<note",  "text:fish & chips",        ">note",          ">image",
                                               ">map"};
    EXPECT_EQ(delegate.events, expected);
    EXPECT_EQ(delegate.lastCtx, &parser);
}

TEST_F(SAXParserTest, ReadsAFileThroughTheSearchPaths) {
    engine::FileUtils::getInstance()->addOverlayFile("layouts/pieces.xml", "<root><a n=\"1\"/></root>");
    RecordingDelegate delegate;
    engine::SAXParser parser;
    ASSERT_TRUE(parser.init("utf-8"));
    parser.setDelegator(&delegate);
    ASSERT_TRUE(parser.parse(engine::FileUtils::getInstance()->fullPathForFilename("layouts/pieces.xml")));
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"<root", "<a n=1", ">a", ">root"}));
}

TEST_F(SAXParserTest, RefusesWhatItCannotReadBeforeAnyCallback) {
    struct Case {
        const char* name;
        const char* encoding;
        bool withDelegate;
        std::string xml;
    };
    const Case cases[] = {
        {"malformed", "UTF-8", true, "<root><open></root>"},
        {"repeated attribute", "UTF-8", true, "<root a=\"1\" a=\"2\"/>"},
        {"empty", "UTF-8", true, ""},
        {"other encoding", "ISO-8859-1", true, "<root/>"},
        {"no delegate", "UTF-8", false, "<root/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDelegate delegate;
        engine::SAXParser parser;
        parser.init(c.encoding);
        if (c.withDelegate) parser.setDelegator(&delegate);
        EXPECT_FALSE(parser.parse(c.xml.data(), c.xml.size()));
        EXPECT_TRUE(delegate.events.empty());
    }
    RecordingDelegate delegate;
    engine::SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&delegate);
    EXPECT_FALSE(parser.parse(std::string("no/such/file.xml")));
    EXPECT_TRUE(engineLogContains("SAXParser: cannot read 'no/such/file.xml'"));
}

}  // namespace
