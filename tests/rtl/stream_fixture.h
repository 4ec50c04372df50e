// Small classes for the component stream tests: a tree node with a published
// property of every kind, a sub-object that stores itself as one defined text
// property, a collection, a string list, a binary block, a reference to a
// sibling and an event bound to the root's published method.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/typinfo.h"

namespace streamfx {

// The value names are the identifiers the text form uses, as in Align = faClient and Corners =
// [fcTopLeft, fcBottomRight] in kFormText.
SX_ENUM(TFxAlign, faNone, faLeft, faClient)
SX_ENUM(TFxCorner, fcTopLeft, fcTopRight, fcBottomLeft, fcBottomRight)
using TFxCorners = TSet<TFxCorner>;
// Used as the default for Corners and matching the field's initial value; the form in kFormText
// keeps all four corners and has no Corners line.
inline constexpr TFxCorners AllCorners{fcTopLeft, fcTopRight, fcBottomLeft, fcBottomRight};

// Nodes alive right now: a test that frees its root expects the count it started with.
inline int LiveNodes = 0;
// What Loaded calls saw, when a test listens.
inline std::vector<std::string>* LoadedLog = nullptr;

// Points LoadedLog at Log for as long as it lives, so that a load that
// throws never leaves it pointing at a local that is gone.
class TLoadedListener {
public:
    explicit TLoadedListener(std::vector<std::string>& Log) { LoadedLog = &Log; }
    ~TLoadedListener() { LoadedLog = nullptr; }
    // Copying is deleted so that a copy's destructor cannot clear LoadedLog while the original
    // still lives.
    TLoadedListener(const TLoadedListener&) = delete;
    TLoadedListener& operator=(const TLoadedListener&) = delete;
};

// A point kept out of the stream as X and Y, stored instead as the text "(x,y)".
class TFxPoint : public TPersistent {
    SX_CLASS(TFxPoint, TPersistent)
public:
    // X and Y are not stored as properties of their own. DefineProperties writes them together as
    // the single Point value, and only when one of them is non-zero.
    static void DeclareProperties(TPropertyList& p) {
        p.Float("X", &TFxPoint::X, &TFxPoint::X).Stored(false);
        p.Float("Y", &TFxPoint::Y, &TFxPoint::Y).Stored(false);
    }
    void DefineProperties(TFiler& Filer) override {
        Filer.DefineProperty(
            "Point", [this](TReader& r) { SetText(r.ReadString()); },
            [this](TWriter& w) { w.WriteString(Text()); }, X != 0 || Y != 0);
    }
    // For X 2 and Y 0.5 this gives '(2,0.5)', the Fill.Start.Point value in kFormText.
    std::string Text() const { return "(" + FloatToStr(X) + "," + FloatToStr(Y) + ")"; }
    // EConvertError for text that is not "(x,y)".
    void SetText(const std::string& s) {
        // Only the first comma splits the text. For "(2,0.5)", with size 7 and the comma at 2, X
        // comes from the one character at 1 and Y from the three characters at 3, which drops the
        // closing parenthesis. Five characters is the shortest text with both parentheses, a comma
        // and one character on each side.
        auto comma = s.find(',');
        if (s.size() < 5 || s.front() != '(' || s.back() != ')' || comma == std::string::npos)
            throw EConvertError("Invalid point \"" + s + "\"");
        X = static_cast<float>(StrToFloat(s.substr(1, comma - 1)));
        Y = static_cast<float>(StrToFloat(s.substr(comma + 1, s.size() - comma - 2)));
    }
    float X = 0;
    float Y = 0;
};

class TFxStop : public TCollectionItem {
    SX_CLASS(TFxStop, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    static void DeclareProperties(TPropertyList& p) {
        p.String("Color", &TFxStop::Color, &TFxStop::Color);
        p.Float("Offset", &TFxStop::Offset, &TFxStop::Offset);
    }
    std::string Color;
    float Offset = 0;
};

class TFxStops : public TCollection {
    SX_CLASS(TFxStops, TCollection)
public:
    // Gives the collection TFxStop as its item class, which Stop relies on when it casts an item.
    explicit TFxStops(TPersistent* Owner) : TCollection(TFxStop::StaticClass(), Owner) {}
    TFxStop* Stop(int Index) const { return ItemAs<TFxStop>(Index); }
};

class TFxBrush : public TPersistent {
    SX_CLASS(TFxBrush, TPersistent)
public:
    // Stops and Start are read-only object properties owned by the brush; the stream reaches their
    // values through dotted names such as Fill.Stops and Fill.Start.Point.
    static void DeclareProperties(TPropertyList& p) {
        p.String("Color", &TFxBrush::Color, &TFxBrush::Color);
        p.Object("Stops", &TFxBrush::GetStops);
        p.Object("Start", &TFxBrush::GetStart);
    }
    TFxStops* GetStops() const { return FStops.get(); }
    TFxPoint* GetStart() const { return FStart.get(); }
    std::string Color;

private:
    // Both sub-objects exist from construction, so GetStops and GetStart never return null.
    TOwned<TFxStops> FStops{new TFxStops(this)};
    TOwned<TFxPoint> FStart{new TFxPoint()};
};

class TFxNode : public TComponent {
    SX_CLASS(TFxNode, TComponent)
public:
    // Each constructed node raises LiveNodes and the destructor lowers it again, so a test can
    // check that a failed read freed every node it created.
    explicit TFxNode(TComponent* AOwner) : TComponent(AOwner) { ++LiveNodes; }
    ~TFxNode() override {
        // Children are not freed here. Their parent pointer is cleared so they do not detach
        // themselves from this node later, and this node leaves its own parent's list so that list
        // keeps no dangling pointer.
        for (TFxNode* child : FChildren) child->FParent = nullptr;
        if (FParent) FParent->Detach(this);
        --LiveNodes;
    }

    static void DeclareProperties(TPropertyList& p) {
        // Each default matches the field's initial value. Caption goes through SetCaption so that
        // a read records the component state it saw.
        p.Integer("Count", &TFxNode::Count, &TFxNode::Count).Default(0);
        p.Float("Width", &TFxNode::Width, &TFxNode::Width);
        p.Float("Scale", &TFxNode::Scale, &TFxNode::Scale).Default(1.0);
        p.Bool("Visible", &TFxNode::Visible, &TFxNode::Visible).Default(true);
        p.Enum("Align", &TFxNode::Align, &TFxNode::Align).Default(faNone);
        p.Set("Corners", &TFxNode::Corners, &TFxNode::Corners).Default(AllCorners);
        p.String("Caption", &TFxNode::Caption, &TFxNode::SetCaption);
        p.WideString("Text", &TFxNode::Text, &TFxNode::Text);
        p.Object("Fill", &TFxNode::GetFill);
        p.Object("Lines", &TFxNode::GetLines);
        p.Component("Link", &TFxNode::GetLink, &TFxNode::SetLink);
        p.Event("OnClick", &TFxNode::OnClick);
    }
    void DefineProperties(TFiler& Filer) override {
        TComponent::DefineProperties(Filer);
        // The block is written only when Blob is non-empty. On reading, BlobStreamSize records the
        // size of the stream handed over, and Blob takes all of it.
        Filer.DefineBinaryProperty(
            "Blob",
            [this](TStream& s) {
                BlobStreamSize = s.Size();
                Blob.resize(static_cast<size_t>(s.Size()));
                s.ReadBuffer(Blob.data(), s.Size());
            },
            [this](TStream& s) { s.WriteBuffer(Blob.data(), static_cast<std::int64_t>(Blob.size())); },
            !Blob.empty());
    }

    // Yields children in the order they were attached; the second argument is not used.
    void GetChildren(const TGetChildProc& Proc, TComponent*) override {
        for (TFxNode* child : FChildren) Proc(child);
    }
    TComponent* GetParentComponent() const override { return FParent; }
    bool HasParent() const override { return true; }
    // Leaves the old parent first, so a node sits in at most one child list. A parent that is not
    // a TFxNode leaves FParent null and the node in no list.
    void SetParentComponent(TComponent* Value) override {
        if (FParent) FParent->Detach(this);
        FParent = dynamic_cast<TFxNode*>(Value);
        if (FParent) FParent->FChildren.push_back(this);
    }
    void Loaded() override {
        TComponent::Loaded();
        // The " linked" suffix shows whether Link was already set when Loaded ran.
        if (LoadedLog) LoadedLog->push_back(Caption + (FLink ? " linked" : ""));
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // Clears Link when the linked node is removed, which is the notification SetLink asked
        // for, so no dangling pointer stays behind.
        if (Operation == opRemove && AComponent == FLink) FLink = nullptr;
    }

    TFxNode* Parent() const { return FParent; }
    const std::vector<TFxNode*>& Children() const { return FChildren; }
    // at throws std::out_of_range for a bad index instead of reading past the vector.
    TFxNode* Child(int Index) const { return FChildren.at(static_cast<size_t>(Index)); }
    TFxBrush* GetFill() const { return FFill.get(); }
    TStringList* GetLines() const { return FLines.get(); }
    TFxNode* GetLink() const { return FLink; }
    void SetLink(TFxNode* Value) {
        // Returns early on the same value so a repeated set does not unregister and re-register;
        // otherwise the free notification moves from the old target to the new one.
        if (FLink == Value) return;
        if (FLink) FLink->RemoveFreeNotification(this);
        FLink = Value;
        if (FLink) FLink->FreeNotification(this);
    }
    void SetCaption(const std::string& Value) {
        Caption = Value;
        // Keeps the component state at the moment Caption is set, so a test can see which state
        // flags were present when a stream set it.
        StateWhenCaptionSet = ComponentState();
    }

    std::int32_t Count = 0;
    float Width = 0;
    double Scale = 1;
    bool Visible = true;
    TFxAlign Align = faNone;
    TFxCorners Corners = AllCorners;
    std::string Caption;
    std::u16string Text;
    std::vector<std::uint8_t> Blob;
    // Stays -1 while the Blob reader has never run.
    std::int64_t BlobStreamSize = -1;
    TNotifyEvent OnClick;
    TComponentState StateWhenCaptionSet;

private:
    // std::erase drops every occurrence of Child.
    void Detach(TFxNode* Child) { std::erase(FChildren, Child); }

    TFxNode* FParent = nullptr;
    std::vector<TFxNode*> FChildren;
    TFxNode* FLink = nullptr;
    TOwned<TFxBrush> FFill{new TFxBrush()};
    TOwned<TStringList> FLines{new TStringList()};
};

// A root with published handlers.
class TFxForm : public TFxNode {
    SX_CLASS(TFxForm, TFxNode)
public:
    using TFxNode::TFxNode;
    static void DeclareMethods(TMethodList& m) {
        // These are the published handler names; OnClick = NodeClick in a stream is looked up
        // among them on the root.
        m.Add<&TFxForm::NodeClick>("NodeClick");
        m.Add<&TFxForm::NodeMoved>("NodeMoved");
    }
    void NodeClick(TObject* Sender) { LastClicked = Sender; }
    void NodeMoved(TObject*, int) {}
    TObject* LastClicked = nullptr;
};

inline void RegisterFixtureClasses() {
    // Both classes are named in the streams the tests read, and tests that read components call
    // this first.
    RegisterClass(TFxNode::StaticClass());
    RegisterClass(TFxForm::StaticClass());
}

// Every kind of value the writer produces, in the layout it produces it. A
// collection is written even when empty, as the platform's writer does.
inline const char* const kFormText =
    "object frmMain: TFxForm\n"
    "  Count = 200\n"
    "  Width = 0.20000000298023224\n"
    "  Caption = 'It''s'\n"
    "  Text = 'Gr'#252#223'e'\n"
    "  Fill.Color = '#FF2B2B2B'\n"
    "  Fill.Stops = <\n"
    "    item\n"
    "      Color = '#FF000000'\n"
    "    end\n"
    "    item\n"
    "      Color = '#FFFFFFFF'\n"
    "      Offset = 1.0\n"
    "    end>\n"
    "  Fill.Start.Point = '(2,0.5)'\n"
    "  Lines.Strings = (\n"
    "    'alpha'\n"
    "    'beta')\n"
    "  object btnOk: TFxNode\n"
    "    Count = -5\n"
    "    Visible = False\n"
    "    Align = faClient\n"
    "    Corners = [fcTopLeft, fcBottomRight]\n"
    "    Caption = 'ok'\n"
    "    Fill.Stops = <>\n"
    "    Link = lblTitle\n"
    "    OnClick = NodeClick\n"
    "    Blob = {010203}\n"
    "  end\n"
    "  object lblTitle: TFxNode\n"
    "    Scale = 2.5\n"
    "    Caption = 'title'\n"
    "    Fill.Stops = <>\n"
    "  end\n"
    "end\n";

// Conversions between objects, bytes and text.
inline std::string SaveToBytes(TComponent* Root) {
    TMemoryStream stream;
    TWriter writer(stream, 4096);
    writer.WriteRootComponent(Root);
    return stream.DataString();
}

inline void LoadFromBytes(TComponent* Root, const std::string& Bytes) {
    TStringStream stream(Bytes);
    TReader reader(stream, 4096);
    reader.ReadRootComponent(Root);
}

inline std::string TextToBinary(const std::string& Text) {
    TStringStream in(Text);
    TMemoryStream out;
    ObjectTextToBinary(in, out);
    return out.DataString();
}

inline std::string BinaryToText(const std::string& Bytes) {
    TStringStream in(Bytes);
    TMemoryStream out;
    ObjectBinaryToText(in, out);
    return out.DataString();
}

// Hand-made binary pieces, for values the writer never produces.
inline std::string ShortStr(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }
inline std::string Int32LE(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    // Little-endian: Int32LE(-1) is four 0xFF bytes, and Int32LE(65) is 0x41 followed by three
    // zero bytes.
    return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
}
// A TFxNode root with the given raw property records (name and value bytes each).
inline std::string NodeStream(const std::string& PropertyRecords, const std::string& Children = "") {
    // The signature, the class name, an empty object name, the records, a zero byte ending them,
    // the children and a zero byte ending those; NodeStream("") is 15 bytes.
    return "TPF0" + ShortStr("TFxNode") + ShortStr("") + PropertyRecords + std::string(1, '\0') + Children +
           std::string(1, '\0');
}

}  // namespace streamfx
