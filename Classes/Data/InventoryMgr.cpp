#include "Data/InventoryMgr.h"

#include <memory>

namespace {
std::unique_ptr<InventoryMgr>& holder() {
    static std::unique_ptr<InventoryMgr> instance;
    return instance;
}
}  // namespace

InventoryMgr* InventoryMgr::instance() {
    if (!holder()) holder().reset(new InventoryMgr());
    return holder().get();
}

void InventoryMgr::destroyInstance() { holder().reset(); }
