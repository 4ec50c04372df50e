// The property editors a design-time host's object inspector uses for the
// property types a text field cannot edit: each answers the inspector's calls
// and opens the matching editor window on the edited value.
//
//   brush, language         the shared brush designer / the language designer;
//                           they send no modified notification of their own
//   bitmap, path data,      a modal window on a working copy; only OK writes
//   wide strings, font,     the value back and sends modified, Cancel leaves
//   gradient, colour text,  it untouched
//   resources' Resource
//   trigger                 the trigger texts offered in a drop-down list
//
// Every window or dialog is freed however its run ends. Reading, offering or
// writing a colour or trigger text never lets an exception out to the
// inspector: its message is shown in a message box and the property keeps
// its value.
#pragma once

#include <string>
#include <vector>

#include "platform/ide/property_editor.h"

class TsxBrushProperty : public TClassPropertyEditor {
    SX_CLASS(TsxBrushProperty, TClassPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paSubProperties, paDialog, paMultiSelect, paReadOnly}; }
    std::string GetValue() override { return "(Brush)"; }
    // The shared brush designer on the brush, listing the first component's
    // brushes.
    void Edit() override;
};

class TsxBitmapProperty : public TClassPropertyEditor {
    SX_CLASS(TsxBitmapProperty, TClassPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paSubProperties, paDialog, paReadOnly}; }
    std::string GetValue() override { return "(Bitmap)"; }
    void Edit() override;
};

class TsxPathDataProperty : public TClassPropertyEditor {
    SX_CLASS(TsxPathDataProperty, TClassPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paSubProperties, paDialog, paReadOnly}; }
    std::string GetValue() override { return "(PathData)"; }
    // The path's text in the path data designer, wrapped; OK sets the path
    // from the typed text and repaints the first component.
    void Edit() override;
};

class TsxResourceProperty : public TClassPropertyEditor {
    SX_CLASS(TsxResourceProperty, TClassPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paDialog, paReadOnly}; }
    std::string GetValue() override { return "(Resource)"; }
    // The style designer on the first component (a resources component),
    // opened at no particular style.
    void Edit() override;
};

class TsxWideStringsProperty : public TClassPropertyEditor {
    SX_CLASS(TsxWideStringsProperty, TClassPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paDialog, paReadOnly}; }
    std::string GetValue() override { return "(WideStrings)"; }
    // The list's text in the path data designer used as a plain text editor
    // (no preview, label "Type items:"). A memo's own Lines are shown
    // unwrapped, one line per paragraph; any other list wrapped.
    void Edit() override;
};

class TsxFontProperty : public TClassPropertyEditor {
    SX_CLASS(TsxFontProperty, TClassPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paSubProperties, paDialog, paMultiSelect, paReadOnly}; }
    std::string GetValue() override { return "(Font)"; }
    void Edit() override;
};

// A text property whose reads and writes never raise: an exception is shown
// in a message box, the read answers an empty text and a failed write sends
// no modified.
class TsxReportingStringProperty : public TStringPropertyEditor {
    SX_CLASS(TsxReportingStringProperty, TStringPropertyEditor)
public:
    std::string GetValue() override;
    void SetValue(const std::string& Value) override;
};

class TsxColorProperty : public TsxReportingStringProperty {
    SX_CLASS(TsxColorProperty, TsxReportingStringProperty)
public:
    TPropertyAttributes GetAttributes() override { return {paDialog, paMultiSelect, paRevertable}; }
    // The brush dialog on its solid page only, on the colour of the text.
    void Edit() override;
};

class TsxGradientProperty : public TStringPropertyEditor {
    SX_CLASS(TsxGradientProperty, TStringPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paDialog, paReadOnly}; }
    std::string GetValue() override { return "(Gradient)"; }
    // The brush dialog on its gradient page only.
    void Edit() override;
};

class TsxTriggerProperty : public TsxReportingStringProperty {
    SX_CLASS(TsxTriggerProperty, TsxReportingStringProperty)
public:
    TPropertyAttributes GetAttributes() override { return {paValueList, paMultiSelect, paRevertable}; }
    // The triggers a style usually reacts to; others can still be typed.
    std::vector<std::string> GetValues() override;
};

class TsxLangProperty : public TStringPropertyEditor {
    SX_CLASS(TsxLangProperty, TStringPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override { return {paDialog, paRevertable}; }
    // The language designer on the first component (a language component).
    void Edit() override;
};
