#pragma once
// An elastic button with a checked state, shown by its selected image.
#include "UI/JellButton.h"

class CheckButton : public JellButton {
public:
    ENGINE_CREATE_FUNC(CheckButton)

    // Checking shows the selected image; unchecking runs the release (normal image and bounce, no action).
    void setChecked(bool checked);
    bool isChecked() const { return _checked; }

    // The press keeps the normal image of an unchecked button; the release keeps a checked one selected.
    void selected() override;
    void unselected() override;

protected:
    CheckButton() = default;

private:
    // A disabled button keeps its disabled image.
    void showSelectedImage(bool selectedImage);

    bool _checked = false;
};
