// Text streams and files of the wide string lists, their stored form in
// component streams, and their registration for streaming.
#include "scene/sx_classes_widestrings.h"

#include <cstdint>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/utf.h"

namespace {
// The byte-order mark: MarkLow then MarkHigh marks little-endian UTF-16, and the reverse marks
// big-endian. SaveToStream writes the bytes in that order, so its output always takes the first
// branch of DecodeText.
constexpr std::uint8_t MarkLow = 0xFF;
constexpr std::uint8_t MarkHigh = 0xFE;

// UTF-16 after a mark in either byte order, else UTF-8.
std::u16string DecodeText(const std::string& Bytes) {
    // Input shorter than two bytes cannot hold a mark, so it is decoded as UTF-8.
    if (Bytes.size() >= 2) {
        const auto first = static_cast<std::uint8_t>(Bytes[0]);
        const auto second = static_cast<std::uint8_t>(Bytes[1]);
        // Both mark bytes are dropped before decoding. The last argument of DecodeUTF16 is false
        // for the FF FE mark and true for FE FF.
        if (first == MarkLow && second == MarkHigh) return DecodeUTF16(std::string_view(Bytes).substr(2), false);
        if (first == MarkHigh && second == MarkLow) return DecodeUTF16(std::string_view(Bytes).substr(2), true);
    }
    return UTF8ToUTF16(Bytes);
}
}  // namespace

void TsxWideStrings::LoadFromStream(TStream& Stream) {
    sxWithUpdate(*this, [&] {
        // Reads from the current position to the end of the stream. A negative Remaining gives an
        // empty buffer and so empty text.
        const std::int64_t remaining = Stream.Remaining();
        std::string bytes(static_cast<size_t>(remaining > 0 ? remaining : 0), '\0');
        Stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        SetTextStr(DecodeText(bytes));
    });
}

// Any exception from opening or reading the file is caught, and the failure is reported only as
// false.
bool TsxWideStrings::LoadFromFile(const std::string& FileName) {
    try {
        TFileStream file(FileName, fmOpenRead);
        LoadFromStream(file);
        return true;
    } catch (...) {
        return false;
    }
}

// The mark is written even for an empty list, so the output is never shorter than two bytes.
void TsxWideStrings::SaveToStream(TStream& Stream) const {
    const std::uint8_t mark[] = {MarkLow, MarkHigh};
    Stream.WriteBuffer(mark, sizeof mark);
    const std::string bytes = EncodeUTF16LE(GetTextStr());
    Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void TsxWideStrings::SaveToFile(const std::string& FileName) const {
    // Errors from creating or writing the file propagate, unlike in LoadFromFile.
    TFileStream file(FileName, fmCreate);
    SaveToStream(file);
}

void TsxWideStrings::SaveToAnsiFile(const std::string& FileName) const {
    TStringList lines;
    // The text is converted to UTF-8 and saved line by line through a TStringList.
    lines.SetText(UTF16ToUTF8(GetTextStr()));
    lines.SaveToFile(FileName);
}

bool TsxWideStrings::StoresStrings(const TPersistent* Ancestor) const {
    // Without an ancestor, the list is stored only when it is non-empty. An ancestor of another
    // class always stores it. One of this class stores it only when the contents differ.
    if (!Ancestor) return GetCount() > 0;
    const auto* ancestor = dynamic_cast<const TsxWideStrings*>(Ancestor);
    return !ancestor || !Equals(*ancestor);
}

void TsxWideStrings::DefineProperties(TFiler& Filer) {
    TPersistent::DefineProperties(Filer);
    // The platform's filer writes no inherited forms, so there is never an ancestor.
    Filer.DefineProperty(
        "strings", [this](TReader& Reader) { ReadStrings(Reader); },
        [this](TWriter& Writer) { WriteStrings(Writer); }, StoresStrings(nullptr));
}

void TsxWideStrings::ReadStrings(TReader& Reader) {
    // Clear runs before the entries are read, so the stream replaces the contents instead of
    // appending. Each entry goes through Add, so a sorted list applies its Duplicates rule.
    Reader.ReadListBegin();
    sxWithUpdate(*this, [&] {
        Clear();
        while (!Reader.EndOfList()) Add(Reader.ReadWideString());
    });
    Reader.ReadListEnd();
}

void TsxWideStrings::WriteStrings(TWriter& Writer) const {
    // Writes every string in index order between the list markers that ReadStrings expects.
    Writer.WriteListBegin();
    const int count = GetCount();
    for (int i = 0; i < count; ++i) Writer.WriteWideString(Get(i));
    Writer.WriteListEnd();
}

void RegisterWideStringClasses() {
    RegisterClass(TsxWideStrings::StaticClass());
    RegisterClass(TsxWideStringList::StaticClass());
}
