/*
 * Tests how a requested font family is turned into a drawable one. ChooseFontFamily is driven by a
 * made-up environment of two predicates, one for installed family names and one for existing
 * files, plus a sans fallback name and the metric-compatible list. The cases pin the order: an
 * installed family wins, then the metric-compatible replacement when its regular file exists,
 * registering whichever of its files exist, and otherwise the system sans with nothing registered.
 * The catalogue tests then use the real system: an ID found by name maps back to its family, one
 * family always yields the same ID, and an unknown name leaves the caller's ID untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/font_catalog.h"
#include "platform/gfx/font_mapping.h"
#include "platform/gfx/text_layout.h"
#include "platform/gfx/text_style.h"

namespace {
// Takes the first metric-compatible entry as Tahoma's replacement; every case below depends on
// that entry standing first.
const TMetricCompatibleFont& TahomaReplacement() { return MetricCompatibleFonts().at(0); }

TFontEnvironment MadeUpSystem(std::set<std::string> Installed, std::set<std::string> Files) {
    // The lambdas capture the sets by value, so the environment keeps working after this
    // function's parameters are gone.
    return {[Installed](const std::string& f) { return Installed.count(f) > 0; },
            [Files](const std::string& f) { return Files.count(f) > 0; }, "Fallback Sans", MetricCompatibleFonts()};
}

TEST(FontMapping, ChoosesInstalledThenMetricCompatibleThenSans) {
    const std::string regular = TahomaReplacement().RegularFile;
    const std::string bold = TahomaReplacement().BoldFile;
    struct Case {
        const char* Requested;
        std::set<std::string> Installed, Files;
        const char* Family;
        TFontFamilySource Source;
        // The files the choice must ask to register, in the order given.
        std::vector<std::string> Register;
    } cases[] = {
        {"Tahoma", {"Tahoma"}, {regular, bold}, "Tahoma", TFontFamilySource::Installed, {}},
        {"Tahoma", {}, {regular, bold}, "Tahoma", TFontFamilySource::MetricCompatible, {regular, bold}},
        {"tahoma", {}, {regular, bold}, "Tahoma", TFontFamilySource::MetricCompatible, {regular, bold}},
        {"Tahoma", {}, {regular}, "Tahoma", TFontFamilySource::MetricCompatible, {regular}},
        {"Tahoma", {}, {bold}, "Fallback Sans", TFontFamilySource::SystemSans, {}},
        {"Tahoma", {}, {}, "Fallback Sans", TFontFamilySource::SystemSans, {}},
        {"DejaVu Sans", {"DejaVu Sans"}, {}, "DejaVu Sans", TFontFamilySource::Installed, {}},
        {"No Such Face", {}, {regular, bold}, "Fallback Sans", TFontFamilySource::SystemSans, {}},
        {"", {""}, {}, "Fallback Sans", TFontFamilySource::SystemSans, {}},
    };
    // The rows show that a lower-case request still answers with the family spelled "Tahoma", that
    // a bold file alone is not enough while a regular file alone is, and that an empty name falls
    // to sans even when the installed predicate accepts it.
    for (const Case& c : cases) {
        TFontFamilyChoice choice = ChooseFontFamily(c.Requested, MadeUpSystem(c.Installed, c.Files));
        EXPECT_EQ(choice.Family, c.Family) << c.Requested;
        EXPECT_EQ(choice.Source, c.Source) << c.Requested;
        EXPECT_EQ(choice.FilesToRegister, c.Register) << c.Requested;
    }
}

TEST(FontCatalog, TahomaIsDrawnWithTahomaMetricsOnThisSystem) {
    TFontFamilyChoice choice = ResolveFontFamily("Tahoma");
    // Skips only when the system has neither a real Tahoma nor the replacement's regular file; if
    // the file exists, falling back to sans counts as a failure.
    if (choice.Source == TFontFamilySource::SystemSans && !std::filesystem::exists(TahomaReplacement().RegularFile))
        GTEST_SKIP() << "neither Tahoma nor its metric-compatible replacement is installed";
    EXPECT_EQ(choice.Family, "Tahoma");
    EXPECT_NE(choice.Source, TFontFamilySource::SystemSans);

    TFontID id = InvalidFontID;
    ASSERT_TRUE(FindFontFromName("Tahoma", id));
    EXPECT_EQ(FontFamilyOfID(id), "Tahoma");
    TTextStyle style;
    ASSERT_TRUE(style.SetFont(id));
    // Bold is set so the check covers the bold face too, whose glyphs must still report the family
    // "Tahoma".
    style.SetBold(true);  // the replacement brings its own bold face
    TTextLayout layout;
    layout.SetText(u"Tahoma");
    layout.SetRunStyle(style);
    for (const TLayoutGlyph& glyph : layout.GetGlyphs(TextFromBeginning, TextToEnd))
        EXPECT_EQ(layout.GetGlyphFontFamily(glyph), "Tahoma");
}

TEST(FontCatalog, UnknownFamilyLeavesTheSansSerifDefault) {
    // A value no lookup would give, so the check after a failed lookup shows whether the ID was
    // written.
    TFontID id = 12345;
    EXPECT_FALSE(FindFontFromName("No Such Face At All", id));
    EXPECT_EQ(id, 12345u);
    EXPECT_EQ(ResolveFontFamily("No Such Face At All").Family, SystemSansFamily());
    EXPECT_FALSE(SystemSansFamily().empty());

    TTextLayout layout;
    layout.SetText(u"x");
    // A default style names no font, so its glyph must come from the system sans family.
    layout.SetRunStyle(TTextStyle());
    auto glyphs = layout.GetGlyphs(TextFromBeginning, TextToEnd);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(layout.GetGlyphFontFamily(glyphs[0]), SystemSansFamily());
}

TEST(FontCatalog, OneIdPerFamily) {
    TFontID first = InvalidFontID, second = InvalidFontID;
    const std::string sans = SystemSansFamily();
    ASSERT_TRUE(FindFontFromName(sans, first));
    ASSERT_TRUE(FindFontFromName(sans, second));
    EXPECT_EQ(first, second);
    EXPECT_NE(first, InvalidFontID);
    // Both the invalid ID and one far past the found ID must map to an empty name rather than to
    // any family.
    EXPECT_EQ(FontFamilyOfID(InvalidFontID), "");
    EXPECT_EQ(FontFamilyOfID(first + 1000), "");
}
}  // namespace
