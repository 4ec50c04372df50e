#include "scene/sx_path_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_float_text.h"
#include "scene/sx_path_data.h"

namespace {
constexpr std::string_view CommandLetters = "zmlchvsqtaZMLCHVSQTA";

bool IsCommandLetter(char C) { return CommandLetters.find(C) != std::string_view::npos; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

void SkipBlanks(const std::string& Text, size_t& Pos) {
    while (Pos < Text.size() && Text[Pos] == ' ') ++Pos;
}

void SkipBlanksAndCommas(const std::string& Text, size_t& Pos) {
    while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == ',')) ++Pos;
}

bool TakesNumberChar(std::string_view Token, char C) {
    if (C == 'e' || C == '.' || IsDigit(C)) return true;
    return C == '-' && (Token.empty() || Token.back() == 'e');
}

// Control points of the cubic equal to the quadratic from P0 over Q to E.
constexpr float TwoThirds = 2.0f / 3.0f;
TsxPoint TowardsControl(const TsxPoint& From, const TsxPoint& Q) {
    return {From.X + TwoThirds * (Q.X - From.X), From.Y + TwoThirds * (Q.Y - From.Y)};
}

// Runs the command letters of one text against a path.
class TPathTextParser {
public:
    TPathTextParser(TsxPathData& Path, const std::string& Text) : FPath(Path), FText(Text) {}

    // Where the first piece that could not be read begins; npos when the
    // whole text was read.
    size_t Parse() {
        while (true) {
            const size_t before = FPos;
            const std::string run = ReadPathCommands(FText, FPos);
            // A run that reaches the end of the text is the last one: its
            // letters run once and the parse stops.
            const bool endsText = !run.empty() && FPos < FText.size() && IsCommandLetter(FText[FPos]);
            for (char letter : run) RunGuarded(letter);
            if (endsText) return FStop;
            if (FPos == before) {
                if (FPos < FText.size()) NoteStop(FPos);
                return FStop;
            }
        }
    }

private:
    // A number that cannot be read ends the letter's work; what it appended
    // stays, and reading stopped where the step that failed began.
    void RunGuarded(char Letter) {
        const bool afterQuadratic = FHasQuadControl;
        FHasQuadControl = false;
        FStepStart = FPos;
        try {
            Run(Letter, afterQuadratic);
        } catch (const EConvertError&) {
            SkipBlanks(FText, FStepStart);
            NoteStop(FStepStart);
        }
    }

    void NoteStop(size_t Pos) {
        if (FStop == std::string::npos) FStop = Pos;
    }

    void Run(char Letter, bool AfterQuadratic) {
        switch (Letter) {
            case 'M':
                FPath.MoveTo(Point());
                while (NextStep()) FPath.LineTo(Point());
                return;
            case 'm':
                FPath.MoveToRel(Point());
                while (NextStep()) FPath.LineToRel(Point());
                return;
            case 'L':
                return Repeated([this] { FPath.LineTo(Point()); });
            case 'l':
                return Repeated([this] { FPath.LineToRel(Point()); });
            case 'C':
                return Repeated([this] { CurveTo(false); });
            case 'c':
                return Repeated([this] { CurveTo(true); });
            case 'S':
                return Repeated([this] { SmoothCurveTo(false); });
            case 's':
                return Repeated([this] { SmoothCurveTo(true); });
            case 'H':
                return FPath.HLineTo(Number());
            case 'h':
                return FPath.HLineToRel(Number());
            case 'V':
                return FPath.VLineTo(Number());
            case 'v':
                return FPath.VLineToRel(Number());
            case 'Q':
            case 'q':
                return QuadraticTo(Letter == 'q');
            case 'T':
            case 't':
                return SmoothQuadraticTo(Letter == 't', AfterQuadratic);
            case 'A':
            case 'a':
                return ArcTo(Letter == 'a');
            case 'Z':
            case 'z':
                return FPath.ClosePath();
            default:
                return;
        }
    }

    // Whether another step of a repeating command starts here: a number
    // follows ("." does not continue a repetition).
    bool NextStep() {
        if (FPos >= FText.size() || (FText[FPos] != '-' && !IsDigit(FText[FPos]))) return false;
        FStepStart = FPos;
        return true;
    }

    template <class F>
    void Repeated(F Step) {
        do Step();
        while (NextStep());
    }

    void CurveTo(bool Relative) {
        const TsxPoint c1 = Point();
        const TsxPoint c2 = Point();
        const TsxPoint end = Point();
        if (Relative)
            FPath.CurveToRel(c1, c2, end);
        else
            FPath.CurveTo(c1, c2, end);
    }

    void SmoothCurveTo(bool Relative) {
        const TsxPoint c2 = Point();
        const TsxPoint end = Point();
        if (Relative)
            FPath.SmoothCurveToRel(c2, end);
        else
            FPath.SmoothCurveTo(c2, end);
    }

    // Quadratics are added as the cubic that draws the same curve.
    void QuadraticTo(bool Relative) {
        const TsxPoint start = FPath.LastPoint();
        TsxPoint control = Point();
        TsxPoint end = Point();
        if (Relative) {
            control = sxAddPoint(start, control);
            end = sxAddPoint(start, end);
        }
        AppendQuadratic(start, control, end);
    }

    // The control point mirrors the previous quadratic's, else is the current point.
    void SmoothQuadraticTo(bool Relative, bool AfterQuadratic) {
        const TsxPoint start = FPath.LastPoint();
        const TsxPoint control =
            AfterQuadratic ? TsxPoint{2 * start.X - FQuadControl.X, 2 * start.Y - FQuadControl.Y} : start;
        TsxPoint end = Point();
        if (Relative) end = sxAddPoint(start, end);
        AppendQuadratic(start, control, end);
    }

    void AppendQuadratic(const TsxPoint& Start, const TsxPoint& Control, const TsxPoint& End) {
        FPath.CurveTo(TowardsControl(Start, Control), TowardsControl(End, Control), End);
        FQuadControl = Control;
        FHasQuadControl = true;
    }

    void ArcTo(bool Relative) {
        const TsxPoint radius = Point();
        const float rotation = Number();
        const TsxPoint flags = Point();
        TsxPoint end = Point();
        const TsxPoint from = FPath.LastPoint();
        if (Relative) end = sxAddPoint(from, end);
        FPath.AddArcTo(from, radius, rotation, flags.X == 1, flags.Y == 1, end);
    }

    TsxPoint Point() { return ReadPathPoint(FText, FPos); }
    float Number() { return ReadPathNumber(FText, FPos); }

    TsxPathData& FPath;
    const std::string& FText;
    size_t FPos = 0;
    TsxPoint FQuadControl;
    bool FHasQuadControl = false;
    size_t FStepStart = 0;
    size_t FStop = std::string::npos;
};

// Tabs and line breaks separate like blanks, so two numbers on either side
// never run together; every character keeps its place.
std::string WithBlanksForBreaks(std::string Text) {
    std::replace_if(
        Text.begin(), Text.end(), [](char C) { return C == '\t' || C == '\n' || C == '\r'; }, ' ');
    return Text;
}

void AppendPoint(std::string& Text, const TsxPoint& P) {
    Text += sxFloatToStr(P.X);
    Text += ',';
    Text += sxFloatToStr(P.Y);
    Text += ' ';
}
}  // namespace

std::string ReadPathCommands(const std::string& Text, size_t& Pos) {
    SkipBlanks(Text, Pos);
    std::string run;
    while (Pos < Text.size() && IsCommandLetter(Text[Pos])) run += Text[Pos++];
    if (!run.empty() && Pos == Text.size()) --Pos;
    return run;
}

float ReadPathNumber(const std::string& Text, size_t& Pos) {
    SkipBlanks(Text, Pos);
    std::string token;
    while (Pos < Text.size() && TakesNumberChar(token, Text[Pos])) token += Text[Pos++];
    const float value = sxStrToFloat(token);
    // A number beyond the float range would put infinite points into the path.
    if (!std::isfinite(value)) throw EConvertError(FormatMsg(rtlmsg::InvalidFloat, {token}));
    return value;
}

TsxPoint ReadPathPoint(const std::string& Text, size_t& Pos) {
    if (Pos >= Text.size()) return {};
    SkipBlanksAndCommas(Text, Pos);
    TsxPoint p;
    p.X = ReadPathNumber(Text, Pos);
    SkipBlanksAndCommas(Text, Pos);
    p.Y = ReadPathNumber(Text, Pos);
    SkipBlanksAndCommas(Text, Pos);
    return p;
}

std::string TsxPathData::GetData() const {
    std::string text;
    const size_t count = FPathPoints.size();
    for (size_t i = 0; i < count; ++i) {
        const TsxPathPoint& record = FPathPoints[i];
        switch (record.Kind) {
            case sxPathPointMoveTo:
                text += "M ";
                AppendPoint(text, record.Point);
                break;
            case sxPathPointLineTo:
                text += "L ";
                AppendPoint(text, record.Point);
                break;
            case sxPathPointCurveTo:
                // A curve group cut short (only a stored block can hold one) has no text.
                if (count - i < 3) return text;
                text += "C ";
                for (size_t k = i; k < i + 3; ++k) AppendPoint(text, FPathPoints[k].Point);
                i += 2;
                break;
            case sxPathPointClose:
                text += "Z ";
                break;
        }
    }
    return text;
}

void TsxPathData::SetData(const std::string& Value) {
    const std::string text = WithBlanksForBreaks(Value);
    FPathPoints.clear();
    TPathTextParser(*this, text).Parse();
    Changed();
}

size_t sxPathTextStop(const std::string& Text) {
    const std::string text = WithBlanksForBreaks(Text);
    TsxPathData scratch;
    return TPathTextParser(scratch, text).Parse();
}
