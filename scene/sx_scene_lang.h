// TsxLang: the component that carries translations in a form: the source
// texts, and one sorted list of source=translation lines per language. It
// applies the current language (Lang) through the process-wide translation
// (sx_scene_translate.h), can load a language file from the executable's
// folder and take the system's language when the form is read.
//
// The language data, in "ResourcesBin" and in language files alike: a wide
// record of the source texts (every one followed by CR LF), a signed 32-bit
// count of languages, then per language a wide record of its name and one of
// its lines (every one followed by CR LF). Lines holding U+0000 (see
// sx_scene_lang_lines.h) cannot be in that text: when there are any, the
// languages are followed by a wide record "lines holding U+0000", then per
// language, in the same order, a signed 32-bit count and that many wide
// records of one line each. A wide record is a signed 32-bit count of UTF-16
// code units followed by the code units; all numbers are little-endian.
#pragma once

#include <string>

#include "platform/rtl/component.h"

class TStream;
class TsxWideStringList;

class TsxLang : public TComponent {
    SX_CLASS(TsxLang, TComponent)
public:
    explicit TsxLang(TComponent* AOwner);
    // The translation the component applied stays in force.
    ~TsxLang() override;

    static void DeclareProperties(TPropertyList& p);
    // "ResourcesBin", written while StoreInForm is set and there is a language.
    void DefineProperties(TFiler& Filer) override;
    // Reads FileName beside the executable, takes the system language when
    // AutoSelect is set, then applies Lang.
    void Loaded() override;

    const std::string& Lang() const { return FLang; }
    // "en" (exactly) returns every text to its source; another code applies
    // its language when there is one (names match without regard to case)
    // and otherwise leaves the translation in force. While the form is read
    // the code is only stored.
    void SetLang(const std::string& Value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    bool StoreInForm() const { return FStoreInForm; }
    void SetStoreInForm(bool Value) { FStoreInForm = Value; }

    // One item per language: its name, with its translation list as object
    // (owned by the component).
    TsxWideStringList* Languages() const { return FLanguages; }
    TsxWideStringList* SourceTexts() const { return FSourceTexts; }

    // Appends Name with an empty list unless there is a language of that name.
    void AddLang(const std::u16string& Name);
    // The list of the language named Name (case of a to z ignored); nullptr when none.
    TsxWideStringList* GetLang(const std::u16string& Name) const;

    // Reads language data from the stream's position. Every count and length
    // is checked against the bytes that remain: bad data changes nothing and
    // answers false. Good data replaces the source texts and each language it
    // holds; the other languages stay. Bytes after the languages that do not
    // start with the line records' mark are left unread.
    bool ReadResources(TStream& Stream);
    void WriteResources(TStream& Stream) const;
    // False for a missing file or bad data; the platform's error when the
    // file cannot be read.
    bool LoadFromFile(const std::string& FileName);
    // Creates or empties the file; the platform's error when that fails.
    void SaveToFile(const std::string& FileName) const;

    // The first two characters of the first of LC_ALL, LC_MESSAGES and LANG
    // that is set and not empty; empty when none is.
    static std::string GetSystemLang();

private:
    void ApplyLang();

    std::string FLang;
    TsxWideStringList* FLanguages = nullptr;
    TsxWideStringList* FSourceTexts = nullptr;
    bool FAutoSelect = true;
    std::string FFileName;
    bool FStoreInForm = true;
};
