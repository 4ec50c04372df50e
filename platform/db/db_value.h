// Values of the data layer: what one field of one record holds. A value keeps
// the kind it was stored with, so a column that holds an odd value (a text in
// an integer column) shows and keeps it as it is.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/rtl/sysutils.h"

using TBlobBytes = std::vector<std::uint8_t>;

// Null, a 64-bit integer, a double, a UTF-8 text or the bytes of a blob.
using TDBValue = std::variant<std::monostate, std::int64_t, double, std::string, TBlobBytes>;

inline bool DBValueIsNull(const TDBValue& Value) { return std::holds_alternative<std::monostate>(Value); }

// One record: its key in the data set (the table's rowid) and its values in
// field order.
struct TDBRecord {
    std::int64_t Key = 0;
    std::vector<TDBValue> Values;
};

class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const std::string& message) : Exception(message) {}
};

namespace dbmsg {
inline constexpr const char* NotActive = "Data set \"%s\" is not open";
inline constexpr const char* NotEditing = "Data set \"%s\" is not in edit or insert mode";
inline constexpr const char* ReadOnly = "Data set \"%s\" is read-only";
inline constexpr const char* Empty = "Data set \"%s\" has no record to %s";
inline constexpr const char* MustBeClosed = "Data set \"%s\" must be closed to change that";
inline constexpr const char* FieldNotFound = "Data set \"%s\" has no field \"%s\"";
inline constexpr const char* InvalidInteger = "\"%s\" is not a valid integer for field \"%s\"";
inline constexpr const char* InvalidFloat = "\"%s\" is not a valid number for field \"%s\"";
inline constexpr const char* NotText = "Field \"%s\" holds binary data and takes no text";
inline constexpr const char* NotBinary = "Field \"%s\" holds no binary data";
inline constexpr const char* NotInteger = "Field \"%s\" holds no integer";
inline constexpr const char* NotNumber = "Field \"%s\" holds no number";
inline constexpr const char* RecordGone = "The record no longer exists";
inline constexpr const char* DataSourceFixed = "The data source of this link cannot be changed";
}  // namespace dbmsg
