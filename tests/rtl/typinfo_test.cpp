// Published property and method tables, and access by name and dotted path.
#include "platform/rtl/typinfo.h"

#include <gtest/gtest.h>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"

namespace {
// These names are what EnumTypeInfo and EnumName report, and what string values written to enum
// properties are matched against, ignoring case.
SX_ENUM(TShade, shNone, shSolid, shGradient)
SX_ENUM(TCorner, cTopLeft, cTopRight, cBottomLeft, cBottomRight)
using TCorners = TSet<TCorner>;

// A persistent, non-component class used as a sub-object. Style writes go through SetStyle, Color
// is read and written as a field, and Inner is a read-only object property that stays nil until
// MakeInner.
class TPaint : public TPersistent {
    SX_CLASS(TPaint, TPersistent)
public:
    static void DeclareProperties(TPropertyList& p) {
        p.Enum("Style", &TPaint::FStyle, &TPaint::SetStyle).Default(shSolid);
        p.Integer("Color", &TPaint::FColor, &TPaint::FColor).Default(0);
        p.Object("Inner", &TPaint::GetInner);
    }
    TShade FStyle = shSolid;
    int FColor = 0;
    int StyleChanges = 0;
    // An equal value returns early, so StyleChanges counts only real changes; the path test
    // expects exactly 1.
    void SetStyle(TShade v) {
        if (v == FStyle) return;
        FStyle = v;
        ++StyleChanges;
    }
    TPaint* GetInner() const { return FInner.get(); }
    void MakeInner() { FInner.reset(new TPaint()); }

private:
    TOwned<TPaint> FInner;
};

// A component publishing properties of many kinds, some through getters and setters and some
// straight from fields, plus two methods for lookup by name.
class TShape : public TComponent {
    SX_CLASS(TShape, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) {
        p.Float("Width", &TShape::GetWidth, &TShape::SetWidth);
        p.Float("Opacity", &TShape::FOpacity, &TShape::FOpacity).Default(1);
        p.Bool("Visible", &TShape::FVisible, &TShape::FVisible).Default(true);
        // The declared default lists all four corners, matching FCorners' initial value, so a new
        // shape counts as default.
        p.Set("Corners", &TShape::FCorners, &TShape::FCorners).Default(TCorners{cTopLeft, cTopRight, cBottomLeft, cBottomRight});
        p.WideString("Text", &TShape::FText, &TShape::FText);
        // Whether Hint is stored is asked of HintStored at each call, which is false while the
        // hint is "auto".
        p.String("Hint", &TShape::FHint, &TShape::FHint).Stored(&TShape::HintStored);
        // With only a getter, Index is read-only and writing it raises EPropertyError.
        // Stored(false) reports it as never stored.
        p.Integer("Index", &TShape::GetIndex).Stored(false);
        p.Object("Fill", &TShape::GetFill, &TShape::SetFill);
        p.Component("Buddy", &TShape::FBuddy, &TShape::FBuddy);
        p.Event("OnClick", &TShape::OnClick);
    }
    // Published methods can be found by name with MethodAddress and named back with MethodName.
    // Measured's extra int parameter makes it unfit for TNotifyEvent.
    static void DeclareMethods(TMethodList& m) {
        m.Add<&TShape::Clicked>("Clicked");
        m.Add<&TShape::Measured>("Measured");
    }

    float GetWidth() const { return FWidth; }
    void SetWidth(float v) { FWidth = v; }
    int GetIndex() const { return 3; }
    TPaint* GetFill() const { return FFill.get(); }
    // Copies style and color into the shape's own paint instead of keeping the pointer passed in.
    void SetFill(TPaint* v) {
        FFill->FStyle = v->FStyle;
        FFill->FColor = v->FColor;
    }
    bool HintStored() const { return FHint != "auto"; }

    void Clicked(TObject* Sender) { ++Clicks; }
    void Measured(TObject* Sender, int Size) {}

    float FWidth = 0;
    float FOpacity = 1;
    bool FVisible = true;
    TCorners FCorners{cTopLeft, cTopRight, cBottomLeft, cBottomRight};
    std::u16string FText;
    std::string FHint;
    TShape* FBuddy = nullptr;
    TNotifyEvent OnClick;
    int Clicks = 0;
    // The fill exists from construction, so paths through "Fill" resolve on a new shape.
    TOwned<TPaint> FFill{new TPaint()};
};

// Adds Radius after the inherited properties and republishes Opacity with its own default.
class TRoundShape : public TShape {
    SX_CLASS(TRoundShape, TShape)
public:
    using TShape::TShape;
    static void DeclareProperties(TPropertyList& p) {
        // The default is given as the double 0.2 while the field holds 0.2f, which the narrowing
        // test relies on.
        p.Float("Radius", &TRoundShape::FRadius, &TRoundShape::FRadius).Default(0.2);
        // Republished with another default: keeps its place in the table.
        p.Float("Opacity", &TRoundShape::FOpacity, &TRoundShape::FOpacity).Default(0.5);
    }
    float FRadius = 0.2f;
};

// A class that declares nothing inherits its parent's table without repeats.
class TPlainShape : public TShape {
    SX_CLASS(TPlainShape, TShape)
public:
    using TShape::TShape;
};

// Collects property names in table order.
std::vector<std::string> Names(TClass c) {
    std::vector<std::string> out;
    for (const auto& p : c->Properties()) out.push_back(p->Name);
    return out;
}

TEST(PropertyTable, InheritedFirstInDeclarationOrder) {
    // Name and Tag come from TComponent, ahead of TShape's own properties.
    std::vector<std::string> base = {"Name", "Tag", "Width", "Opacity", "Visible", "Corners",
                                     "Text", "Hint", "Index", "Fill", "Buddy", "OnClick"};
    EXPECT_EQ(Names(TShape::StaticClass()), base);
    EXPECT_EQ(Names(TPlainShape::StaticClass()), base);
    auto round = base;
    round.push_back("Radius");
    // Radius is appended at the end, while the republished Opacity stays in its old place but
    // carries the 0.5 default. Lookup ignores case.
    EXPECT_EQ(Names(TRoundShape::StaticClass()), round);
    EXPECT_EQ(GetPropInfo(TRoundShape::StaticClass(), "opacity")->FloatDefault, 0.5);
    EXPECT_EQ(GetPropInfo(TShape::StaticClass(), "Opacity")->FloatDefault, 1.0);
}

TEST(PropertyTable, ClassReferences) {
    EXPECT_STREQ(TRoundShape::StaticClass()->Name, "TRoundShape");
    EXPECT_TRUE(TRoundShape::StaticClass()->InheritsFrom(TComponent::StaticClass()));
    EXPECT_FALSE(TShape::StaticClass()->InheritsFrom(TRoundShape::StaticClass()));
    TOwned<TComponent> owner(new TComponent(nullptr));
    // The class reference creates a TRoundShape and passes the given owner on to it.
    TComponent* made = TRoundShape::StaticClass()->CreateComponent(owner.get());
    EXPECT_EQ(made->ClassType(), TRoundShape::StaticClass());
    EXPECT_EQ(made->Owner(), owner.get());
    // A persistent that is not a component gets a persistent factory but no component factory.
    EXPECT_EQ(TPaint::StaticClass()->NewComponent, nullptr);
    EXPECT_NE(TPaint::StaticClass()->NewPersistent, nullptr);
}

TEST(PropertyTable, DefaultsAndStoredRules) {
    TShape s(nullptr);
    struct Case {
        const char* prop;
        bool isDefault;
    } initially[] = {
        {"Width", true},   // floats default to 0
        {"Opacity", true}, {"Visible", true}, {"Corners", true}, {"Text", true},
        {"Tag", true},     {"Buddy", true},   {"OnClick", true},
    };
    // Each property starts at its declared default, or at 0, empty or null where none is declared
    // (Width, Text, Tag, Buddy, OnClick), so each counts as default.
    for (const auto& c : initially)
        EXPECT_EQ(IsDefaultPropValue(&s, FindPropInfo(&s, c.prop)), c.isDefault) << c.prop;

    s.FWidth = 2;
    s.FVisible = false;
    s.FCorners.Exclude(cTopLeft);
    s.FText = u"x";
    for (const char* name : {"Width", "Visible", "Corners", "Text"})
        EXPECT_FALSE(IsDefaultPropValue(&s, FindPropInfo(&s, name))) << name;

    // Index is declared not stored, and Name is also reported as not stored on this shape.
    EXPECT_FALSE(IsStoredProp(&s, FindPropInfo(&s, "Index")));
    EXPECT_FALSE(IsStoredProp(&s, FindPropInfo(&s, "Name")));
    s.FHint = "auto";
    EXPECT_FALSE(IsStoredProp(&s, FindPropInfo(&s, "Hint")));
    s.FHint = "manual";
    EXPECT_TRUE(IsStoredProp(&s, FindPropInfo(&s, "Hint")));
}

TEST(PropertyTable, SingleDefaultComparesWithTheNarrowedValue) {
    TRoundShape s(nullptr);
    EXPECT_TRUE(IsDefaultPropValue(&s, FindPropInfo(&s, "Radius")));  // 0.2f is not the double 0.2
    s.FRadius = 0.25f;
    EXPECT_FALSE(IsDefaultPropValue(&s, FindPropInfo(&s, "Radius")));
}

TEST(PropertyAccess, ByNameAndDottedPath) {
    TShape s(nullptr);
    // Path names ignore case, and a double value narrows into the float field.
    SetPropValue(&s, "width", Variant(12.5));
    EXPECT_EQ(s.FWidth, 12.5f);
    // The enum is set from its name text and goes through GetFill to the paint's own setter.
    SetPropValue(&s, "Fill.Style", Variant("shGradient"));
    EXPECT_EQ(s.GetFill()->FStyle, shGradient);
    EXPECT_EQ(s.GetFill()->StyleChanges, 1);  // through the setter
    EXPECT_EQ(GetPropValue(&s, "FILL.STYLE").AsString(), "shGradient");
    // Set text accepts spaces after commas and is read back without them.
    SetPropValue(&s, "Corners", Variant("[cTopLeft, cBottomRight]"));
    EXPECT_EQ(s.FCorners, (TCorners{cTopLeft, cBottomRight}));
    EXPECT_EQ(GetPropValue(&s, "Corners").AsString(), "[cTopLeft,cBottomRight]");
    SetPropValue(&s, "Text", Variant(u"h\u00e9"));
    EXPECT_EQ(s.FText, u"h\u00e9");
    EXPECT_EQ(GetPropValue(&s, "Visible").VarType(), TVarType::Boolean);

    struct Bad {
        const char* path;
    } unknown[] = {{"Nope"}, {"Fill.Nope"}, {"Width.X"}, {"Fill.Inner.Style"} /* nil sub-object */};
    for (const auto& b : unknown) EXPECT_THROW(GetPropValue(&s, b.path), EPropertyError) << b.path;
    s.GetFill()->MakeInner();
    SetPropValue(&s, "Fill.Inner.Color", Variant(7));
    EXPECT_EQ(s.GetFill()->GetInner()->FColor, 7);

    // Unknown enum or set member names raise, as does writing the read-only Index.
    EXPECT_THROW(SetPropValue(&s, "Fill.Style", Variant("shBogus")), EPropertyError);
    EXPECT_THROW(SetPropValue(&s, "Corners", Variant("[cMiddle]")), EPropertyError);
    EXPECT_THROW(SetPropValue(&s, "Index", Variant(1)), EPropertyError);  // read-only
}

TEST(PropertyAccess, ComponentReferenceChecksClass) {
    TShape a(nullptr), b(nullptr);
    TComponent plain(nullptr);
    const TPropInfo& buddy = FindPropInfo(&a, "Buddy");
    SetObjectProp(&a, buddy, &b);
    EXPECT_EQ(a.FBuddy, &b);
    // Buddy holds a TShape, so a plain TComponent is refused and the earlier value stays.
    EXPECT_THROW(SetObjectProp(&a, buddy, &plain), EPropertyError);
    EXPECT_EQ(a.FBuddy, &b);
}

TEST(EnumNames, NamesAndValues) {
    const TEnumInfo& e = EnumTypeInfo<TShade>();
    EXPECT_EQ(e.TypeName(), "TShade");
    EXPECT_EQ(e.Count(), 3);
    EXPECT_EQ(e.NameOf(2), "shGradient");
    // Index 3 is past the three names and gives empty text, and an unknown name gives -1.
    EXPECT_EQ(e.NameOf(3), "");
    EXPECT_EQ(e.ValueOf("SHSOLID"), 1);
    EXPECT_EQ(e.ValueOf("x"), -1);
    EXPECT_EQ(EnumName(cBottomLeft), "cBottomLeft");
}

TEST(Methods, EqualByCodeAndObject) {
    TShape a(nullptr), b(nullptr);
    // A bound method pairs code with an object, and two are equal only when both match.
    auto a1 = Method<&TShape::Clicked>(&a);
    auto a2 = Method<&TShape::Clicked>(&a);
    auto b1 = Method<&TShape::Clicked>(&b);
    TNotifyEvent none;
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == b1);  // same code, other object
    // A default event is empty, tests false and equals nullptr.
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
    a1(&a);
    EXPECT_EQ(a.Clicks, 1);
    EXPECT_EQ(b.Clicks, 0);
}

TEST(Methods, BoundByNameThroughPublishedTable) {
    TShape form(nullptr), button(nullptr);
    // The lookup ignores case and binds the published method to form, which becomes Data.
    TMethod m = MethodAddress(&form, "clicked");
    ASSERT_TRUE(m);
    EXPECT_EQ(m.Data, &form);
    SetMethodProp(&button, FindPropInfo(&button, "OnClick"), m);
    ASSERT_TRUE(button.OnClick);
    button.OnClick(&button);
    EXPECT_EQ(form.Clicks, 1);
    // MethodName maps the code pointer back to its published name.
    EXPECT_EQ(MethodName(&form, button.OnClick.Code()), "Clicked");
    EXPECT_FALSE(MethodAddress(&form, "Missing"));

    // A handler with another parameter list is refused, the event unchanged.
    TMethod wrong = MethodAddress(&form, "Measured");
    // The mismatch is caught before the event is touched, so it keeps its earlier binding to
    // Clicked on form.
    EXPECT_THROW(SetMethodProp(&button, FindPropInfo(&button, "OnClick"), wrong), EPropertyError);
    EXPECT_EQ(button.OnClick.Data(), &form);
    EXPECT_EQ(MethodName(&form, button.OnClick.Code()), "Clicked");
}

TEST(ClassRegistry, FindByNameIgnoringCase) {
    // Registration is global, so the test unregisters the class at the end to leave no entry
    // behind.
    RegisterClass(TRoundShape::StaticClass());
    EXPECT_EQ(GetClass("troundshape"), TRoundShape::StaticClass());
    EXPECT_EQ(GetClass("TMissing"), nullptr);
    try {
        FindClass("TMissing");
        FAIL();
    } catch (const EClassNotFound& e) {
        // The message uses the same ClassNotFound template as FormatMsg.
        EXPECT_STREQ(e.what(), "Class \"TMissing\" not found");
    }
    UnRegisterClass(TRoundShape::StaticClass());
    EXPECT_EQ(GetClass("TRoundShape"), nullptr);
}
// Component and item classes a stream could not create.
class TOwnedByShape : public TComponent {
    SX_CLASS(TOwnedByShape, TComponent)
    // Takes a narrower owner than streams pass.
    explicit TOwnedByShape(TShape* AOwner) : TComponent(AOwner) {}
};

// Its only constructor wants a second argument after the owner.
class TNeedsTwo : public TComponent {
    SX_CLASS(TNeedsTwo, TComponent)
    TNeedsTwo(TComponent* AOwner, int Size) : TComponent(AOwner) {}
};

// Its owner-taking constructor is private.
class THiddenConstructor : public TComponent {
    SX_CLASS(THiddenConstructor, TComponent)
private:
    explicit THiddenConstructor(TComponent* AOwner) : TComponent(AOwner) {}
};

// Its constructor takes no collection.
class TLooseItem : public TCollectionItem {
    SX_CLASS(TLooseItem, TCollectionItem)
    TLooseItem() : TCollectionItem(nullptr) {}
};

// Pure virtual, so it can never be built directly.
class TAbstractShape : public TComponent {
    SX_CLASS(TAbstractShape, TComponent)
    using TComponent::TComponent;
    virtual void Draw() = 0;
};

TEST(ClassRegistry, RefusesComponentsAndItemsStreamsCannotCreate) {
    for (TClass c : {TOwnedByShape::StaticClass(), TNeedsTwo::StaticClass(), THiddenConstructor::StaticClass(),
                     TLooseItem::StaticClass()}) {
        SCOPED_TRACE(c->ClassName());
        try {
            // Registration raises EComponentError for these classes, and GetClass finds nothing
            // afterwards.
            RegisterClass(c);
            FAIL() << "registered";
        } catch (const EComponentError& e) {
            EXPECT_EQ(e.what(), "Cannot register " + c->ClassName() +
                                    ": it has no public constructor taking its owner or collection");
        }
        EXPECT_EQ(GetClass(c->Name), nullptr);
    }
    // An abstract class is only ever created through its descendants.
    for (TClass c : {TAbstractShape::StaticClass(), TShape::StaticClass()}) {
        // Each class is unregistered right after, keeping the global registry empty for other
        // tests.
        EXPECT_NO_THROW(RegisterClass(c)) << c->ClassName();
        UnRegisterClass(c);
    }
}
}  // namespace
