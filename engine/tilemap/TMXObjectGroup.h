#pragma once
// A named group of objects from the map file. Each object is a value map with "name", "type", "x", "y",
// "width" and "height" (file pixels, y from the bottom of the map) beside its own properties.
#include <new>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class TMXObjectGroup : public Ref {
public:
    ENGINE_CREATE_FUNC(TMXObjectGroup)
    bool init() { return true; }

    const std::string& getGroupName() const { return _groupName; }
    void setGroupName(const std::string& name) { _groupName = name; }

    // The first object of that name; an empty map when there is none.
    ValueMap getObject(const std::string& objectName) const;
    const ValueVector& getObjects() const { return _objects; }
    void addObject(const ValueMap& object) { _objects.emplace_back(object); }

    // Null for an unknown name.
    Value getProperty(const std::string& name) const;
    const ValueMap& getProperties() const { return _properties; }
    void setProperties(const ValueMap& properties) { _properties = properties; }

protected:
    TMXObjectGroup() = default;

private:
    std::string _groupName;
    ValueVector _objects;
    ValueMap _properties;
};

}  // namespace engine
