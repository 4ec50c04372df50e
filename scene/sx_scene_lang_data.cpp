// TsxLang: the byte layout of language data ("ResourcesBin" and language files).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/streams.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_lang.h"

namespace {
constexpr std::int64_t LangCountSize = 4;
// The two empty records of a language.
constexpr std::int64_t LangSmallestLanguage = 2 * LangCountSize;

std::optional<std::int32_t> ReadCount(TStream& Stream) {
    if (Stream.Remaining() < LangCountSize) return std::nullopt;
    return Stream.ReadInt32LE();
}

std::optional<std::u16string> ReadWideRecord(TStream& Stream) {
    const std::optional<std::int32_t> count = ReadCount(Stream);
    if (!count || *count < 0 || static_cast<std::int64_t>(*count) * 2 > Stream.Remaining()) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<size_t>(*count) * 2);
    Stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    std::u16string text(static_cast<size_t>(*count), u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return text;
}

void WriteWideRecord(TStream& Stream, const std::u16string& Text) {
    Stream.WriteInt32LE(static_cast<std::int32_t>(Text.size()));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Text.size() * 2);
    for (char16_t c : Text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// A line holding U+0000 (the name of a source with "=") cannot travel in a
// text, which ends at its first U+0000: such lines follow the languages,
// each as a record of its own, after a mark that no earlier data holds
// (nothing ever followed the languages).
constexpr std::u16string_view LineRecordsMark = u"lines holding U+0000";

bool TravelsInText(const std::u16string& Line) { return Line.find(u'\0') == std::u16string::npos; }

struct TLanguage {
    std::u16string Name;
    std::u16string Lines;
    std::vector<std::u16string> LineRecords;
};

struct TLangData {
    std::u16string SourceTexts;
    // In stream order.
    std::vector<TLanguage> Languages;
};

// The line records of every language, when the data holds them; nothing,
// and the stream where the languages ended, when no mark follows them.
// False for a mark followed by bad data.
bool ReadLineRecords(TStream& Stream, TLangData& Data) {
    if (Stream.Remaining() <= 0) return true;
    const std::int64_t end = Stream.Position();
    const std::optional<std::u16string> mark = ReadWideRecord(Stream);
    if (!mark || *mark != LineRecordsMark) {
        Stream.SetPosition(end);
        return true;
    }
    for (TLanguage& language : Data.Languages) {
        const std::optional<std::int32_t> count = ReadCount(Stream);
        if (!count || *count < 0 || static_cast<std::int64_t>(*count) * LangCountSize > Stream.Remaining()) return false;
        for (std::int32_t i = 0; i < *count; ++i) {
            std::optional<std::u16string> line = ReadWideRecord(Stream);
            if (!line) return false;
            language.LineRecords.push_back(std::move(*line));
        }
    }
    return true;
}

// The whole data or nothing.
std::optional<TLangData> ReadLangData(TStream& Stream) {
    TLangData data;
    std::optional<std::u16string> sources = ReadWideRecord(Stream);
    const std::optional<std::int32_t> count = sources ? ReadCount(Stream) : std::nullopt;
    if (!count) return std::nullopt;
    data.SourceTexts = std::move(*sources);
    // A count of zero or below holds no languages; one larger than the bytes can hold is bad.
    if (*count > 0 && static_cast<std::int64_t>(*count) * LangSmallestLanguage > Stream.Remaining()) return std::nullopt;
    for (std::int32_t i = 0; i < *count; ++i) {
        std::optional<std::u16string> name = ReadWideRecord(Stream);
        std::optional<std::u16string> lines = name ? ReadWideRecord(Stream) : std::nullopt;
        if (!lines) return std::nullopt;
        data.Languages.push_back({std::move(*name), std::move(*lines), {}});
    }
    if (!ReadLineRecords(Stream, data)) return std::nullopt;
    return data;
}
}  // namespace

bool TsxLang::ReadResources(TStream& Stream) {
    std::optional<TLangData> data = ReadLangData(Stream);
    if (!data) return false;
    FSourceTexts->SetTextStr(data->SourceTexts);
    for (const TLanguage& language : data->Languages) {
        // A language read again replaces the earlier copy and the list never
        // holds two of one name: a language file that Loaded reads after the
        // form wins over the form's own copy of that language.
        AddLang(language.Name);
        TsxWideStringList* list = GetLang(language.Name);
        sxWithUpdate(*list, [&] {
            list->SetTextStr(language.Lines);
            for (const std::u16string& line : language.LineRecords) list->Add(line);
        });
    }
    return true;
}

void TsxLang::WriteResources(TStream& Stream) const {
    WriteWideRecord(Stream, FSourceTexts->GetTextStr());
    Stream.WriteInt32LE(FLanguages->Count());
    std::vector<std::vector<std::u16string>> lineRecords;
    for (int i = 0; i < FLanguages->Count(); ++i) {
        WriteWideRecord(Stream, FLanguages->Get(i));
        const auto* list = static_cast<const TsxWideStringList*>(FLanguages->GetObject(i));
        std::u16string text;
        std::vector<std::u16string>& records = lineRecords.emplace_back();
        for (int k = 0; list && k < list->Count(); ++k) {
            const std::u16string line = list->Get(k);
            if (TravelsInText(line))
                text += line + u"\r\n";
            else
                records.push_back(line);
        }
        WriteWideRecord(Stream, text);
    }
    // Data without such lines stays byte for byte what it always was.
    if (std::all_of(lineRecords.begin(), lineRecords.end(), [](const auto& Records) { return Records.empty(); })) return;
    WriteWideRecord(Stream, std::u16string(LineRecordsMark));
    for (const std::vector<std::u16string>& records : lineRecords) {
        Stream.WriteInt32LE(static_cast<std::int32_t>(records.size()));
        for (const std::u16string& line : records) WriteWideRecord(Stream, line);
    }
}
