/*
 * Lets the base button run its press and release, then sets the two images back to match the
 * checked flag.
 */
#include "UI/CheckButton.h"

void CheckButton::setChecked(bool checked) {
    // Stored before the branch because unselected() reads the flag.
    _checked = checked;
    if (checked) {
        showSelectedImage(true);
    } else {
        unselected();
    }
}

void CheckButton::selected() {
    JellButton::selected();
    if (!_checked) showSelectedImage(false);
}

void CheckButton::unselected() {
    JellButton::unselected();
    if (_checked) showSelectedImage(true);
}

void CheckButton::showSelectedImage(bool selectedImage) {
    engine::Node* normal = getNormalImage();
    engine::Node* selected = getSelectedImage();
    if (!isEnabled() || !normal || !selected) return;
    normal->setVisible(!selectedImage);
    selected->setVisible(selectedImage);
}
