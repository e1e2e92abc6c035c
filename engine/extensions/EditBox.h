#pragma once
// A one-line text field over a nine-patch background, showing its text or, while empty, its placeholder.
//
// A tap inside opens the keyboard; one box at a time has it. What the player types reaches the box with
// the open keyboard through typeText() and pressDone(), the entries of the host's keyboard and of tests.
// Typed text is cut to the maximum length in code points; only typing, opening, closing and Done call the
// delegate, never setText().
#include <string>

#include "engine/base/Color.h"
#include "engine/core/Node.h"

namespace engine {

class EditBox;
class Label;
class Scale9Sprite;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    // With the whole text after the change.
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxReturn(EditBox*) {}
};

class EditBox : public Node {
public:
    enum class InputMode { ANY, SINGLE_LINE };
    enum class KeyboardReturnType { DEFAULT, DONE };

    // The background is stretched to the size; without one the box shows only its text.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // --- text ----------------------------------------------------------------------------------------
    // Cut to the maximum length like typed text; the delegate hears nothing.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const;
    void setFontSize(float fontSize);
    float getFontSize() const;
    void setFontColor(const Color4B& color);
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
    const Color4B& getFontColor() const;

    // --- placeholder (shown while the text is empty) --------------------------------------------------
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const;
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontName(const std::string& fontName);
    const std::string& getPlaceholderFontName() const;
    void setPlaceholderFontSize(float fontSize);
    float getPlaceholderFontSize() const;
    void setPlaceholderFontColor(const Color4B& color);
    void setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }
    const Color4B& getPlaceholderFontColor() const;

    // --- input ---------------------------------------------------------------------------------------
    // In code points; 0 or less means no limit. Applies to text set or typed afterwards.
    void setMaxLength(int maxLength) { _maxLength = maxLength; }
    int getMaxLength() const { return _maxLength; }
    // A single-line box drops the line breaks from typed text.
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setReturnType(KeyboardReturnType returnType) { _returnType = returnType; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    // --- keyboard ------------------------------------------------------------------------------------
    // Opening begins editing (closing another box's keyboard first); closing from code ends it.
    void openKeyboard();
    void closeKeyboard();
    bool isKeyboardOpen() const;
    // The box whose keyboard is open, or null: where the host sends what is typed.
    static EditBox* getKeyboardOwner();
    // Appends to the text and reports the whole (cut) text; ignored with the keyboard closed.
    void typeText(const std::string& typed);
    // Closes the keyboard, then calls editing ended and return.
    void pressDone();

    // --- delegate (not retained) ---------------------------------------------------------------------
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

protected:
    EditBox() = default;

private:
    void listenForTaps();
    bool takesTouchAt(const Vec2& world) const;
    std::string cutToMaxLength(const std::string& text) const;
    // Shows the text, or the placeholder while the text is empty.
    void showText();

    Label* _textLabel = nullptr;         // a child
    Label* _placeholderLabel = nullptr;  // a child
    std::string _text;
    int _maxLength = 0;
    InputMode _inputMode = InputMode::ANY;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
};

}  // namespace engine
