#include "Showcase/Showcase.h"

#include <new>

Showcase* Showcase::create(TbObject* record) {
    auto* showcase = new (std::nothrow) Showcase();
    if (showcase && showcase->initWithRecord(record)) {
        showcase->autorelease();
        return showcase;
    }
    delete showcase;
    return nullptr;
}
