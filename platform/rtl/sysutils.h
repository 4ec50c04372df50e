// Exceptions with the platform's messages, and the number/text helpers of the
// run-time library. Conversions never depend on the C locale.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Platform messages, used verbatim by the code that raises them.
namespace rtlmsg {
inline constexpr const char* ListIndexError = "List index (%d) out of bounds";
inline constexpr const char* ListCapacityError = "List capacity (%d) exceeded.";
inline constexpr const char* DuplicateString = "String list does not allow duplicates";
inline constexpr const char* SortedListError = "Operation not allowed on sorted list";
inline constexpr const char* InvalidImage = "Invalid stream format";
inline constexpr const char* ReadError = "Stream read error";
inline constexpr const char* WriteError = "Stream write error";
inline constexpr const char* SeekNotImplemented = "Seek not implemented";
inline constexpr const char* FOpenError = "Unable to open file \"%s\"";
inline constexpr const char* FCreateError = "Unable to create file \"%s\"";
inline constexpr const char* ClassNotFound = "Class \"%s\" not found";
inline constexpr const char* UnknownProperty = "Unknown property: \"%s\"";
inline constexpr const char* InvalidPropertyValue = "Invalid value for property";
inline constexpr const char* InvalidPropertyPath = "Invalid property path";
inline constexpr const char* PropertyReadOnly = "Property is read-only";
inline constexpr const char* AssignError = "Cannot assign a %s to a %s";
inline constexpr const char* AbstractError = "Abstract method called";
inline constexpr const char* InvalidName = "\"%s\" is not a valid component name";
inline constexpr const char* DuplicateName = "Duplicate name: A component named \"%s\" already exists";
inline constexpr const char* InvalidInteger = "\"%s\" is an invalid integer";
inline constexpr const char* InvalidFloat = "\"%s\" is an invalid float";
inline constexpr const char* InvalidBoolean = "\"%s\" is not a valid boolean.";
inline constexpr const char* VarTypeCast = "Invalid variant type cast";
inline constexpr const char* InvalidObjectReference = "Invalid object reference";
inline constexpr const char* InvalidCast = "Invalid type cast";
}  // namespace rtlmsg

// Formats a platform message: each %s takes the next string argument, each %d
// the next integer, "%%" is a percent sign. Nothing else is interpreted.
std::string FormatMsg(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string FormatMsg(std::string_view pattern, std::int64_t value);

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

#define RTL_EXCEPTION(Name, Base)                          \
    class Name : public Base {                             \
    public:                                                \
        explicit Name(const std::string& message) : Base(message) {} \
    };

RTL_EXCEPTION(EListError, Exception)
RTL_EXCEPTION(EStringListError, Exception)
RTL_EXCEPTION(EStreamError, Exception)
RTL_EXCEPTION(EFilerError, EStreamError)
RTL_EXCEPTION(EReadError, EFilerError)
RTL_EXCEPTION(EWriteError, EFilerError)
RTL_EXCEPTION(EFOpenError, EStreamError)
RTL_EXCEPTION(EFCreateError, EStreamError)
RTL_EXCEPTION(EClassNotFound, EFilerError)
RTL_EXCEPTION(EPropertyError, Exception)
RTL_EXCEPTION(EConvertError, Exception)
RTL_EXCEPTION(EVariantError, Exception)
RTL_EXCEPTION(EAbstractError, Exception)
RTL_EXCEPTION(EComponentError, Exception)
RTL_EXCEPTION(EInvalidOperation, Exception)
RTL_EXCEPTION(EOutOfResources, Exception)
RTL_EXCEPTION(EInvalidCast, Exception)

#undef RTL_EXCEPTION

[[noreturn]] void RaiseListIndexError(std::int64_t index);
[[noreturn]] void RaiseAbstractError();

// Rounds halves to the even neighbour, as the platform's Round does. NaN gives 0,
// values beyond the range saturate.
std::int64_t Round(double value);
// Drops the fraction. NaN gives 0, values beyond the range saturate; never
// undefined behaviour.
std::int64_t Trunc(double value);
// The same two, saturating to the 32-bit range.
std::int32_t Round32(double value);
std::int32_t Trunc32(double value);
// Largest integer not above / smallest not below, with the same checks.
std::int32_t Floor32(double value);
std::int32_t Ceil32(double value);

// A 32-bit float of the nearest value; beyond the float range an infinity of
// the same sign (a plain conversion would be undefined there), NaN stays NaN.
float DoubleToSingle(double value);

std::string IntToStr(std::int64_t value);
std::string IntToHex(std::uint64_t value, int digits);
// The value of a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char c);
std::int64_t StrToInt(std::string_view text);  // EConvertError on bad text
std::int64_t StrToIntDef(std::string_view text, std::int64_t fallback);
// Decimal, or hexadecimal after "$" or "0x"; leading and trailing blanks allowed.
bool TryStrToInt(std::string_view text, std::int64_t& value);

// Shortest text that reads back as the same double ("0.2", "1E20", "-3.5").
std::string FloatToStr(double value);
// The same for a 32-bit float: the shortest text that reads back as that
// float ("0.1" for 0.1f, where the double's text would be 0.10000000149...).
std::string SingleToStr(float value);
// Fixed notation with `decimals` digits after the point.
std::string FloatToStrF(double value, int decimals);
// "." is the only decimal separator; an exponent is allowed. EConvertError on bad text.
double StrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double fallback);
bool TryStrToFloat(std::string_view text, double& value);

bool StrToBool(std::string_view text);
std::string BoolToStr(bool value, bool useBoolStrs = true);

// ASCII case handling, as the platform's AnsiUpperCase is not needed anywhere.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
int CompareStr(std::string_view a, std::string_view b);
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

bool IsValidIdent(std::string_view ident);

std::string ExtractFilePath(std::string_view fileName);   // up to and including the last '/'
std::string ExtractFileName(std::string_view fileName);
std::string ExtractFileExt(std::string_view fileName);    // with the dot, "" when none
std::string ChangeFileExt(std::string_view fileName, std::string_view ext);
bool FileExists(const std::string& fileName);
// The full path of the running executable; "" when the system does not tell.
std::string ExecutableFileName();
bool DirectoryExists(const std::string& dir);
bool DeleteFile(const std::string& fileName);

// Milliseconds of a monotonic clock.
std::uint64_t GetTickCount64();

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};
