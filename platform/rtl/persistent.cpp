/*
 * Assign asks Source to AssignTo this object, and the base AssignTo raises through the
 * destination, so the error names the source class, then the destination class.
 */
#include "platform/rtl/persistent.h"

#include "platform/rtl/sysutils.h"

void TPersistent::Assign(TPersistent* Source) {
    if (Source) {
        Source->AssignTo(this);
        return;
    }
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* Source) {
    std::string from = Source ? Source->ClassName() : "nil";
    throw EConvertError(FormatMsg(rtlmsg::AssignError, {from, ClassName()}));
}

std::string TPersistent::GetNamePath() const {
    std::string result = ClassName();
    if (TPersistent* owner = GetOwner()) {
        std::string path = owner->GetNamePath();
        // An owner with an empty path adds no leading dot; an owner path X gives X followed by a
        // dot and the class name.
        if (!path.empty()) result = path + "." + result;
    }
    return result;
}
