#pragma once
// The speech of story and tutorial characters: a text label that types its text out one character at a
// time, kSecondsPerCharacter apiece. Typing advances only in the frames where the label is drawn; a tap
// on the dialog first calls showAll, then goes on once isShowingAll.
#include <cstdint>
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/label/Label.h"
#include "engine/layout/LabelTTFLoader.h"

class LabelTalk : public engine::Label {
public:
    static constexpr float kSecondsPerCharacter = 0.03f;

    ENGINE_CREATE_FUNC(LabelTalk)

    // Starts typing a new text from its first character; the text on screen changes at the next step.
    void setString(const std::string& text) override;
    const std::string& getFullText() const { return _fullText; }
    // The whole text at once.
    void showAll();
    bool isShowingAll() const { return _showingAll; }

    // The first `count` characters of a UTF-8 text: the whole text when it has no more, and "" when a
    // byte that cannot start a character is met on the way.
    static std::string utf8Prefix(const std::string& text, int count);

    using engine::Node::visit;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    LabelTalk() = default;

private:
    // One typing step: adds the time since the previous one and shows the characters it covers.
    void typeOn();
    void showText(const std::string& text);

    std::string _fullText;
    int64_t _lastMicros = 0;
    float _elapsed = 0.f;
    int _shownCharacters = 0;
    bool _showingAll = false;
};

// Makes the layout class "LabelTalk".
using LabelTalkLoader = LayoutLoader<LabelTalk, engine::LabelTTFLoader>;
