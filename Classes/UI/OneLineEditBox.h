#pragma once
// The one-line name field of the game's layouts (the friend search, the nickname and the town name): an input
// box over the holder's whole size, in the locale's bold font, at most 13 characters, Done as its return key.
// Typed white space never stays in it.
#include <string>

namespace engine {
class EditBox;
class Node;
}  // namespace engine

namespace OneLineEditBox {

inline constexpr int kMaxLength = 13;

// Added to the holder and centred in it, without a delegate;
// null when the box cannot be made.
engine::EditBox* create(engine::Node* holder, float fontSize);
// For a text change: plays the typing sound and strips ASCII white space from the box's text (bytes of 128
// and above are never white space). Returns the cleaned text.
std::string cleanTypedText(engine::EditBox* box, const std::string& text);

}  // namespace OneLineEditBox
