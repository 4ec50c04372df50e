// TsxLang: the byte layout of language data ("ResourcesBin" and language files).
#include <cstdint>
#include <optional>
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

struct TLangData {
    std::u16string SourceTexts;
    // Name and lines of each language, in stream order.
    std::vector<std::pair<std::u16string, std::u16string>> Languages;
};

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
        data.Languages.emplace_back(std::move(*name), std::move(*lines));
    }
    return data;
}
}  // namespace

bool TsxLang::ReadResources(TStream& Stream) {
    std::optional<TLangData> data = ReadLangData(Stream);
    if (!data) return false;
    FSourceTexts->SetTextStr(data->SourceTexts);
    for (const auto& [name, lines] : data->Languages) {
        // A language read again replaces the earlier copy and the list never
        // holds two of one name: a language file that Loaded reads after the
        // form wins over the form's own copy of that language.
        AddLang(name);
        TsxWideStringList* list = GetLang(name);
        list->SetTextStr(lines);
    }
    return true;
}

void TsxLang::WriteResources(TStream& Stream) const {
    WriteWideRecord(Stream, FSourceTexts->GetTextStr());
    Stream.WriteInt32LE(FLanguages->Count());
    for (int i = 0; i < FLanguages->Count(); ++i) {
        WriteWideRecord(Stream, FLanguages->Get(i));
        const auto* list = static_cast<const TsxWideStringList*>(FLanguages->GetObject(i));
        WriteWideRecord(Stream, list ? list->GetTextStr() : std::u16string());
    }
}
