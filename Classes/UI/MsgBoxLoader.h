/*
 * Ties MsgBox to a node loader; loader() only forwards to create() and keeps no shared instance.
 */
#pragma once
// Makes the layout class "msg_box".
#include "UI/MsgBox.h"
#include "UI/UILayerLoader.h"

class MsgBoxLoader : public UILayerKindLoader<MsgBox> {
public:
    ENGINE_CREATE_FUNC(MsgBoxLoader)
    static MsgBoxLoader* loader() { return create(); }

protected:
    MsgBoxLoader() = default;
};
