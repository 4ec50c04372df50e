// Text form to binary form: the layout that text_form_writer.cpp produces, with
// the keywords "object", "end" and "item" in any case, strings made of quoted
// pieces and #codes joined by "+", integers also as $hex, and "NaN", "Inf" and
// "-Inf" for floats that are not finite. A #code above 127 makes the string a
// wide string.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/rtl/filer.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/utf.h"

namespace {
// End is what Advance leaves when no text remains, so any loop waiting for a closing symbol has to
// test for it.
enum class TTokenKind { End, Symbol, Ident, Integer, Float, String };

// A piece of a string literal: quoted bytes, or one character code.
struct TStringPiece {
    // When set, Code holds the character code and Bytes stays empty; otherwise Bytes holds the
    // quoted text with each doubled quote already reduced to one.
    bool IsCode = false;
    std::string Bytes;
    std::uint32_t Code = 0;
};

// The current token: Symbol is set only for Symbol tokens, Text for identifiers and numbers (a hex
// integer keeps its leading $), and Pieces only for strings.
struct TToken {
    TTokenKind Kind = TTokenKind::End;
    char Symbol = 0;
    std::string Text;
    std::vector<TStringPiece> Pieces;
};

bool IsIdentStart(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
// The dot lets a dotted property path such as Lines.Strings scan as one identifier.
bool IsIdentChar(char C) { return IsIdentStart(C) || IsDigit(C) || C == '.'; }

// Recursive-descent parser that reads one token ahead in FTok and writes binary records to FWriter
// as soon as each construct is recognised, so the output order follows the text.
class TTextToBinary {
public:
    TTextToBinary(std::string Text, TStream& Output) : FText(std::move(Text)), FWriter(Output, 4096) {}

    // Converts the root object; returns how many bytes of the text it used.
    size_t Convert() {
        // Skips a UTF-8 byte order mark, so the first token starts at the keyword.
        if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0) FPos = 3;
        // Loads the first token; every parse method expects FTok to already hold its first token.
        Advance();
        FWriter.WriteSignature();
        ParseObject();
        // FLastEnd is the end of the last token consumed, here the final end; trailing text is not
        // examined. For "object A end\nobject B end" the result is 12.
        return FLastEnd;
    }

private:
    [[noreturn]] void Error(const std::string& What) { ErrorOnLine(What, FLine); }
    // The line is passed in when the error belongs to a token that has already been consumed and
    // FLine may have moved on.
    [[noreturn]] void ErrorOnLine(const std::string& What, int Line) {
        throw EParserError(What + " on line " + IntToStr(Line));
    }

    // Tokens ----------------------------------------------------------------

    char Peek(size_t Offset = 0) const { return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0'; }

    void SkipBlanks() {
        // Every byte at or below space counts as blank, tabs and CR included; only LF advances the
        // line count.
        while (FPos < FText.size() && static_cast<unsigned char>(FText[FPos]) <= ' ') {
            if (FText[FPos] == '\n') ++FLine;
            ++FPos;
        }
    }

    void Advance() {
        // Records where the previous token ended, before blanks are skipped; Convert reports this
        // position.
        FLastEnd = FPos;
        SkipBlanks();
        // Resets every field, so a stale Text or Pieces never carries into the next token.
        FTok = TToken{};
        if (FPos >= FText.size()) return;
        char c = FText[FPos];
        if (IsIdentStart(c)) {
            ScanWhile(TTokenKind::Ident, IsIdentChar);
            if (FTok.Text.size() > 255) Error("Identifier too long");
        } else if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
            ScanNumber();
        } else if (c == '$') {
            ++FPos;
            ScanWhile(TTokenKind::Integer, [](char h) { return HexDigitValue(h) >= 0; });
            // The $ is put back, so the text handed to TryStrToInt keeps the $1F form.
            FTok.Text.insert(0, "$");
        } else if (c == '\'' || c == '#') {
            ScanString();
        } else {
            // Any other character, including an unexpected one, becomes a one-character symbol and
            // is left for the grammar to reject.
            FTok.Kind = TTokenKind::Symbol;
            FTok.Symbol = c;
            ++FPos;
        }
    }

    template <class Pred>
    void ScanWhile(TTokenKind Kind, Pred Accept) {
        size_t start = FPos;
        while (FPos < FText.size() && Accept(FText[FPos])) ++FPos;
        FTok.Kind = Kind;
        FTok.Text = FText.substr(start, FPos - start);
    }

    void ScanDigits() {
        while (IsDigit(Peek())) ++FPos;
    }

    // A point or an exponent makes the token a Float: "12" is an Integer, while "12.", "1.5" and
    // "1e5" are Floats. A lone "-" never reaches here, because Advance requires a digit after it.
    void ScanNumber() {
        size_t start = FPos;
        bool isFloat = false;
        if (Peek() == '-') ++FPos;
        ScanDigits();
        if (Peek() == '.') {
            isFloat = true;
            ++FPos;
            ScanDigits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            isFloat = true;
            ++FPos;
            if (Peek() == '+' || Peek() == '-') ++FPos;
            ScanDigits();
        }
        FTok.Kind = isFloat ? TTokenKind::Float : TTokenKind::Integer;
        FTok.Text = FText.substr(start, FPos - start);
    }

    // A string is a run of quoted pieces and #codes with nothing between them. 'a'#10'b' is one
    // token of three pieces, and a blank ends the token.
    void ScanString() {
        FTok.Kind = TTokenKind::String;
        while (Peek() == '\'' || Peek() == '#') {
            if (Peek() == '#') {
                ++FPos;
                size_t start = FPos;
                // The text from start keeps the $, so #$41 hands "$41" to TryStrToInt, just as a
                // $hex integer token does.
                if (Peek() == '$') {
                    ++FPos;
                    while (HexDigitValue(Peek()) >= 0) ++FPos;
                } else {
                    ScanDigits();
                }
                std::int64_t code;
                // Codes are limited to 0..0xFFFF, so each one fits one UTF-16 unit in ParseString.
                if (!TryStrToInt(std::string_view(FText).substr(start, FPos - start), code) || code < 0 ||
                    code > 0xFFFF)
                    Error("Invalid character code");
                FTok.Pieces.push_back({true, {}, static_cast<std::uint32_t>(code)});
                continue;
            }
            ++FPos;
            std::string bytes;
            while (true) {
                // A quoted piece must close on the line where it opens.
                if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r') Error("Unterminated string");
                char c = FText[FPos++];
                // Two quotes in a row stand for one quote and the piece goes on, so 'It''s' yields
                // It's.
                if (c == '\'') {
                    if (Peek() != '\'') break;
                    ++FPos;
                }
                bytes += c;
            }
            FTok.Pieces.push_back({false, std::move(bytes), 0});
        }
    }

    bool IsSymbol(char C) const { return FTok.Kind == TTokenKind::Symbol && FTok.Symbol == C; }
    bool IsKeyword(const char* Word) const { return FTok.Kind == TTokenKind::Ident && SameText(FTok.Text, Word); }
    // inherited and inline count as object starts, so that ParseObject reaches them and rejects
    // them with its own message.
    bool IsObjectKeyword() const { return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline"); }

    void ExpectSymbol(char C) {
        if (!IsSymbol(C)) Error(std::string("'") + C + "' expected");
        Advance();
    }

    std::string ExpectIdent() {
        if (FTok.Kind != TTokenKind::Ident) Error("Identifier expected");
        // The text is moved out before Advance replaces FTok.
        std::string text = std::move(FTok.Text);
        Advance();
        return text;
    }

    // An identifier the binary form can carry as a record's class name.
    std::string ExpectClassName() {
        // The check runs before ExpectIdent so that FLine is still the name's line. A token that
        // is not an identifier falls through to ExpectIdent's error.
        if (FTok.Kind == TTokenKind::Ident) CheckClassName(FTok.Text, FLine);
        return ExpectIdent();
    }

    void CheckClassName(const std::string& Name, int Line) {
        if (Name.size() > MaxClassNameLength) ErrorOnLine("Class name too long", Line);
    }

    void CheckNesting(const TNestingLevel& Level) {
        if (Level.TooDeep()) Error("Nesting too deep");
    }

    // Grammar ---------------------------------------------------------------

    void ParseObject() {
        // FDepth counts nested objects across the recursive calls; lists and collections are
        // counted separately in FValueDepth.
        TNestingLevel nesting(FDepth);
        CheckNesting(nesting);
        if (IsKeyword("inherited") || IsKeyword("inline")) Error("Inherited and inline objects are not supported");
        if (!IsKeyword("object")) Error("'object' expected");
        Advance();
        std::string name;
        std::string className;
        // Three headers are accepted: "object : TClass" with an empty name, "object TClass", and
        // "object Name: TClass".
        if (IsSymbol(':')) {
            Advance();
            className = ExpectClassName();
        } else {
            // Saved before ExpectIdent, whose Advance may cross newlines. The length check can
            // only run once it is known that the identifier is the class name.
            const int line = FLine;
            className = ExpectIdent();
            if (IsSymbol(':')) {
                Advance();
                // The first identifier turns out to be the object name.
                name = std::move(className);
                className = ExpectClassName();
            } else {
                CheckClassName(className, line);
            }
        }
        // Record layout: class name, object name (possibly empty), properties, list end, child
        // objects, list end.
        FWriter.WriteStr(className);
        FWriter.WriteStr(name);
        while (FTok.Kind == TTokenKind::Ident && !IsObjectKeyword() && !IsKeyword("end")) ParseProperty();
        // Closes the property list, which may be empty; child objects follow.
        FWriter.WriteListEnd();
        while (IsObjectKeyword()) ParseObject();
        FWriter.WriteListEnd();
        if (!IsKeyword("end")) Error("'end' expected");
        Advance();
    }

    // The name is written only after '=' has been seen, so a bare identifier fails before anything
    // is written for it.
    void ParseProperty() {
        std::string name = ExpectIdent();
        ExpectSymbol('=');
        FWriter.WriteStr(name);
        ParseValue();
    }

    // Each branch writes one value and leaves FTok on the token after it.
    void ParseValue() {
        switch (FTok.Kind) {
            case TTokenKind::Integer: {
                std::int64_t value;
                if (!TryStrToInt(FTok.Text, value)) Error("Invalid integer");
                FWriter.WriteInteger(value);
                return Advance();
            }
            case TTokenKind::Float: {
                double value;
                if (!TryStrToFloat(FTok.Text, value)) Error("Invalid floating point number");
                FWriter.WriteFloat(value);
                return Advance();
            }
            case TTokenKind::String:
                return ParseString();
            case TTokenKind::Ident:
                // Apart from NaN and Inf, any identifier, such as True or alClient, is written as
                // an identifier value.
                if (SameText(FTok.Text, "NaN"))
                    FWriter.WriteFloat(std::numeric_limits<double>::quiet_NaN());
                else if (SameText(FTok.Text, "Inf"))
                    FWriter.WriteFloat(std::numeric_limits<double>::infinity());
                else
                    FWriter.WriteIdent(FTok.Text);
                return Advance();
            case TTokenKind::Symbol:
                switch (FTok.Symbol) {
                    // A '-' that did not scan as a number can only begin -Inf.
                    case '-':
                        Advance();
                        if (!IsKeyword("Inf")) Error("Number expected");
                        FWriter.WriteFloat(-std::numeric_limits<double>::infinity());
                        return Advance();
                    case '[':
                        return ParseSet();
                    case '(':
                        return ParseList();
                    case '<':
                        return ParseCollection();
                    case '{':
                        return ParseBinary();
                    default:
                        break;
                }
                break;
            default:
                break;
        }
        // Reached by unknown symbols, and by End when the text stops where a value should be.
        Error("Value expected");
    }

    // Gathers the pieces of every '+'-joined string token before choosing the encoding.
    void ParseString() {
        std::vector<TStringPiece> pieces = std::move(FTok.Pieces);
        Advance();
        while (IsSymbol('+')) {
            Advance();
            if (FTok.Kind != TTokenKind::String) Error("String expected");
            for (TStringPiece& piece : FTok.Pieces) pieces.push_back(std::move(piece));
            Advance();
        }
        bool wide = false;
        // 'ab'#10 stays 8-bit, giving the bytes a, b and LF, while 'ab'#233 makes the whole value
        // wide.
        for (const TStringPiece& piece : pieces) wide = wide || (piece.IsCode && piece.Code > 127);
        if (!wide) {
            std::string bytes;
            for (const TStringPiece& piece : pieces) {
                // Codes here are at most 127, so each one is a single byte; quoted bytes are
                // copied as they are, UTF-8 included.
                if (piece.IsCode)
                    bytes += static_cast<char>(piece.Code);
                else
                    bytes += piece.Bytes;
            }
            return FWriter.WriteString(bytes);
        }
        std::u16string units;
        for (const TStringPiece& piece : pieces) {
            // Quoted bytes are decoded as UTF-8; each code becomes one unit.
            if (piece.IsCode)
                units += static_cast<char16_t>(piece.Code);
            else
                units += UTF8ToUTF16(piece.Bytes);
        }
        FWriter.WriteWideString(units);
    }

    void ParseSet() {
        Advance();
        std::vector<std::string> names;
        // The empty set [] is allowed. A trailing comma is not, because ExpectIdent then sees ']'.
        if (!IsSymbol(']')) {
            names.push_back(ExpectIdent());
            while (IsSymbol(',')) {
                Advance();
                names.push_back(ExpectIdent());
            }
        }
        ExpectSymbol(']');
        FWriter.WriteSet(names);
    }

    void ParseList() {
        // Lists and collections share FValueDepth, so a list inside a collection counts as two
        // levels.
        TNestingLevel nesting(FValueDepth);
        CheckNesting(nesting);
        Advance();
        FWriter.WriteListBegin();
        // Values follow one another with no separator: "(1 'a' x)" is a list of three values.
        while (!IsSymbol(')')) {
            // Without this check, End would reach ParseValue and be reported as a missing value
            // instead.
            if (FTok.Kind == TTokenKind::End) Error("')' expected");
            ParseValue();
        }
        Advance();
        FWriter.WriteListEnd();
    }

    void ParseCollection() {
        TNestingLevel nesting(FValueDepth);
        CheckNesting(nesting);
        Advance();
        FWriter.WriteValue(TValueType::Collection);
        // Each item may carry an index, as in "item [3]". The index must be an Integer token, so
        // $hex and negative numbers pass but floats do not.
        while (IsKeyword("item")) {
            Advance();
            if (IsSymbol('[')) {
                Advance();
                std::int64_t index;
                if (FTok.Kind != TTokenKind::Integer || !TryStrToInt(FTok.Text, index)) Error("Integer expected");
                // The index is written before the item's list begin, which is where
                // ConvertCollection looks for an optional integer.
                FWriter.WriteInteger(index);
                Advance();
                ExpectSymbol(']');
            }
            FWriter.WriteListBegin();
            while (FTok.Kind == TTokenKind::Ident && !IsKeyword("end")) ParseProperty();
            if (!IsKeyword("end")) Error("'end' expected");
            Advance();
            FWriter.WriteListEnd();
        }
        ExpectSymbol('>');
        // This list end closes the collection; an empty "<>" writes only the collection marker and
        // this end.
        FWriter.WriteListEnd();
    }

    // The scanner stands just after "{"; hexadecimal digits run to "}".
    void ParseBinary() {
        // Characters come straight from FText rather than from tokens, so blanks and newlines
        // inside the braces are skipped here while lines are still counted.
        std::vector<std::uint8_t> bytes;
        int high = -1;
        while (true) {
            if (FPos >= FText.size()) Error("'}' expected");
            char c = FText[FPos++];
            if (c == '}') break;
            if (c == '\n') ++FLine;
            if (static_cast<unsigned char>(c) <= ' ') continue;
            int digit = HexDigitValue(c);
            if (digit < 0) Error("Invalid binary value");
            // Digits pair up high nibble first: {0A 0B} yields 0x0A then 0x0B, and a blank between
            // the two digits of one byte is allowed.
            if (high < 0) {
                high = digit;
            } else {
                bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
                high = -1;
            }
        }
        // An odd digit count, as in {0A0}, is rejected.
        if (high >= 0) Error("Invalid binary value");
        FWriter.WriteBinary(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        // FPos is already past '}', so Advance reads the next token.
        Advance();
    }

    std::string FText;
    size_t FPos = 0;
    size_t FLastEnd = 0;
    int FLine = 1;
    TToken FTok;
    TWriter FWriter;
    // Depth counters for objects and for lists and collections, used through TNestingLevel.
    int FDepth = 0;
    int FValueDepth = 0;
};
}  // namespace

// Takes the rest of Input as the text. Afterwards Input stands just after the root object's end,
// so any text that follows stays unread.
void ObjectTextToBinary(TStream& Input, TStream& Output) {
    std::int64_t start = Input.Position();
    // A negative Remaining is treated as empty.
    std::int64_t size = std::max<std::int64_t>(Input.Remaining(), 0);
    std::string text(static_cast<size_t>(size), '\0');
    Input.ReadBuffer(text.data(), size);
    // Output stays untouched unless the whole text converts.
    TMemoryStream binary;
    TTextToBinary converter(std::move(text), binary);
    size_t used = converter.Convert();
    // used counts from the start of the text, so a skipped byte order mark is included.
    Input.SetPosition(start + static_cast<std::int64_t>(used));
    binary.SaveToStream(Output);
}
