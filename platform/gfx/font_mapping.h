// Which font family draws a requested family. The decision alone, free of the
// toolkit, so that every rule can be tried against a made-up system:
// 1. a family the system has is used as it is;
// 2. otherwise a known replacement with the same metrics is used when its files
//    are on disk (they are registered with the application under their own
//    family name);
// 3. otherwise the system's sans-serif family.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class TFontFamilySource { Installed, MetricCompatible, SystemSans };

// Font files that carry a family's metrics (advances, ascent, descent), so text
// measures and breaks as it was designed. A missing bold file leaves bold to be
// synthesised from the regular face.
struct TMetricCompatibleFont {
    std::string Family;
    std::string RegularFile;
    std::string BoldFile;
};

// The replacements this program knows: Debian's fonts-wine ships a Tahoma with
// Tahoma's metrics, outside the folders the system's font configuration scans.
const std::vector<TMetricCompatibleFont>& MetricCompatibleFonts();

struct TFontEnvironment {
    std::function<bool(const std::string& Family)> IsInstalled;
    std::function<bool(const std::string& File)> FileExists;
    std::string SystemSansFamily;
    std::vector<TMetricCompatibleFont> Replacements;
};

struct TFontFamilyChoice {
    std::string Family;
    TFontFamilySource Source = TFontFamilySource::SystemSans;
    std::vector<std::string> FilesToRegister;  // only for MetricCompatible, regular face first
};

// Replacement families compare without regard to ASCII case, as the toolkit's
// family names do. An empty request gets the system's sans-serif family.
TFontFamilyChoice ChooseFontFamily(const std::string& Requested, const TFontEnvironment& Environment);
