// The host registry: registrations kept in order, the classes it makes known
// for streaming, and which editor the lookup picks among those that fit.
#include "platform/ide/registry.h"

#include <gtest/gtest.h>

#include "platform/rtl/component.h"

namespace {

// An object class and its descendant, used as value types for testing lookup by property type.
class TPart : public TPersistent {
    SX_CLASS(TPart, TPersistent)
};
class TSpecialPart : public TPart {
    SX_CLASS(TSpecialPart, TPart)
};

// Publishes two string, one integer and two object properties. The object getters return null
// because only each property's type matters to the lookups here.
class TThing : public TComponent {
    SX_CLASS(TThing, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) {
        p.String("Caption", &TThing::Caption, &TThing::Caption);
        p.String("Color", &TThing::Color, &TThing::Color);
        p.Integer("Count", &TThing::Count, &TThing::Count);
        p.Object("Part", &TThing::GetPart);
        p.Object("Special", &TThing::GetSpecial);
    }
    TPart* GetPart() const { return nullptr; }
    TSpecialPart* GetSpecial() const { return nullptr; }
    std::string Caption, Color;
    int Count = 0;
};
// A descendant of TThing, for registrations that match through an ancestor class.
class TSubThing : public TThing {
    SX_CLASS(TSubThing, TThing)
public:
    using TThing::TThing;
};
// Unrelated to TThing; its Caption matches only name-based registrations, and no registration
// names its Title.
class TOther : public TComponent {
    SX_CLASS(TOther, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) {
        p.String("Caption", &TOther::Caption, &TOther::Caption);
        p.String("Title", &TOther::Title, &TOther::Title);
    }
    std::string Caption, Title;
};
// A component class the streaming registry does not know.
class TUnlisted : public TComponent {
    SX_CLASS(TUnlisted, TComponent)
public:
    using TComponent::TComponent;
};

// Declares one empty string editor class per name, so the class a lookup returns shows which
// registration it picked.
#define TEST_EDITOR(Name)                              \
    class Name : public TStringPropertyEditor {        \
        SX_CLASS(Name, TStringPropertyEditor)          \
    };
TEST_EDITOR(TAnyString)
TEST_EDITOR(TThingString)
TEST_EDITOR(TThingColor)
TEST_EDITOR(TCaptionAnywhere)
TEST_EDITOR(TPartFirst)
TEST_EDITOR(TSpecialPartEditor)
TEST_EDITOR(TPartLater)
TEST_EDITOR(TSubThingString)
#undef TEST_EDITOR

template <class T>
TPropertyEditorClass Editor() {
    // The metaclass of T as a property editor class, the form the registry takes and returns.
    return TMetaclass<TPropertyEditor>::Of<T>();
}

// Empty component editor classes, told apart by class alone.
class TThingEditor : public TComponentEditor {
    SX_CLASS(TThingEditor, TComponentEditor)
};
class TSubThingEditor : public TComponentEditor {
    SX_CLASS(TSubThingEditor, TComponentEditor)
};
class TSubThingLater : public TComponentEditor {
    SX_CLASS(TSubThingLater, TComponentEditor)
};

// Order matters here. TPartFirst and TPartLater tie on type, class and name, so the later must
// win. TSpecialPartEditor sits between them to show that an exact type beats an ancestor's type
// even when the ancestor's registration comes later.
TEST(IDERegistry, PropertyLookupPicksTheMostSpecificAndTheLaterAmongEquals) {
    TIDERegistry host;
    host.RegisterPropertyEditor(TPropertyType::String(), nullptr, "", Editor<TAnyString>());
    host.RegisterPropertyEditor(TPropertyType::String(), TThing::StaticClass(), "", Editor<TThingString>());
    host.RegisterPropertyEditor(TPropertyType::String(), TThing::StaticClass(), "Color", Editor<TThingColor>());
    host.RegisterPropertyEditor(TPropertyType::String(), nullptr, "Caption", Editor<TCaptionAnywhere>());
    host.RegisterPropertyEditor(TPropertyType::Of(TPart::StaticClass()), nullptr, "", Editor<TPartFirst>());
    host.RegisterPropertyEditor(TPropertyType::Of(TSpecialPart::StaticClass()), nullptr, "", Editor<TSpecialPartEditor>());
    host.RegisterPropertyEditor(TPropertyType::Of(TPart::StaticClass()), nullptr, "", Editor<TPartLater>());
    // Registered last so that, for TSubThing, it follows the TThing registration that also
    // matches.
    host.RegisterPropertyEditor(TPropertyType::String(), TSubThing::StaticClass(), "", Editor<TSubThingString>());

    struct Case {
        TClass Class;
        const char* Property;
        TPropertyEditorClass Expected;
    };
    const Case cases[] = {
        {TThing::StaticClass(), "Color", Editor<TThingColor>()},       // name and class before class
        {TSubThing::StaticClass(), "Color", Editor<TThingColor>()},    // ... also for a descendant class
        {TThing::StaticClass(), "Caption", Editor<TThingString>()},    // class before name alone
        {TSubThing::StaticClass(), "Caption", Editor<TSubThingString>()},  // the later of two class matches
        {TOther::StaticClass(), "Caption", Editor<TCaptionAnywhere>()},    // name alone before any
        {TOther::StaticClass(), "Title", Editor<TAnyString>()},
        {TThing::StaticClass(), "Part", Editor<TPartLater>()},         // the later of two equals
        {TThing::StaticClass(), "Special", Editor<TSpecialPartEditor>()},  // exact type before an ancestor
        {TThing::StaticClass(), "Count", nullptr},                     // no registration for the type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Class->Name) + "." + c.Property);
        // The assert stops a case with a misspelled property name before the lookup runs.
        const TPropInfo* prop = GetPropInfo(c.Class, c.Property);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(host.FindPropertyEditor(c.Class, *prop), c.Expected);
    }
}

// CreatePropertyEditor picks the class as FindPropertyEditor does, makes the editor and binds it
// to every given component. A property with no registration, or an empty component list, gives
// null.
TEST(IDERegistry, CreatedPropertyEditorIsBoundToTheComponentsAndProperty) {
    TIDERegistry host;
    host.RegisterPropertyEditor(TPropertyType::String(), TThing::StaticClass(), "Color", Editor<TThingColor>());
    TThing first(nullptr), second(nullptr);
    first.Color = "#FF0000FF";
    TOwned<TPropertyEditor> editor = host.CreatePropertyEditor({&first, &second}, FindPropInfo(&first, "Color"), nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->InheritsFrom(TThingColor::StaticClass()));
    EXPECT_EQ(editor->ComponentCount(), 2);
    EXPECT_EQ(editor->GetValue(), "#FF0000FF");
    EXPECT_EQ(host.CreatePropertyEditor({&first}, FindPropInfo(&first, "Caption"), nullptr), nullptr);
    EXPECT_EQ(host.CreatePropertyEditor({}, FindPropInfo(&first, "Color"), nullptr), nullptr);
}

// For a TSubThing, the two TSubThing registrations outrank the TThing one and the later of them
// wins. A class with no registration on itself or an ancestor gets null.
TEST(IDERegistry, ComponentEditorOfTheNearestClassTheLaterAmongEquals) {
    TIDERegistry host;
    host.RegisterComponentEditor(TThing::StaticClass(), TMetaclass<TComponentEditor>::Of<TThingEditor>());
    host.RegisterComponentEditor(TSubThing::StaticClass(), TMetaclass<TComponentEditor>::Of<TSubThingEditor>());
    host.RegisterComponentEditor(TSubThing::StaticClass(), TMetaclass<TComponentEditor>::Of<TSubThingLater>());
    TSubThing sub(nullptr);
    TThing thing(nullptr);
    TOther other(nullptr);

    TOwned<TComponentEditor> editor = host.CreateComponentEditor(&sub);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->InheritsFrom(TSubThingLater::StaticClass()));
    EXPECT_EQ(editor->GetComponent(), &sub);
    // FindComponentEditor returns the metaclass without making an editor, and InstanceClass gives
    // the class to compare.
    EXPECT_EQ(host.FindComponentEditor(TThing::StaticClass())->InstanceClass(), TThingEditor::StaticClass());
    EXPECT_EQ(host.CreateComponentEditor(&other), nullptr);
}

TEST(IDERegistry, ComponentsKeepTheirOrderAndOnlyThoseMadeKnownAreForgotten) {
    // Made known before the host exists, so the host's Clear must leave it known.
    RegisterClass(TThing::StaticClass());
    {
        TIDERegistry host;
        // RegisterComponents keeps the page and the given order, and RegisterNoIcon appends with
        // an empty page. Both make each class known to GetClass.
        host.RegisterComponents("Page", {TThing::StaticClass(), TUnlisted::StaticClass()});
        host.RegisterNoIcon({TSubThing::StaticClass()});
        ASSERT_EQ(host.Components().size(), 3u);
        EXPECT_EQ(host.Components()[0].Page, "Page");
        EXPECT_EQ(host.Components()[1].ComponentClass, TUnlisted::StaticClass());
        EXPECT_EQ(host.Components()[2].Page, "");
        EXPECT_EQ(GetClass("TUnlisted"), TUnlisted::StaticClass());
        EXPECT_EQ(GetClass("TSubThing"), TSubThing::StaticClass());

        // Clear empties the list and makes unknown again only the classes the host itself made
        // known.
        host.Clear();
        EXPECT_TRUE(host.Components().empty());
        EXPECT_EQ(GetClass("TUnlisted"), nullptr);
        EXPECT_EQ(GetClass("TSubThing"), nullptr);
        EXPECT_EQ(GetClass("TThing"), TThing::StaticClass()) << "known before the host registered it";
    }
    // Undoes the registration above so later tests see the class registry as it was.
    UnRegisterClass(TThing::StaticClass());
}

}  // namespace
