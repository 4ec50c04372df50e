// The built-in default style: the style tree every control falls back to,
// read once from the embedded resource "defaultsxstyle" and shared by all
// controls of all scenes.
#pragma once

class TsxObject;

// The root of the default style; nullptr until it was loaded.
TsxObject* DefaultStyle();
// Reads the default style when it is not loaded yet and the resource exists;
// returns the root, or nullptr (a later call tries again).
TsxObject* sxLoadDefaultStyle();
// Frees the default style (scene unit finalisation).
void sxFreeDefaultStyle();
