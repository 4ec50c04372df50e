// The inspector in tests: a component publishing one property of every kind
// the inspector tells apart (a nested value object with an event of its own, a
// component reference, the five objects "Edit..." opens), a designer hook
// that knows one handler by name, and an inspector on a shown scene.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_textbox.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_designer.h"
#include "tests/controls/controls_fixture.h"

namespace inspfx {

// A value object that is not a scene object: it opens into rows.
class TInspectedValue : public TPersistent {
    // A value object with one integer property and one event; nested under TInspected's Value row,
    // it is what the tests open to reach "Value.Size".
    SX_CLASS(TInspectedValue, TPersistent)
public:
    // Size gets a row under Value because it has both a reader and a writer; OnPing is declared
    // here too, but the tests expect it never to show under Value, since event rows are listed for
    // the selected object only.
    static void DeclareProperties(TPropertyList& p) {
        using T = TInspectedValue;
        p.Integer("Size", &T::Size, &T::Size);
        p.Event("OnPing", &T::OnPing);
    }
    // The default 3 is the text EachKindShowsItsValueAsText expects in the "Value.Size" row.
    int Size = 3;
    TNotifyEvent OnPing;
};

using TAligns = TSet<TsxTextAlign>;

// Publishes one property of each kind the inspector tells apart; each field's default below is the
// text or value the tests compare against, so changing one means changing those expectations too.
class TInspected : public TComponent {
    SX_CLASS(TInspected, TComponent)
public:
    explicit TInspected(TComponent* AOwner) : TComponent(AOwner) {}

    // The order of these calls is the order of the top-level rows after Name and Tag, as
    // AllTopRows lists them.
    static void DeclareProperties(TPropertyList& p) {
        using T = TInspected;
        p.Integer("Count", &T::Count, &T::Count);
        p.Enum("Align", &T::Align, &T::Align);
        p.Bool("Enabled", &T::Enabled, &T::Enabled);
        p.Float("Ratio", &T::Ratio, &T::Ratio);
        p.String("Title", &T::Title, &T::Title);
        p.WideString("Caption", &T::Caption, &T::Caption);
        p.Set("Aligns", &T::Aligns, &T::Aligns);
        // Declared with a reader only, so the inspector leaves it out ("Version has no setter").
        p.Integer("Version", &T::Version);
        p.Object("Value", &T::GetValue, &T::SetValue);
        p.Component("Peer", &T::GetPeer, &T::SetPeer);
        p.Component("Shape", &T::GetShape, &T::SetShape);
        p.Object("Fill", &T::GetFill, &T::SetFill);
        p.Object("Picture", &T::GetPicture, &T::SetPicture);
        p.Object("Path", &T::GetPath, &T::SetPath);
        p.Object("Font", &T::GetFont, &T::SetFont);
        p.Event("OnPing", &T::OnPing);
    }

    TInspectedValue* GetValue() const { return FValue.get(); }
    // Copies Size into the owned value rather than taking V, so GetValue keeps returning the same
    // object; V is dereferenced and must not be null.
    void SetValue(TInspectedValue* V) { FValue->Size = V->Size; }
    TComponent* GetPeer() const { return FPeer.Get(); }
    // Held as a weak reference: when the peer is freed the reference reads null, which is why the
    // Peer row reads "" after the peer is gone.
    void SetPeer(TComponent* V) { FPeer.Reset(V); }
    TComponent* GetShape() const { return FShape.Get(); }
    void SetShape(TComponent* V) { FShape.Reset(V); }
    TsxBrush* GetFill() const { return FFill.get(); }
    // Assign copies into the owned brush, so GetFill always returns the same pointer; the
    // brush-designer test relies on that identity.
    void SetFill(TsxBrush* V) { FFill->Assign(V); }
    TsxBitmap* GetPicture() const { return FPicture.get(); }
    void SetPicture(TsxBitmap* V) { FPicture->Assign(V); }
    TsxPathData* GetPath() const { return FPath.get(); }
    void SetPath(TsxPathData* V) { FPath->Assign(V); }
    TsxFont* GetFont() const { return FFont.get(); }
    void SetFont(TsxFont* V) { FFont->Assign(V); }

    int Count = 42;
    TsxTextAlign Align = sxTextAlignFar;
    bool Enabled = true;
    double Ratio = 1.5;
    std::string Title = "abc";
    std::u16string Caption = u"wide";
    TAligns Aligns{sxTextAlignNear};
    int Version = 7;
    TNotifyEvent OnPing;

private:
    // Every owned object is created with the component, so each Get... above returns non-null for
    // its whole life.
    TOwned<TInspectedValue> FValue{new TInspectedValue()};
    TWeakRef<TComponent> FPeer;
    TWeakRef<TComponent> FShape;
    // The colour the colour-row tests reset to before each case and expect back after a refused
    // text.
    TOwned<TsxBrush> FFill{new TsxBrush(sxBrushSolid, 0xFF336699)};
    // A 4 by 4 bitmap: width 4 is what Cancel in the bitmap-editor test leaves behind, against 8
    // after Ok.
    TOwned<TsxBitmap> FPicture{new TsxBitmap(4, 4)};
    TOwned<TsxPathData> FPath{new TsxPathData()};
    TOwned<TsxFont> FFont{new TsxFont()};
};

// Knows one handler, "HandlePing".
class TNamingDesigner : public TsxDesigner {
    SX_CLASS(TNamingDesigner, TsxDesigner)
public:
    using TsxDesigner::TsxDesigner;
    // The designer's other duties are no-ops: nothing is recorded as selected or modified, and
    // UniqueName hands back the base name unchanged.
    void SelectObject(TComponent*, TsxObject*, const std::vector<TsxObject*>&) override {}
    void Modified(TComponent*) override {}
    std::string UniqueName(TComponent*, const std::string& BaseName) override { return BaseName; }
    bool IsSelected(TComponent*, TsxObject*) override { return false; }
    // Only the exact name "HandlePing" resolves; any other name, the empty one included, yields an
    // empty TMethod, which is how an event row unbinds its event.
    TMethod GetMethodByName(const std::string& Name) override {
        return Name == "HandlePing" ? Handler().AsMethod() : TMethod{};
    }
    // Reverse lookup by comparing with a freshly built Handler(), so a bound event reads back as
    // "HandlePing" and anything else as "".
    std::string GetMethodName(const TMethod& M) override { return M == Handler().AsMethod() ? "HandlePing" : ""; }

    void HandlePing(TObject*) {}
    // Builds a new event bound to this designer each call; both lookups above go through it.
    TNotifyEvent Handler() { return Method<&TNamingDesigner::HandlePing>(this); }
};

class InspectorTest : public ctrlfx::ControlsTest {
protected:
    // Installs this fixture's designer as the active one, keeping the previous one for TearDown,
    // and shows the form before adding the inspector at 300 by 280.
    void SetUp() override {
        ctrlfx::ControlsTest::SetUp();
        FSavedDesigner = ActiveDesigner;
        ActiveDesigner = Designer.get();
        Form->Show();
        Inspector = Add<TsxInspector>("inspector", 10, 10, 300, 280);
        // Subject is owned by the form and never added to the scene; it only serves as the
        // inspected object.
        Subject = new TInspected(Form.get());
        Subject->SetName("subject");
    }
    // The previous designer is put back before the base fixture tears the form down.
    void TearDown() override {
        ActiveDesigner = FSavedDesigner;
        ctrlfx::ControlsTest::TearDown();
    }

    // The row Path names ("Value.Size"), found by its captions.
    TsxTreeViewItem* Row(const std::string& Path) const {
        // Splits at the first dot only: "Value.Size" finds the top row "Value", then its child
        // captioned "Size"; with no dot the top row itself is returned, and a missing child gives
        // nullptr.
        const size_t dot = Path.find('.');
        TsxTreeViewItem* row = Inspector->RowByName(Path.substr(0, dot));
        if (!row || dot == std::string::npos) return row;
        for (int i = 0; i < row->Count(); ++i)
            if (UTF16ToUTF8(row->Items(i)->Text()) == Path.substr(dot + 1)) return row->Items(i);
        return nullptr;
    }
    std::string LabelOf(const std::string& Path) const {
        // Gives "<no label>" when the row or its value label is missing, so a lookup that fails
        // shows up as a mismatch instead of a crash.
        TsxLabel* label = TsxInspector::ValueLabel(Row(Path));
        return label ? UTF16ToUTF8(label->Text()) : "<no label>";
    }
    // The top-level captions in order.
    std::vector<std::string> TopRows() const {
        std::vector<std::string> names;
        // Reads top-level items only; nested rows are not included.
        for (int i = 0; i < Inspector->ItemCount(); ++i) names.push_back(UTF16ToUTF8(Inspector->Items(i)->Text()));
        return names;
    }
    void Select(const std::string& Path) {
        TsxTreeViewItem* row = Row(Path);
        ASSERT_NE(row, nullptr) << Path;
        Inspector->SetSelected(row);
    }

    // Owned by the fixture so it outlives every inspector call in a test; SetUp makes it the
    // ActiveDesigner.
    TOwned<TNamingDesigner> Designer{new TNamingDesigner(nullptr)};
    TsxInspector* Inspector = nullptr;
    TInspected* Subject = nullptr;

private:
    TsxDesigner* FSavedDesigner = nullptr;
};

}  // namespace inspfx
