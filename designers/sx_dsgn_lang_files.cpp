// The language designer's files: the text template of the originals, the
// import of translations from a text file, and the whole component data in
// a language file. Every save replaces its file whole or not at all.
#include <exception>
#include <string>
#include <vector>

#include "controls/sx_controls_popupbox.h"
#include "controls/sx_textbox.h"
#include "designers/sx_dsgn_lang.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/utf.h"
#include "platform/ui/file_dialogs.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_lang_lines.h"

namespace {
// Whether Bytes is well-formed UTF-8: no stray or missing continuation
// bytes, no over-long forms, no surrogates, nothing above U+10FFFF.
bool IsWellFormedUTF8(const std::string& Bytes) {
    // Checks each lead byte's range, then its continuation bytes. The first continuation gets a
    // narrowed range that rules out over-long forms (after E0 or F0), surrogates (after ED) and
    // values past U+10FFFF (after F4). E0 80 80 fails because 0x80 is below 0xA0, while E0 A0 80
    // passes.
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes.data());
    const std::size_t n = Bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            // The bytes 80 to C1 and F5 to FF are never valid as a first byte.
            return false;
        }
        // A sequence needs extra bytes after its lead; when no more than extra bytes remain from
        // i, the sequence is cut off at the end.
        if (n - i <= static_cast<std::size_t>(extra)) return false;
        if (p[i + 1] < low || p[i + 1] > high) return false;
        for (int k = 2; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// The text of an import file: UTF-16 after its byte-order mark, else UTF-8
// (a UTF-8 mark dropped). False when the bytes are neither.
bool DecodeImportText(const std::string& Bytes, std::u16string& Text) {
    // A byte-order mark selects UTF-16 and its byte order. An odd length cannot hold whole 16-bit
    // units, so such a file is refused.
    const bool little = Bytes.starts_with("\xFF\xFE"), big = Bytes.starts_with("\xFE\xFF");
    if (little || big) {
        if (Bytes.size() % 2 != 0) return false;
        Text = DecodeUTF16(std::string_view(Bytes).substr(2), big);
        return true;
    }
    // Without a UTF-16 mark the bytes must be UTF-8; a leading EF BB BF mark is skipped before the
    // check so it does not become text.
    const std::string_view body = Bytes.starts_with("\xEF\xBB\xBF") ? std::string_view(Bytes).substr(3) : Bytes;
    if (!IsWellFormedUTF8(std::string(body))) return false;
    Text = UTF8ToUTF16(body);
    return true;
}

// The longest original holding "=" that Line starts with, followed by "=";
// empty when there is none. An original with "=" cannot be told from the
// text before a line's first "=", as the template writes it unchanged.
std::u16string OriginalWithEqualsLeading(const std::u16string& Line, const TsxWideStrings& Originals) {
    // Keeps the longest match. With originals "a=b" and "a=b=c", the line "a=b=c=x" matches both,
    // and "a=b=c" wins because it is longer.
    std::u16string found;
    for (int i = 0; i < Originals.Count(); ++i) {
        const std::u16string original = Originals.Get(i);
        if (original.size() > found.size() && original.find(u'=') != std::u16string::npos &&
            Line.size() > original.size() && Line.starts_with(original) && Line[original.size()] == u'=')
            found = original;
    }
    return found;
}

std::string ReadWholeFile(const std::string& FileName) {
    // The whole file is read into one buffer of its size, and ReadBuffer is skipped for an empty
    // file. Stream errors reach the caller as exceptions.
    TFileStream stream(FileName, fmOpenRead);
    std::string bytes(static_cast<std::size_t>(stream.Size()), '\0');
    if (!bytes.empty()) stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return bytes;
}
}  // namespace

// Read failures and decode failures get separate messages; both return false and leave Lines
// untouched.
bool TsxLangDesigner::ReadImportFile(const std::string& FileName, TsxWideStringList& Lines) const {
    std::string bytes;
    try {
        bytes = ReadWholeFile(FileName);
    } catch (const std::exception& e) {
        ReportError("The file \"" + FileName + "\" cannot be read: " + e.what());
        return false;
    }
    std::u16string text;
    if (!DecodeImportText(bytes, text)) {
        ReportError("The file \"" + FileName +
                    "\" is neither UTF-16 text with a byte-order mark nor UTF-8 text; no language was added.");
        return false;
    }
    Lines.SetTextStr(text);
    return true;
}

bool TsxLangDesigner::SaveFile(const std::string& FileName, const std::vector<std::uint8_t>& Bytes) const {
    std::string error;
    // WriteFileAtomically fills error when it fails, and the message names both the file and that
    // error.
    if (WriteFileAtomically(FileName, Bytes, error)) return true;
    ReportError("The file could not be saved to \"" + FileName + "\": " + error);
    return false;
}

void TsxLangDesigner::btnLoadTxtClick(TObject* Sender) {
    // The code typed in the add-language row names the target language, so it is checked before
    // the dialog opens.
    if (!Lang()) return;
    const std::u16string code = inputLang->Text();
    if (code.empty()) {
        ReportError("Type the two letters of the language the file translates to first.");
        inputLang->SetFocus();
        return;
    }
    if (!OpenDialog1->Execute()) return;
    TsxWideStringList lines;
    if (!ReadImportFile(OpenDialog1->FileName(), lines)) return;
    // The language is added only after the file has been read and decoded, so a bad file leaves
    // the component's languages as they were.
    AddAndSelectLanguage(code);
    TsxWideStringList* translations = SelectedTranslations();
    if (!translations) return;
    const TsxWideStringList& originals = *Lang()->SourceTexts();
    for (int i = 0; i < lines.Count(); ++i) {
        const std::u16string line = lines.Get(i);
        if (line.empty()) continue;
        // An original holding "=" that the line starts with is tried first, then the text before
        // the line's first "="; a line with neither is added to the translations unchanged.
        std::u16string source = OriginalWithEqualsLeading(line, originals);
        if (source.empty()) source = lines.GetName(i);
        if (source.empty()) {
            translations->Add(line);
            continue;
        }
        // Stored under sxLangLineName of the original; the translation is what follows the "="
        // after it. For "Open=Öffnen" the source "Open" has 4 characters, so the translation
        // starts at 5 and is "Öffnen".
        const std::u16string name = sxLangLineName(source);
        const std::u16string translation = line.substr(source.size() + 1);
        // An existing entry is overwritten, so when a file repeats an original, its last line
        // wins.
        if (translations->IndexOfName(name) < 0)
            translations->Add(name + u"=" + translation);
        else
            translations->SetValue(name, translation);
    }
    FillList();
}

void TsxLangDesigner::btnCreateTemplateClick(TObject* Sender) {
    const TsxLang* lang = Lang();
    if (!lang || !SaveDialog1->Execute()) return;
    TsxWideStringList lines;
    const TsxWideStringList* originals = lang->SourceTexts();
    // Each original followed by "=", the form the import reads back; nothing is written when the
    // dialog is cancelled.
    for (int i = 0; i < originals->Count(); ++i) lines.Add(originals->Get(i) + u"=");
    TMemoryStream stream;
    // The lines are built in memory first so that SaveFile can replace the file whole.
    lines.SaveToStream(stream);
    SaveFile(SaveDialog1->FileName(), stream.Bytes());
}

void TsxLangDesigner::btnLoadLngClick(TObject* Sender) {
    TsxLang* lang = Lang();
    if (!lang || !OpenDialog2->Execute()) return;
    const std::string fileName = OpenDialog2->FileName();
    bool loaded = false;
    // A thrown read error and a false result get different messages, and either way the selector
    // is left as it was.
    try {
        loaded = lang->LoadFromFile(fileName);
    } catch (const std::exception& e) {
        ReportError("The file \"" + fileName + "\" cannot be read: " + e.what());
        return;
    }
    if (!loaded) {
        ReportError("The file \"" + fileName + "\" is not a language file, or is damaged; nothing was loaded.");
        return;
    }
    // The loaded languages can be chosen; the one chosen stays chosen.
    const std::u16string chosen = langList->Text();
    ListLanguages();
    // The code chosen before if the file still has it, else the component's own Lang, else the
    // first language; with no languages the index stays negative.
    int index = lang->Languages()->IndexOf(chosen);
    if (index < 0) index = lang->Languages()->IndexOf(UTF8ToUTF16(lang->Lang()));
    if (index < 0 && lang->Languages()->Count() > 0) index = 0;
    langList->SetItemIndex(index);
    // While the add-original row is open it stays open; otherwise the row follows whether
    // languages now exist.
    if (!layoutAddText->Visible()) ShowRowsForLanguages();
    FillList();
}

void TsxLangDesigner::btnSaveLngClick(TObject* Sender) {
    const TsxLang* lang = Lang();
    if (!lang || !SaveDialog2->Execute()) return;
    TMemoryStream stream;
    // WriteResources gives the bytes of the language file; they reach the disk only through
    // SaveFile.
    lang->WriteResources(stream);
    SaveFile(SaveDialog2->FileName(), stream.Bytes());
}
