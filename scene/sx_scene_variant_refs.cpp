/*
 * Encodes object and event-handler references as marker-prefixed text variants carrying a serial,
 * and decodes them again. A table created on first use hands out the serials and reuses the serial
 * of a live entry with the same kind, object and handler code. It holds weak references, so
 * decoding a reference to a freed object raises instead of returning a stale pointer. Objects
 * carry decimal serials, handlers exactly 16 hex digits, and serial 0 stands for nil.
 */
#include "scene/sx_scene_variant_refs.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/rtl/sysutils.h"

namespace {
constexpr std::string_view kObjectMarker = "sxobj";
constexpr std::string_view kEventMarker = "sxmet";
// The fixed width lets decoding reject any other length.
constexpr int kEventDigits = 16;

struct TRefEntry {
    bool IsEvent = false;
    bool HasData = false;
    TWeakRef<TObject> Data;
    TMethod Method;

    // An entry without an object, such as a handler with no Data, counts as alive as long as it
    // stays in the table.
    bool Alive() const { return !HasData || Data.Get() != nullptr; }
};

using TRefKey = std::pair<const TObject*, TMethodCode>;

// One entry per referenced object or handler, found again by its key so
// that handing out the same reference twice does not grow the table.
struct TRefTable {
    std::map<std::uint64_t, TRefEntry> Entries;
    // The reverse index from kind, object and code to serial. Object entries key on the code of an
    // empty TMethod, and the bool keeps them apart from handler entries.
    std::map<std::pair<bool, TRefKey>, std::uint64_t> Serials;
    std::uint64_t LastSerial = 0;
    // The entry count that triggers the next sweep. After a sweep it becomes twice the survivors
    // plus 64; for example, 10 survivors set it to 84.
    size_t SweepAt = 64;

    std::uint64_t Issue(bool IsEvent, TObject* Data, const TMethod& Method) {
        auto key = std::make_pair(IsEvent, TRefKey(Data, Method.Code));
        auto found = Serials.find(key);
        if (found != Serials.end()) {
            auto entry = Entries.find(found->second);
            if (entry != Entries.end() && entry->second.Alive()) return found->second;
            // The address now belongs to a newer object: the old entry goes.
            if (entry != Entries.end()) Entries.erase(entry);
            Serials.erase(found);
        }
        // Sweeping only when the threshold is reached keeps dead entries from piling up without
        // scanning on every issue.
        if (Entries.size() >= SweepAt) Sweep();
        std::uint64_t serial = ++LastSerial;
        // HasData records whether an object was given, so a nil Data is not mistaken for a freed
        // one.
        Entries[serial] = TRefEntry{IsEvent, Data != nullptr, TWeakRef<TObject>(Data), Method};
        Serials[key] = serial;
        return serial;
    }

    // Drops the entries whose object has gone.
    void Sweep() {
        for (auto it = Serials.begin(); it != Serials.end();) {
            auto entry = Entries.find(it->second);
            if (entry == Entries.end() || !entry->second.Alive()) {
                if (entry != Entries.end()) Entries.erase(entry);
                it = Serials.erase(it);
            } else {
                ++it;
            }
        }
        SweepAt = Entries.size() * 2 + 64;
    }

    const TRefEntry& Resolve(std::uint64_t Serial, bool IsEvent) const {
        auto it = Entries.find(Serial);
        if (it == Entries.end() || it->second.IsEvent != IsEvent || !it->second.Alive())
            throw EConvertError(rtlmsg::InvalidObjectReference);
        return it->second;
    }
};

TRefTable* RefTable = nullptr;

TRefTable& Table() {
    if (!RefTable) RefTable = new TRefTable();
    return *RefTable;
}

// Object and handler payloads have no text: they are not one of these texts.
std::string VariantText(const Variant& V) {
    // Checked before AsString, so these payloads never count as marked texts.
    if (V.VarType() == TVarType::Object || V.VarType() == TVarType::Method) return {};
    return V.AsString();
}

bool HasMarker(const Variant& V, std::string_view Marker) { return VariantText(V).starts_with(Marker); }

[[noreturn]] void InvalidNumber(std::string_view Text) {
    throw EConvertError(FormatMsg(rtlmsg::InvalidInteger, {Text}));
}

// Digits of the given base only, no sign, no blanks, no overflow.
std::uint64_t ParseSerial(std::string_view Digits, int Base) {
    if (Digits.empty()) InvalidNumber(Digits);
    std::uint64_t value = 0;
    for (char c : Digits) {
        const int digit = HexDigitValue(c);
        // The overflow test: value times Base plus digit must stay within UINT64_MAX, so value may
        // not exceed (UINT64_MAX minus digit) divided by Base, and this is checked before
        // multiplying.
        if (digit < 0 || digit >= Base ||
            value > (UINT64_MAX - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(Base))
            InvalidNumber(Digits);
        value = value * static_cast<std::uint64_t>(Base) + static_cast<std::uint64_t>(digit);
    }
    return value;
}
}  // namespace

bool sxVariantIsObject(const Variant& V) { return HasMarker(V, kObjectMarker); }

Variant sxObjectToVariant(TObject* Obj) {
    // A nil object encodes as serial 0, which decodes back to nullptr without touching the table.
    std::uint64_t serial = Obj ? Table().Issue(false, Obj, {}) : 0;
    return Variant(std::string(kObjectMarker) + std::to_string(serial));
}

TObject* sxVariantToObject(const Variant& V) {
    std::string text = VariantText(V);
    if (!text.starts_with(kObjectMarker)) return nullptr;
    std::uint64_t serial = ParseSerial(std::string_view(text).substr(kObjectMarker.size()), 10);
    if (serial == 0) return nullptr;
    return Table().Resolve(serial, false).Data.Get();
}

bool sxVariantIsEvent(const Variant& V) { return HasMarker(V, kEventMarker); }

Variant sxEventToVariant(const TMethod& Event) {
    std::uint64_t serial = Event ? Table().Issue(true, Event.Data, Event) : 0;
    // Example: serial 26 becomes the marker followed by 000000000000001A.
    return Variant(std::string(kEventMarker) + IntToHex(serial, kEventDigits));
}

TMethod sxVariantToEvent(const Variant& V) {
    std::string text = VariantText(V);
    if (!text.starts_with(kEventMarker)) return {};
    std::string_view digits = std::string_view(text).substr(kEventMarker.size());
    if (digits.size() != kEventDigits) InvalidNumber(digits);
    std::uint64_t serial = ParseSerial(digits, 16);
    if (serial == 0) return {};
    return Table().Resolve(serial, true).Method;
}

void sxFreeVariantRefs() {
    // Deletes the table; the next call to Table() creates a fresh one whose serials start again
    // from 1.
    delete RefTable;
    RefTable = nullptr;
}
