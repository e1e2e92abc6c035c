/*
 * Finds a group's objects and properties by name; both lookups return copies, so changing a result
 * leaves the group as it was.
 */
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

ValueMap TMXObjectGroup::getObject(const std::string& objectName) const {
    for (const Value& object : _objects) {
        const ValueMap& fields = object.asValueMap();
        // An object without a "name" entry is passed over, even when the searched name is empty.
        const auto name = fields.find("name");
        if (name != fields.end() && name->second.asString() == objectName) return fields;
    }
    return {};
}

Value TMXObjectGroup::getProperty(const std::string& name) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? Value::Null : found->second;
}

}  // namespace engine
