// Binary form to text form.
//
//   object Name: TClass          ("object TClass" when the name is empty)
//     Count = 200
//     Width = 0.20000000298023224
//     Caption = 'It''s'#13#10'done'
//     Align = alClient
//     Corners = [crTopLeft, crBottomRight]
//     Lines.Strings = (
//       'first'
//       'second')
//     Points = <
//       item
//         Offset = 1.0
//       end>
//     Path.Data = {
//       0A0B...}
//     object Child: TChild
//     end
//   end
//
// Floats always carry a point or an exponent, so that they read back as
// floats; 8-bit strings keep bytes above 127 as they are (UTF-8 text stays
// readable), wide strings write every unit outside printable ASCII as #code.
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/rtl/filer.h"
#include "platform/rtl/filer_scopes.h"

namespace {
// Strings longer than this begin on a new line, and a piece is broken after this many characters.
constexpr size_t kLineLength = 64;
// Binary values of this many bytes or more go on lines of their own, with this many bytes (twice
// as many hex digits) on each line.
constexpr int kBytesPerLine = 32;

std::string FloatText(double Value) {
    if (std::isnan(Value)) return "NaN";
    if (std::isinf(Value)) return Value > 0 ? "Inf" : "-Inf";
    std::string text = FloatToStr(Value);
    // For example, 200 becomes "200.0", which the reader scans as a Float token.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

// Walks the binary records depth-first with FReader, appending to FText and passing the indent
// level down. The nested calls share FText and the depth counters.
class TBinaryToText {
public:
    explicit TBinaryToText(TStream& Input) : FReader(Input, 4096) {}

    std::string Convert() {
        FReader.ReadSignature();
        ConvertObject(0);
        return std::move(FText);
    }

private:
    // Two spaces per level.
    void Indent(int Level) { FText.append(static_cast<size_t>(2 * Level), ' '); }

    void NewLine(int Level) {
        FText += '\n';
        Indent(Level);
    }

    static void CheckNesting(const TNestingLevel& Level) {
        if (Level.TooDeep()) throw EReadError(rtlmsg::InvalidImage);
    }

    void ConvertObject(int Level) {
        TNestingLevel nesting(FDepth);
        CheckNesting(nesting);
        // Record order mirrors ParseObject: class name first, then object name; an empty name
        // gives "object TClass".
        FReader.ReadPrefix();
        std::string className = FReader.ReadStr();
        std::string name = FReader.ReadStr();
        Indent(Level);
        FText += "object ";
        if (!name.empty()) FText += name + ": ";
        FText += className + "\n";
        while (!FReader.EndOfList()) ConvertProperty(Level + 1);
        // Each ReadValue consumes the list end that stopped the preceding loop.
        FReader.ReadValue();
        while (!FReader.EndOfList()) ConvertObject(Level + 1);
        FReader.ReadValue();
        Indent(Level);
        FText += "end\n";
    }

    void ConvertProperty(int Level) {
        Indent(Level);
        FText += FReader.ReadStr();
        FText += " = ";
        ConvertValue(Level);
        FText += '\n';
    }

    void ConvertValue(int Level) {
        switch (FReader.NextValue()) {
            case TValueType::List: {
                // Values go on separate lines one level deeper, and ')' follows the last value
                // directly; an empty list prints as "()".
                TNestingLevel nesting(FValueDepth);
                CheckNesting(nesting);
                FReader.ReadValue();
                FText += '(';
                while (!FReader.EndOfList()) {
                    NewLine(Level + 1);
                    ConvertValue(Level + 1);
                }
                FReader.ReadValue();
                FText += ')';
                break;
            }
            case TValueType::Int8:
            case TValueType::Int16:
            case TValueType::Int32:
            case TValueType::Int64:
                FText += IntToStr(FReader.ReadInteger());
                break;
            case TValueType::Extended:
            case TValueType::Single:
            case TValueType::Currency:
            case TValueType::Date:
                FText += FloatText(FReader.ReadFloat());
                break;
            case TValueType::String:
            case TValueType::LString:
            case TValueType::UTF8String:
                ConvertString(FReader.ReadString(), Level);
                break;
            case TValueType::WString:
            case TValueType::UString:
                ConvertString(FReader.ReadWideString(), Level);
                break;
            case TValueType::Ident:
            // Booleans, nil and null are printed through ReadIdent in the same way as identifiers.
            case TValueType::False:
            case TValueType::True:
            case TValueType::Nil:
            case TValueType::Null:
                FText += FReader.ReadIdent();
                break;
            case TValueType::Binary:
                ConvertBinary(Level);
                break;
            case TValueType::Set:
                ConvertSet();
                break;
            case TValueType::Collection:
                ConvertCollection(Level);
                break;
            default:
                // Any other value type makes the image invalid.
                throw EReadError(rtlmsg::InvalidImage);
        }
    }

    void ConvertSet() {
        FText += '[';
        bool first = true;
        // Names are joined by ", " inside brackets; an empty set prints as [].
        for (const std::string& name : FReader.ReadSet()) {
            if (!first) FText += ", ";
            FText += name;
            first = false;
        }
        FText += ']';
    }

    void ConvertCollection(int Level) {
        TNestingLevel nesting(FValueDepth);
        CheckNesting(nesting);
        FReader.ReadValue();
        FText += '<';
        while (!FReader.EndOfList()) {
            NewLine(Level + 1);
            FText += "item";
            // An optional integer before the item's list is its index and prints as "item [3]".
            if (IsIntegerValue(FReader.NextValue())) FText += " [" + IntToStr(FReader.ReadInteger()) + "]";
            FText += '\n';
            FReader.ReadListBegin();
            while (!FReader.EndOfList()) ConvertProperty(Level + 2);
            // Properties sit two levels below the collection's line and "end" one level below,
            // with '>' right after the last end.
            FReader.ReadValue();
            Indent(Level + 1);
            FText += "end";
        }
        FReader.ReadValue();
        FText += '>';
    }

    void ConvertBinary(int Level) {
        static const char hex[] = "0123456789ABCDEF";
        std::vector<std::uint8_t> bytes = FReader.ReadBinary();
        FText += '{';
        // Under 32 bytes the digits stay on the property's line, as in {0A0B}. From 32 bytes on,
        // each group of 32 bytes starts a new line.
        bool multiLine = bytes.size() >= kBytesPerLine;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (multiLine && i % kBytesPerLine == 0) NewLine(Level + 1);
            FText += hex[bytes[i] >> 4];
            FText += hex[bytes[i] & 15];
        }
        FText += '}';
    }

    // Printable characters go between quotes, others as #code; a long string
    // is split into pieces joined by "+" at the line length.
    template <class Char>
    void ConvertString(const std::basic_string<Char>& Value, int Level) {
        // An empty value needs an explicit '' because no piece would be written.
        if (Value.empty()) {
            FText += "''";
            return;
        }
        // A string that will need breaking starts on a line of its own.
        if (Value.size() > kLineLength) NewLine(Level + 1);
        size_t sinceBreak = 0;
        bool quoted = false;
        auto closeQuote = [&] {
            if (quoted) FText += '\'';
            quoted = false;
        };
        for (Char ch : Value) {
            // The value goes through the unsigned type, so bytes above 127 give codes 128..255
            // rather than negative numbers.
            auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(ch));
            // Control codes below 32 and the code 127 are never quoted, in either width.
            bool plain = code >= ' ' && code != 127 && (sizeof(Char) == 1 || code < 127);
            // Never split inside a UTF-8 sequence.
            bool continuation = sizeof(Char) == 1 && (code & 0xC0) == 0x80;
            // sinceBreak counts source characters, not output text, so #13 counts as one. A break
            // waits for a byte that is not a continuation, so a line may run past 64 by the rest
            // of a UTF-8 sequence.
            if (sinceBreak >= kLineLength && !continuation) {
                closeQuote();
                FText += " +";
                NewLine(Level + 1);
                sinceBreak = 0;
            }
            ++sinceBreak;
            if (plain) {
                if (!quoted) FText += '\'';
                quoted = true;
                FText += static_cast<char>(code);
                // The quote is doubled, as the reader expects: It's prints as 'It''s'.
                if (code == '\'') FText += '\'';
            } else {
                closeQuote();
                // Codes are written in decimal: CR LF prints as #13#10.
                FText += '#' + IntToStr(code);
            }
        }
        closeQuote();
    }

    TReader FReader;
    std::string FText;
    int FDepth = 0;
    int FValueDepth = 0;
};
}  // namespace

// Builds the whole text before writing it to Output in one call.
void ObjectBinaryToText(TStream& Input, TStream& Output) {
    TBinaryToText converter(Input);
    Output.WriteString(converter.Convert());
}
