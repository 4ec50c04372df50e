/*
 * Resolves requested font families against this system and hands out numeric font IDs for the
 * results. ResolveFontFamily decides each requested name once through ChooseFontFamily, with
 * lookups backed by the platform font database and the file system. It registers the files of a
 * chosen replacement and caches the choice in a process-wide catalog. FindFontFromName turns a
 * resolved family into an ID, which is its position in the catalog's family list plus one, and
 * FontFamilyOfID reads it back. Without a platform application the resolving calls give empty
 * results.
 */
#include "platform/gfx/font_catalog.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>
#include <map>
#include <vector>

namespace {
// Plain strings only: nothing here may outlive the platform application's font objects.
struct TCatalog {
    // Keyed by the exact request string, so "tahoma" and "Tahoma" are decided separately even when
    // they resolve alike.
    std::map<std::string, TFontFamilyChoice> Choices;  // by requested family
    // IDs start at 1: index n holds the family of ID n + 1.
    std::vector<std::string> Families;                 // font ID - 1
    std::string SystemSans;
};

TCatalog& Catalog() {
    static TCatalog catalog;
    return catalog;
}

// Registers the files, regular face first; the family the regular face carries,
// or empty when it cannot be registered (the replacement is then of no use).
std::string RegisterFontFiles(const std::vector<std::string>& Files) {
    std::string family;
    for (std::size_t i = 0; i < Files.size(); ++i) {
        int id = QFontDatabase::addApplicationFont(QString::fromStdString(Files[i]));
        // Only the regular face's result decides; the bold face's ID is not looked at.
        if (i > 0) continue;
        if (id >= 0) family = QFontDatabase::applicationFontFamilies(id).value(0).toStdString();
        // A regular face that fails to register, or that names no family, makes the replacement
        // unusable, so the remaining files are not added.
        if (family.empty()) return {};
    }
    return family;
}

TFontFamilyChoice ChooseOnThisSystem(const std::string& Requested) {
    TFontEnvironment environment{
        [](const std::string& family) { return QFontDatabase::hasFamily(QString::fromStdString(family)); },
        [](const std::string& file) { return QFileInfo(QString::fromStdString(file)).isFile(); },
        SystemSansFamily(),
        MetricCompatibleFonts(),
    };
    TFontFamilyChoice choice = ChooseFontFamily(Requested, environment);
    if (choice.Source != TFontFamilySource::MetricCompatible) return choice;
    std::string registered = RegisterFontFiles(choice.FilesToRegister);
    // Registration failed, so this falls back to the system sans-serif as if no replacement
    // existed.
    if (registered.empty()) return {environment.SystemSansFamily, TFontFamilySource::SystemSans, {}};
    // The family is the name stored in the font file, not the spelling in the replacement table.
    choice.Family = registered;
    return choice;
}
}  // namespace

std::string SystemSansFamily() {
    if (!qGuiApp) return {};
    TCatalog& catalog = Catalog();
    // Cached once a non-empty answer is obtained.
    if (catalog.SystemSans.empty())
        catalog.SystemSans = QFontInfo(QFont(QStringLiteral("sans-serif"))).family().toStdString();
    return catalog.SystemSans;
}

void LoadSystemFonts() {
    if (qGuiApp) QFontDatabase::families();
}

TFontFamilyChoice ResolveFontFamily(const std::string& Requested) {
    if (!qGuiApp) return {};
    auto& choices = Catalog().Choices;
    auto found = choices.find(Requested);
    if (found == choices.end()) found = choices.emplace(Requested, ChooseOnThisSystem(Requested)).first;
    return found->second;
}

bool FindFontFromName(const std::string& Family, TFontID& Font) {
    TFontFamilyChoice choice = ResolveFontFamily(Family);
    if (choice.Source == TFontFamilySource::SystemSans) return false;
    auto& families = Catalog().Families;
    auto found = std::find(families.begin(), families.end(), choice.Family);
    // New families are appended, so IDs already handed out never change; the lookup is linear in
    // the number of families.
    if (found == families.end()) found = families.insert(families.end(), choice.Family);
    Font = static_cast<TFontID>(found - families.begin()) + 1;
    return true;
}

std::string FontFamilyOfID(TFontID Font) {
    const auto& families = Catalog().Families;
    // The InvalidFontID check and the range check keep Font - 1 inside the list.
    if (Font == InvalidFontID || Font > families.size()) return {};
    return families[Font - 1];
}
