/*
 * Collects conversions between numbers and text, platform message formatting with the raising of
 * list and abstract-method errors, ASCII-only case handling and trimming, slash-based path
 * splitting, and thin POSIX file and clock queries. Integer and float parsing both trim with
 * StripBlanks and rest on std::from_chars, while float printing rests on std::to_chars.
 * Float-to-integer conversions first round with the matching C function and then pass through
 * Saturate, so NaN and out-of-range values map to fixed results.
 */
#include "platform/rtl/sysutils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

// Both %s and %d take the next argument as text. Placeholders beyond the arguments produce
// nothing, extra arguments are ignored, and any other %-pair or a trailing % is copied as is:
// "List index (%d) out of bounds" with "7" gives "List index (7) out of bounds".
std::string FormatMsg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    auto arg = args.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            char k = pattern[i + 1];
            if (k == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (k == 's' || k == 'd') {
                if (arg != args.end()) out += *arg++;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string FormatMsg(std::string_view pattern, std::int64_t value) {
    // The integer becomes decimal text and is used as the only argument.
    std::string v = IntToStr(value);
    return FormatMsg(pattern, {v});
}

void RaiseListIndexError(std::int64_t index) { throw EListError(FormatMsg(rtlmsg::ListIndexError, index)); }
void RaiseAbstractError() { throw EAbstractError(rtlmsg::AbstractError); }

namespace {
template <class I>
I Saturate(double value) {
    // NaN is checked first because every comparison with it is false, so it would otherwise reach
    // the cast.
    if (std::isnan(value)) return 0;
    // The bounds are compared in double; the top bound of int64 is not exact
    // there, so anything at or above 2^63 saturates.
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    // Negating the minimum gives exactly 2^63 (or 2^31), the first value past the maximum, so the
    // cast below only sees values strictly inside the range. For int32, 3e9 gives 2147483647 and
    // -3e9 gives -2147483648.
    constexpr double hi = -static_cast<double>(std::numeric_limits<I>::min());
    if (value <= lo) return std::numeric_limits<I>::min();
    if (value >= hi) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}
}  // namespace

// Each function rounds first and then saturates. nearbyint follows the current rounding mode,
// which by default sends halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Floor32(-1.5)
// is -2 and Ceil32(-1.5) is -1.
std::int64_t Trunc(double value) { return Saturate<std::int64_t>(std::trunc(value)); }
std::int64_t Round(double value) { return Saturate<std::int64_t>(std::nearbyint(value)); }
std::int32_t Trunc32(double value) { return Saturate<std::int32_t>(std::trunc(value)); }
std::int32_t Round32(double value) { return Saturate<std::int32_t>(std::nearbyint(value)); }
std::int32_t Floor32(double value) { return Saturate<std::int32_t>(std::floor(value)); }
std::int32_t Ceil32(double value) { return Saturate<std::int32_t>(std::ceil(value)); }

float DoubleToSingle(double value) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // NaN fails this test and converts to NaN. Anything larger in magnitude than the largest float
    // becomes an infinity of its sign: 1e39 gives +inf.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return value > 0 ? infinity : -infinity;
    return static_cast<float>(value);
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digits are produced from the lowest nibble up and prepended, and the do-while gives "0" for
// zero. digits only pads and never cuts: IntToHex(255, 4) is "00FF", and IntToHex(0x12345, 2) is
// "12345".
std::string IntToHex(std::uint64_t value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), hex[value & 15]);
        value >>= 4;
    } while (value != 0);
    while (static_cast<int>(out.size()) < digits) out.insert(out.begin(), '0');
    return out;
}

namespace {
// Any byte at or below a space, control characters included, counts as blank; bytes from 0x80 up
// do not.
std::string_view StripBlanks(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}
}  // namespace

bool TryStrToInt(std::string_view text, std::int64_t& value) {
    std::string_view t = StripBlanks(text);
    bool negative = false;
    // One sign is allowed, before any base prefix, because from_chars accepts neither a sign nor
    // blanks: "-$FF" reads as -255, while "--5" and "- 5" fail.
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (!t.empty() && t.front() == '$') {
        base = 16;
        t.remove_prefix(1);
    } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty()) return false;
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude, base);
    // Magnitudes above 2^64 - 1 fail, and so does any trailing character.
    if (ec != std::errc() || ptr != t.data() + t.size()) return false;
    // Up to sixteen hex digits are taken bit for bit: "$FFFFFFFFFFFFFFFF" gives -1.
    if (base == 16 && !negative) {
        // Hexadecimal texts may spell a negative value in two's complement.
        value = static_cast<std::int64_t>(magnitude);
        return true;
    }
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        // A negative magnitude may reach 2^63. That exact value maps straight to the minimum,
        // because negating it as int64 would overflow: "-9223372036854775808" is accepted, while
        // "9223372036854775808" is not.
        if (magnitude > limit + 1) return false;
        value = magnitude == limit + 1 ? std::numeric_limits<std::int64_t>::min()
                                       : -static_cast<std::int64_t>(magnitude);
    } else {
        if (magnitude > limit) return false;
        value = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

std::int64_t StrToInt(std::string_view text) {
    std::int64_t v;
    // The message quotes the text as given, blanks included.
    if (!TryStrToInt(text, v)) throw EConvertError(FormatMsg(rtlmsg::InvalidInteger, {text}));
    return v;
}

std::int64_t StrToIntDef(std::string_view text, std::int64_t fallback) {
    std::int64_t v;
    return TryStrToInt(text, v) ? v : fallback;
}

namespace {
// The shortest text of a value in the platform's form: the exponent
// as "E" with its sign only when negative and no leading zeros.
template <class F>
std::string ShortestFloatText(F value) {
    // NaN and the infinities get the platform's spellings instead of the lowercase text to_chars
    // would print.
    if (std::isnan(value)) return "Nan";
    if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
    char buf[64];
    // to_chars without a format gives the shortest text that reads back exactly, and it chooses
    // between fixed and exponent form itself.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, ptr);
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    // "1e+20" -> "1E20", "1.5e-07" -> "1.5E-7"
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    bool neg = !exp.empty() && exp[0] == '-';
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.erase(0, 1);
    while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
    return mant + "E" + (neg ? "-" : "") + exp;
}
}  // namespace

std::string FloatToStr(double value) { return ShortestFloatText(value); }

std::string SingleToStr(float value) { return ShortestFloatText(value); }

std::string FloatToStrF(double value, int decimals) {
    // NaN, the infinities and a precision whose output would not fit the buffer all fall back to
    // the shortest form.
    if (std::isnan(value) || std::isinf(value)) return FloatToStr(value);
    char buf[400];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return FloatToStr(value);
    std::string s(buf, ptr);
    // A negative value that rounds to all zeros loses its minus: -0.001 with 2 decimals gives
    // "0.00", not "-0.00".
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

bool TryStrToFloat(std::string_view text, double& value) {
    std::string_view t = StripBlanks(text);
    if (t.empty()) return false;
    // One leading plus is dropped because from_chars rejects it; a second plus fails.
    if (t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return false;
    // from_chars would also take "inf" and "nan"; the platform does not.
    for (char c : t) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) return false;
    }
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // On a range error from_chars leaves value unset, so strtod reads the same text. An overflow
    // gives an infinity and is refused; an underflow gives zero or a tiny value and is kept. So
    // "1e-400" reads as 0 and "1e400" fails. ptr still comes from from_chars, so trailing
    // characters are refused here too.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error.
        double probe = std::strtod(std::string(t).c_str(), nullptr);
        if (std::isinf(probe)) return false;
        value = probe;
        return ptr == t.data() + t.size();
    }
    return ec == std::errc() && ptr == t.data() + t.size();
}

double StrToFloat(std::string_view text) {
    double v;
    if (!TryStrToFloat(text, v)) throw EConvertError(FormatMsg(rtlmsg::InvalidFloat, {text}));
    return v;
}

double StrToFloatDef(std::string_view text, double fallback) {
    double v;
    return TryStrToFloat(text, v) ? v : fallback;
}

bool StrToBool(std::string_view text) {
    // Words are tried first with case ignored, then integers, so "$0" is false and "-1" true, then
    // floats, so "0.0" is false.
    std::string_view t = StripBlanks(text);
    if (SameText(t, "true")) return true;
    if (SameText(t, "false")) return false;
    std::int64_t n;
    if (TryStrToInt(t, n)) return n != 0;
    double f;
    if (TryStrToFloat(t, f)) return f != 0;
    // Any other text throws, and the message quotes the text unstripped.
    throw EConvertError(FormatMsg(rtlmsg::InvalidBoolean, {text}));
}

std::string BoolToStr(bool value, bool useBoolStrs) {
    if (useBoolStrs) return value ? "True" : "False";
    // In numeric form, true is "-1".
    return value ? "-1" : "0";
}

std::string UpperCase(std::string_view text) {
    std::string s(text);
    // Only ASCII letters change; bytes above 127 are kept.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string LowerCase(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Lowercase ASCII letters are upper-cased and bytes are compared unsigned, so '_' sorts after 'Z'
// because its code is larger: "a_" against "AZ" gives 1. When one text is a prefix of the other,
// the shorter comes first. The result is always -1, 0 or 1.
int CompareText(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// The size test can reject early; CompareText returns 0 only for equal lengths anyway.
bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

int CompareStr(std::string_view a, std::string_view b) {
    // string_view compare orders chars as unsigned bytes, with case significant; the result is
    // narrowed to -1, 0 or 1.
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string TrimLeft(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    return std::string(text);
}

std::string TrimRight(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return std::string(text);
}

std::string Trim(std::string_view text) { return std::string(StripBlanks(text)); }

// ASCII letters and underscore may start a name, and digits may follow: "_1" passes, while "1a"
// and "a.b" fail.
bool IsValidIdent(std::string_view ident) {
    if (ident.empty()) return false;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!alpha(ident[0])) return false;
    for (char c : ident.substr(1))
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

std::string ExtractFilePath(std::string_view fileName) {
    // Only '/' separates: "a/b/c.txt" gives "a/b/", and a bare name gives "".
    auto p = fileName.rfind('/');
    return p == std::string_view::npos ? std::string() : std::string(fileName.substr(0, p + 1));
}

std::string ExtractFileName(std::string_view fileName) {
    // A path ending in '/' gives an empty name.
    auto p = fileName.rfind('/');
    return std::string(p == std::string_view::npos ? fileName : fileName.substr(p + 1));
}

std::string ExtractFileExt(std::string_view fileName) {
    // Searching for the last dot or slash keeps dots in directory names out: "dir.d/file" gives
    // "", "a.tar.gz" gives ".gz", and ".bashrc" gives ".bashrc".
    auto p = fileName.find_last_of("./");
    if (p == std::string_view::npos || fileName[p] != '.') return {};
    return std::string(fileName.substr(p));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view ext) {
    // The old extension, found as in ExtractFileExt, is replaced by ext exactly as given, dot
    // included: "a/b.txt" with ".bak" gives "a/b.bak", and an empty ext just strips it.
    auto p = fileName.find_last_of("./");
    std::string base(p != std::string_view::npos && fileName[p] == '.' ? fileName.substr(0, p) : fileName);
    return base + std::string(ext);
}

bool FileExists(const std::string& fileName) {
    struct stat st {};
    // stat follows symbolic links, and only regular files count, so a directory gives false.
    return stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& dir) {
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Any failure of unlink, including on a directory, gives false, with errno set by the call.
bool DeleteFile(const std::string& fileName) { return unlink(fileName.c_str()) == 0; }

std::string ExecutableFileName() {
    // readlink adds no terminator, so the returned length sets the string's size.
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // A path that fills the buffer may have been cut short.
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return {};
    path.resize(static_cast<size_t>(length));
    return path;
}

std::uint64_t GetTickCount64() {
    using namespace std::chrono;
    // The clock's epoch is unspecified, so only differences between two readings mean anything.
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
