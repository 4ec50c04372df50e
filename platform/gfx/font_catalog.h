// The fonts the text layer draws with: the family mapping of font_mapping.h
// applied to this system, and the font IDs that text styles carry. Uses the
// platform application's font database; user-interface thread only.
#pragma once

#include <string>

#include "platform/gfx/font_mapping.h"
#include "platform/gfx/text_types.h"

// The choice for a requested family on this system. A metric-compatible
// replacement is registered with the application the first time it is chosen;
// one whose files cannot be read gives way to the system's sans-serif family.
// Choices are kept for the life of the process. Without a platform application
// the choice is the sans-serif fallback with an empty family.
TFontFamilyChoice ResolveFontFamily(const std::string& Requested);

// Looks a family up by name: true, with its font ID, when the system has the
// family or a metric-compatible replacement for it; false, leaving Font as it
// was, when only the sans-serif fallback would serve (a style without a font
// draws with that fallback anyway). The same family always gets the same ID.
bool FindFontFromName(const std::string& Family, TFontID& Font);

// The family drawn for a font ID; empty for an ID FindFontFromName never gave.
std::string FontFamilyOfID(TFontID Font);

// The family the system's "sans-serif" resolves to; empty without a platform application.
std::string SystemSansFamily();

// Reads the system's fonts into the toolkit's font database, which the first
// text laid out would otherwise wait for. The one function here that any
// thread may call: the database locks itself. Does nothing without a platform
// application.
void LoadSystemFonts();
