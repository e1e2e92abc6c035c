#pragma once
// How the action kinds hand out their instances: autoreleased, like every create().
namespace engine::detail {

template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

}  // namespace engine::detail
