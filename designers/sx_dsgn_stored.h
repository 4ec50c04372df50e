// The design-time windows read from stored forms find their components by
// name once the form is read:
//
//   Stored(OriginalList, "OriginalList");
#pragma once

#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/sysutils.h"

// Field := Form's component of that name and class; EComponentError when the
// stored form lacks it, so a broken form fails at once, not at first use.
template <class T>
T* StoredComponent(TComponent& Form, T*& Field, const char* Name) {
    Field = dynamic_cast<T*>(Form.FindComponent(Name));
    if (!Field) throw EComponentError(std::string("The stored form ") + Form.ClassName() + " lacks " + Name);
    return Field;
}
