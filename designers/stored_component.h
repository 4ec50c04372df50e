// Finding the components a stored form made, by name, for the fields of the
// form's class.
#pragma once

#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/sysutils.h"

// Field := Owner's component of that name and class; EComponentError when
// the stored form lacks it.
template <class T>
T* StoredComponent(const TComponent& Owner, T*& Field, const char* Name) {
    Field = dynamic_cast<T*>(Owner.FindComponent(Name));
    if (!Field) throw EComponentError(std::string("The window's stored form lacks ") + Name);
    return Field;
}
