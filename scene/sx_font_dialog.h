// The platform font dialog on a scene font: the dialog gets a copy of the
// font converted to the platform's record, and the font takes the answer back.
#pragma once

class TsxFont;

// Runs the dialog on a copy of Font; on OK Font takes the chosen face, size
// and the style it can express (one OnChanged). False on Cancel, and for
// nullptr without showing anything. The dialog is freed on every path.
bool sxEditFontInDialog(TsxFont* Font);
