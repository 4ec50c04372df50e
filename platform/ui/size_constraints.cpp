/*
 * Declares the four limits as persisted integers defaulting to 0, copies them between instances,
 * and clamps values, firing OnChange after changes.
 */
#include "platform/ui/size_constraints.h"

#include <algorithm>

void TSizeConstraints::DeclareProperties(TPropertyList& p) {
    using T = TSizeConstraints;
    p.Integer("MaxHeight", &T::MaxHeight, &T::SetMaxHeight).Default(0);
    p.Integer("MaxWidth", &T::MaxWidth, &T::SetMaxWidth).Default(0);
    p.Integer("MinHeight", &T::MinHeight, &T::SetMinHeight).Default(0);
    p.Integer("MinWidth", &T::MinWidth, &T::SetMinWidth).Default(0);
}

void TSizeConstraints::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TSizeConstraints*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    FMinWidth = source->FMinWidth;
    FMinHeight = source->FMinHeight;
    FMaxWidth = source->FMaxWidth;
    FMaxHeight = source->FMaxHeight;
    // Fires once for all four fields, even when none of them differed.
    if (OnChange) OnChange(this);
}

int TSizeConstraints::Constrain(int Value, int Min, int Max) {
    if (Max > 0) Value = std::min(Value, Max);
    // The minimum is applied last: Min 300, Max 200 turns 500 into 300, while Max 0 leaves 500 as
    // it is.
    return std::max(Value, Min);
}

void TSizeConstraints::Change(int& Field, int Value) {
    Value = std::max(Value, 0);
    // Clamping comes before the comparison, so setting -5 on a field already at 0 fires nothing.
    if (Field == Value) return;
    Field = Value;
    if (OnChange) OnChange(this);
}
