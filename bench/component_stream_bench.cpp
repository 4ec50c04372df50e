// Reading and writing a style-sized component stream (about 137 KB, a few
// thousand objects), in binary and in text form.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/typinfo.h"

namespace {

// Align's enum; baNone is also the Default declared for Align and the field's initial value.
SX_ENUM(TBxAlign, baNone, baLeft, baTop, baClient, baContents)

// A point stored as one text property, as positions and margins are.
class TBxPoint : public TPersistent {
    // A position kept as one "(X,Y)" string rather than as two float properties.
    SX_CLASS(TBxPoint, TPersistent)
public:
    // The writer emits the form "(X,Y)" that Parse reads back. The flag passed last is false only
    // for (0,0), the state a new TBxPoint starts in; the style at Index 0 and every non-style
    // shape keep that position.
    void DefineProperties(TFiler& Filer) override {
        Filer.DefineProperty(
            "Point", [this](TReader& r) { Parse(r.ReadString()); },
            [this](TWriter& w) { w.WriteString("(" + FloatToStr(X) + "," + FloatToStr(Y) + ")"); }, X != 0 || Y != 0);
    }
    // Expects "(X,Y)": the first substring skips the opening parenthesis and the second drops the
    // closing one. For "(150,60)" the comma is at 4, X reads substr(1, 3) = "150" and Y reads
    // substr(5, 8 - 4 - 2 = 2) = "60". A part that does not parse becomes 0.
    void Parse(const std::string& s) {
        auto comma = s.find(',');
        X = static_cast<float>(StrToFloatDef(s.substr(1, comma - 1), 0));
        Y = static_cast<float>(StrToFloatDef(s.substr(comma + 1, s.size() - comma - 2), 0));
    }
    float X = 0;
    float Y = 0;
};

// One gradient stop of a brush, as an item of its Points collection.
class TBxStop : public TCollectionItem {
    SX_CLASS(TBxStop, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    // Each property is bound to the same field for reading and writing.
    static void DeclareProperties(TPropertyList& p) {
        p.String("Color", &TBxStop::Color, &TBxStop::Color);
        p.Float("Offset", &TBxStop::Offset, &TBxStop::Offset);
    }
    std::string Color;
    float Offset = 0;
};

class TBxBrush : public TPersistent {
    SX_CLASS(TBxBrush, TPersistent)
public:
    static void DeclareProperties(TPropertyList& p) {
        p.String("Color", &TBxBrush::Color, &TBxBrush::Color);
        // Only a getter is given: the collection is made with the brush and never replaced.
        p.Object("Points", &TBxBrush::GetPoints);
    }
    TCollection* GetPoints() const { return FPoints.get(); }
    std::string Color;

private:
    // Items added to this collection are TBxStop, with the brush passed as the collection's owner.
    TOwned<TCollection> FPoints{new TCollection(TBxStop::StaticClass(), this)};
};

// Two separate trees: every shape is owned by the root component, while FParent and FChildren form
// the visual nesting that GetChildren reports.
class TBxShape : public TComponent {
    SX_CLASS(TBxShape, TComponent)
public:
    explicit TBxShape(TComponent* AOwner) : TComponent(AOwner) {}
    // Unlinks both ways, so whichever of a parent and child is freed first, the other is left
    // holding no pointer to it.
    ~TBxShape() override {
        for (TBxShape* child : FChildren) child->FParent = nullptr;
        if (FParent) std::erase(FParent->FChildren, this);
    }
    static void DeclareProperties(TPropertyList& p) {
        p.Float("Width", &TBxShape::Width, &TBxShape::Width);
        p.Float("Height", &TBxShape::Height, &TBxShape::Height);
        p.Object("Position", &TBxShape::GetPosition);
        // These three Default values equal the fields' initial values.
        p.Float("Opacity", &TBxShape::Opacity, &TBxShape::Opacity).Default(1.0f);
        p.Enum("Align", &TBxShape::Align, &TBxShape::Align).Default(baNone);
        p.Bool("HitTest", &TBxShape::HitTest, &TBxShape::HitTest).Default(true);
        p.String("ResourceName", &TBxShape::ResourceName, &TBxShape::ResourceName);
        p.String("Trigger", &TBxShape::Trigger, &TBxShape::Trigger);
        p.Object("Fill", &TBxShape::GetFill);
        p.WideString("Text", &TBxShape::Text, &TBxShape::Text);
    }
    // Reports the parent tree, not the owner's components, in the order the children were
    // attached; the second argument is not used.
    void GetChildren(const TGetChildProc& Proc, TComponent*) override {
        for (TBxShape* child : FChildren) Proc(child);
    }
    // A value that is null or not a TBxShape leaves the shape without a parent.
    void SetParentComponent(TComponent* Value) override {
        FParent = dynamic_cast<TBxShape*>(Value);
        if (FParent) FParent->FChildren.push_back(this);
    }
    TBxPoint* GetPosition() const { return FPosition.get(); }
    TBxBrush* GetFill() const { return FFill.get(); }

    float Width = 0;
    float Height = 0;
    float Opacity = 1;
    TBxAlign Align = baNone;
    bool HitTest = true;
    std::string ResourceName;
    std::string Trigger;
    std::u16string Text;

private:
    TBxShape* FParent = nullptr;
    std::vector<TBxShape*> FChildren;
    TOwned<TBxPoint> FPosition{new TBxPoint()};
    TOwned<TBxBrush> FFill{new TBxBrush()};
};

// Shapes of one style: a layout with a background, a text, a glow and a few animations.
void AddStyle(TBxShape* Root, int Index) {
    // Every shape is owned by Root wherever it sits in the parent tree.
    auto add = [Root](TBxShape* parent) {
        auto* s = new TBxShape(Root);
        s->SetParentComponent(parent);
        return s;
    };
    TBxShape* style = add(Root);
    style->ResourceName = "style" + std::to_string(Index);
    style->Width = 80;
    style->Height = 22;
    // Styles sit on a grid ten columns wide: Index 23 gives X = 3 * 50 = 150 and Y = 2 * 30 = 60.
    style->GetPosition()->X = static_cast<float>(Index % 10) * 50;
    style->GetPosition()->Y = static_cast<float>(Index / 10) * 30;
    TBxShape* background = add(style);
    background->Align = baContents;
    background->ResourceName = "background";
    background->GetFill()->Color = "#FF3C3C3C";
    for (int stop = 0; stop < 2; ++stop) {
        auto* item = static_cast<TBxStop*>(background->GetFill()->GetPoints()->Add());
        item->Color = stop == 0 ? "#FF5A5A5A" : "#FF2B2B2B";
        item->Offset = static_cast<float>(stop);
    }
    // With the style and its background, each style makes 19 shapes. Parts 0, 4, 8, 12 and 16 get
    // a trigger, and parts 0, 5, 10 and 15 get a text.
    for (int part = 0; part < 17; ++part) {
        TBxShape* shape = add(background);
        shape->Width = 10.5f + static_cast<float>(part);
        shape->HitTest = false;
        if (part % 4 == 0) shape->Trigger = "IsMouseOver=true";
        if (part % 5 == 0) shape->Text = u"Label";
    }
}

class StyleStream {
public:
    StyleStream() {
        // Registered once here, before any benchmark reads a stream of TBxShape.
        RegisterClass(TBxShape::StaticClass());
        TOwned<TBxShape> root(new TBxShape(nullptr));
        root->Width = 548;
        root->Height = 547;
        for (int i = 0; i < 111; ++i) AddStyle(root.get(), i);
        // 111 styles of 19 shapes give 2109 owned components; the +1 counts the root itself, for
        // 2110.
        Objects = root->ComponentCount() + 1;
        TMemoryStream binary;
        TWriter(binary, 4096).WriteRootComponent(root.get());
        Binary = binary.DataString();
        // The text form is converted from the binary one, so both describe the same tree.
        TStringStream in(Binary);
        TMemoryStream text;
        ObjectBinaryToText(in, text);
        Text = text.DataString();
        // Kept so BM_WriteBinary writes the very tree that produced Binary.
        Root = std::move(root);
    }
    TOwned<TBxShape> Root;
    std::string Binary;
    std::string Text;
    int Objects = 0;
};

// Built on first call; each benchmark calls it before its timed loop, so building is never timed.
const StyleStream& Style() {
    static const StyleStream style;
    return style;
}

// Throughput counts the given size once per iteration, e.g. 100 iterations of 137 KB give about
// 13.7 MB.
void Report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["objects"] = Style().Objects;
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_WriteBinary(benchmark::State& state) {
    const StyleStream& style = Style();
    for (auto _ : state) {
        TMemoryStream out;
        TWriter(out, 4096).WriteRootComponent(style.Root.get());
        benchmark::DoNotOptimize(out.Size());
    }
    Report(state, style.Binary.size());
}
BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond);

void BM_ReadBinary(benchmark::State& state) {
    const StyleStream& style = Style();
    for (auto _ : state) {
        TStringStream in(style.Binary);
        TReader reader(in, 4096);
        // The reader creates a new root with no owner; TOwned holds it.
        TOwned<TComponent> root(reader.ReadRootComponent(nullptr));
        benchmark::DoNotOptimize(root->ComponentCount());
        // Freeing the tree is the owner's business, not the reader's.
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    Report(state, style.Binary.size());
}
BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond);

// One converter run per iteration over Input.
template <void (*Convert)(TStream&, TStream&)>
void BM_Convert(benchmark::State& state, const std::string& Input) {
    // Streams are made inside the loop, so each run starts at the beginning of Input.
    for (auto _ : state) {
        TStringStream in(Input);
        TMemoryStream out;
        Convert(in, out);
        benchmark::DoNotOptimize(out.Size());
    }
    // The binary size is reported in both directions, so text-to-binary and binary-to-text compare
    // on the same byte count.
    Report(state, Style().Binary.size());
}

void BM_BinaryToText(benchmark::State& state) { BM_Convert<ObjectBinaryToText>(state, Style().Binary); }
BENCHMARK(BM_BinaryToText)->Unit(benchmark::kMillisecond);

void BM_TextToBinary(benchmark::State& state) { BM_Convert<ObjectTextToBinary>(state, Style().Text); }
BENCHMARK(BM_TextToBinary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
