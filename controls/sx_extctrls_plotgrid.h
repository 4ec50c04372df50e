// TsxPlotGrid: graph paper centred on the object. Lines run every Frequency
// units from the centre lines outwards; the centre lines are twice as thick,
// every Marks-th line (on whole units) is a major line in the full colour of
// LineFill, the others are drawn at 0.4 of its opacity.
#pragma once

#include "scene/sx_scene_visual.h"

class TsxBrush;

class TsxPlotGrid : public TsxVisualObject {
    SX_CLASS(TsxPlotGrid, TsxVisualObject)
public:
    // Frequency 5, Marks 25, LineFill solid $FF505050.
    explicit TsxPlotGrid(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    float Frequency() const { return FFrequency; }
    // A new value below 0.001 becomes 0.001.
    void SetFrequency(float Value);
    float Marks() const { return FMarks; }
    // 0 draws no major lines.
    void SetMarks(float Value);
    TsxBrush* LineFill() const { return FLineFill.get(); }
    // Copies Value.
    void SetLineFill(TsxBrush* Value);

    // Line k of each direction lies k x Frequency from its centre line.
    void Paint() override;

protected:
    ~TsxPlotGrid() override;

private:
    void LineFillChanged(TObject* Sender) { Repaint(); }
    // The lines of one direction: Extent is the size across them, Centre
    // the centre line's place; Draw(At) draws one line in the canvas's stroke.
    template <class TDraw>
    void PaintLines(float Extent, float Centre, TDraw Draw);

    float FFrequency = 5;
    float FMarks = 25;
    TOwned<TsxBrush> FLineFill;
};
