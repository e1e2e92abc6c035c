#pragma once
// The parts of the home answer that the inventory keeps, applied through its setters until it reads
// them itself. Main thread.
#include <json/value.h>

namespace InventoryHome {

// "user_status": the player's level and experience when the status is the player's own; another user's
// status changes nothing here. A status without "user_id" is a failed check.
void setUserStatus(const Json::Value& status);

}  // namespace InventoryHome
