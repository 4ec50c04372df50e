/*
 * Holds the built-in table of metric-compatible replacements and the three-step family decision,
 * which consults the system only through the environment's callbacks.
 */
#include "platform/gfx/font_mapping.h"

#include "platform/rtl/sysutils.h"

const std::vector<TMetricCompatibleFont>& MetricCompatibleFonts() {
    static const std::vector<TMetricCompatibleFont> fonts = {
        {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"},
    };
    return fonts;
}

TFontFamilyChoice ChooseFontFamily(const std::string& Requested, const TFontEnvironment& Environment) {
    // An empty request skips the installed check and goes on to the replacement table.
    if (!Requested.empty() && Environment.IsInstalled(Requested))
        return {Requested, TFontFamilySource::Installed, {}};
    for (const TMetricCompatibleFont& font : Environment.Replacements) {
        if (!SameText(font.Family, Requested) || !Environment.FileExists(font.RegularFile))
            continue;
        TFontFamilyChoice choice{font.Family, TFontFamilySource::MetricCompatible, {font.RegularFile}};
        // The bold file is optional: the regular face alone is still a valid replacement, and a
        // bold file that is missing is skipped.
        if (!font.BoldFile.empty() && Environment.FileExists(font.BoldFile))
            choice.FilesToRegister.push_back(font.BoldFile);
        return choice;
    }
    return {Environment.SystemSansFamily, TFontFamilySource::SystemSans, {}};
}
