/*
 * Serialises style content as little-endian bytes and builds damaged copies for testing the
 * reader. TWriter appends fields and, when given a layout, records where each count starts and
 * where each field ends. WriteStyleFile drives it through the signature, header, entry table and
 * records. FaultyStyleFiles writes the valid file once, then uses that layout to cut the bytes
 * short or overwrite counts.
 */
#include "style_file_writer.h"

#include <bit>
#include <string>

namespace {

class TWriter {
public:
    explicit TWriter(TStyleFileLayout* Layout) : FLayout(Layout) {}

    // Lowest byte first, so 0x01020304 is stored as 04 03 02 01.
    void Int32(std::uint32_t V) {
        for (int i = 0; i < 4; ++i) FBytes.push_back(static_cast<std::uint8_t>(V >> (i * 8)));
        EndField();
    }
    void Single(float V) { Int32(std::bit_cast<std::uint32_t>(V)); }
    // The offset is recorded before the value is written, so it points at the count's first byte.
    void Count(std::size_t V) {
        if (FLayout) FLayout->Counts.push_back(FBytes.size());
        Int32(static_cast<std::uint32_t>(V));
    }
    void Bytes(const void* Data, std::size_t Size) {
        const auto* bytes = static_cast<const std::uint8_t*>(Data);
        FBytes.insert(FBytes.end(), bytes, bytes + Size);
        // An empty payload records no field end, so an empty string or picture ends where its
        // count ends.
        if (Size) EndField();
    }
    void String(const std::string& S) {
        Count(S.size());
        Bytes(S.data(), S.size());
    }
    std::vector<std::uint8_t> Take() { return std::move(FBytes); }

private:
    void EndField() {
        if (FLayout) FLayout->FieldEnds.push_back(FBytes.size());
    }

    TStyleFileLayout* FLayout;
    std::vector<std::uint8_t> FBytes;
};

// Each of the five slots starts with a presence flag, and an absent slot is only that 0 flag.
// After the slots come Kind, the eight Quad floats, both shifts and the angle.
void WriteRecord(TWriter& W, const TStyleFileRecord& R) {
    W.Int32(static_cast<std::uint32_t>(R.Unused));
    for (const auto& layer : R.Layers) {
        W.Int32(layer ? 1 : 0);
        if (!layer) continue;
        W.String(layer->Name);
        W.Count(layer->Picture.size());
        W.Bytes(layer->Picture.data(), layer->Picture.size());
    }
    W.Int32(R.Kind);
    for (float v : R.Quad) W.Single(v);
    W.Single(R.ShiftX);
    W.Single(R.ShiftY);
    W.Single(R.Angle);
}

// Overwrites four bytes in place in the same byte order, so At + 3 must lie inside Bytes.
void PutInt32(std::vector<std::uint8_t>& Bytes, std::size_t At, std::uint32_t V) {
    for (int i = 0; i < 4; ++i) Bytes[At + i] = static_cast<std::uint8_t>(V >> (i * 8));
}

}  // namespace

std::vector<std::uint8_t> WriteStyleFile(const TStyleFileContent& Content, TStyleFileLayout* Layout) {
    TWriter w(Layout);
    w.String(Content.Signature);
    for (std::int32_t v : Content.Header) w.Int32(static_cast<std::uint32_t>(v));
    w.Count(static_cast<std::size_t>(Content.EntryCount));
    const std::array<std::uint8_t, 12> entry{};
    for (std::int32_t i = 0; i < Content.EntryCount; ++i) w.Bytes(entry.data(), entry.size());
    for (const TStyleFileRecord& record : Content.Records) WriteRecord(w, record);
    return w.Take();
}

std::vector<TFaultyStyleFile> FaultyStyleFiles(const TStyleFileContent& Content) {
    TStyleFileLayout layout;
    const std::vector<std::uint8_t> valid = WriteStyleFile(Content, &layout);
    std::vector<TFaultyStyleFile> faults;
    for (std::size_t end : layout.FieldEnds) {
        // The last field ends at the file's size, so it yields no cut.
        if (end >= valid.size()) continue;
        faults.push_back({"cut-at-" + std::to_string(end), {valid.begin(), valid.begin() + end}});
    }
    for (std::size_t at : layout.Counts) {
        // The number of bytes following the count's own four bytes.
        const std::size_t left = valid.size() - at - 4;
        // The header's table counts entries of 12 bytes.
        const std::size_t unit = at == layout.Counts[1] ? 12 : 1;
        // "beyond" claims one unit more than fits. For example, with 30 bytes left and 12-byte
        // units, it claims 3 entries, which need 36 bytes.
        for (const auto& [name, value] : {std::pair<std::string, std::uint32_t>{"beyond", left / unit + 1},
                                          {"negative", 0xFFFFFFFFu},
                                          {"huge", 0x7FFFFFFFu}}) {
            TFaultyStyleFile fault{"count-at-" + std::to_string(at) + "-" + name, valid};
            PutInt32(fault.Bytes, at, value);
            faults.push_back(std::move(fault));
        }
    }
    TFaultyStyleFile older{"older-signature", valid};
    // The signature's characters start after its 4-byte length, so this lowers the last one.
    older.Bytes[4 + Content.Signature.size() - 1] -= 1;
    faults.push_back(std::move(older));
    return faults;
}
