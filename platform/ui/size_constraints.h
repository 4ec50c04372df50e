// The smallest and largest size a form may take (0: no limit), stored as the
// form's "Constraints" with MinWidth, MinHeight, MaxWidth and MaxHeight.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"

class TSizeConstraints : public TPersistent {
    SX_CLASS(TSizeConstraints, TPersistent)
public:
    static void DeclareProperties(TPropertyList& p);
    void Assign(TPersistent* Source) override;

    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MaxHeight() const { return FMaxHeight; }
    // Negative values count as 0. Each change fires OnChange.
    void SetMinWidth(int Value) { Change(FMinWidth, Value); }
    void SetMinHeight(int Value) { Change(FMinHeight, Value); }
    void SetMaxWidth(int Value) { Change(FMaxWidth, Value); }
    void SetMaxHeight(int Value) { Change(FMaxHeight, Value); }

    // Value kept within the limits of one axis; a minimum wins over a
    // smaller maximum.
    int ConstrainWidth(int Value) const { return Constrain(Value, FMinWidth, FMaxWidth); }
    int ConstrainHeight(int Value) const { return Constrain(Value, FMinHeight, FMaxHeight); }

    TNotifyEvent OnChange;

private:
    static int Constrain(int Value, int Min, int Max);
    void Change(int& Field, int Value);

    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};
