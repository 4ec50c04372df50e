// Saved canvas states: the records the concrete canvas fills and reads.
#include <algorithm>
#include <utility>

#include "scene/sx_classes_canvas.h"

int TsxCanvas::SaveStateRecord() {
    auto free = std::find_if(FSaveData.begin(), FSaveData.end(), [](const TsxSaveData& r) { return r.Index == -1; });
    if (free == FSaveData.end()) free = FSaveData.emplace(FSaveData.end());
    const int index = static_cast<int>(free - FSaveData.begin());
    TsxSaveData& record = *free;
    record.Index = index;
    record.Matrix = FMatrix;
    record.Fill.reset(new TsxBrush(FFill->DefaultStyle(), FFill->DefaultColor()));
    record.Fill->Assign(FFill.get());
    record.Stroke.reset(new TsxBrush(FStroke->DefaultStyle(), FStroke->DefaultColor()));
    record.Stroke->Assign(FStroke.get());
    record.StrokeThickness = FStrokeThickness;
    record.StrokeCap = FStrokeCap;
    record.StrokeJoin = FStrokeJoin;
    record.StrokeDash = FStrokeDash;
    if (FStrokeDash != sxDashSolid)
        record.DashArray = FDashArray;
    else
        record.DashArray.clear();
    record.DashOffset = FDashOffset;
    record.Font.reset(new TsxFont());
    record.Font->Assign(FFont.get());
    return index;
}

bool TsxCanvas::IsSavedState(int Index) const {
    return Index >= 0 && Index < static_cast<int>(FSaveData.size()) &&
           FSaveData[static_cast<size_t>(Index)].Index != -1;
}

bool TsxCanvas::RestoreStateRecord(int Index) {
    if (!IsSavedState(Index)) return false;
    // Taken out of the array first: the record is free again whatever the
    // handlers below do (SetMatrix and FontChanged may save states of their own).
    TsxSaveData saved = std::move(FSaveData[static_cast<size_t>(Index)]);
    FSaveData[static_cast<size_t>(Index)] = TsxSaveData{};
    FMatrix = saved.Matrix;
    FStroke->Assign(saved.Stroke.get());
    FFill->Assign(saved.Fill.get());
    SetMatrix(FMatrix);
    FStrokeThickness = saved.StrokeThickness;
    FStrokeCap = saved.StrokeCap;
    FStrokeJoin = saved.StrokeJoin;
    FStrokeDash = saved.StrokeDash;
    // A solid state saved an empty pattern: later strokes are solid again.
    FDashArray = saved.DashArray;
    FDashOffset = saved.DashOffset;
    FFont->Assign(saved.Font.get());
    return true;
}
