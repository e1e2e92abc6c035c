#include "PortraitMgr.h"

#include <memory>

namespace {
std::unique_ptr<PortraitMgr>& holder() {
    static std::unique_ptr<PortraitMgr> instance;
    return instance;
}
}  // namespace

PortraitMgr* PortraitMgr::instance() {
    if (!holder()) holder().reset(new PortraitMgr());
    return holder().get();
}

void PortraitMgr::destroyInstance() { holder().reset(); }
