/*
 * Each loader() call creates a new loader, through which a layout reader can build the guest-login
 * warning.
 */
#pragma once
// Makes the layout class "GuestLoginAlarm".
#include "Title/GuestLoginAlarm.h"
#include "UI/UILayerLoader.h"

class GuestLoginAlarmLoader : public UILayerKindLoader<GuestLoginAlarm> {
public:
    ENGINE_CREATE_FUNC(GuestLoginAlarmLoader)
    static GuestLoginAlarmLoader* loader() { return create(); }

protected:
    GuestLoginAlarmLoader() = default;
};
