/*
 * Holds just the gift balloon's destructor; its behaviour comes from ObjectBalloon.
 */
#include "Toy/ToyGiftBox.h"

ToyGiftBox::~ToyGiftBox() = default;
