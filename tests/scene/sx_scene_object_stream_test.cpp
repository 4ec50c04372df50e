// Scene objects in component streams: what is written for a tree, how reading
// rebuilds it, cloning, and objects made from streams.
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_scene_create.h"
#include "tests/scene/scene_object_fakes.h"

using namespace scenefx;

namespace {

// A visual object whose "Fuse" property raises when it is read with a value
// other than 0, so that reading it fails half-way.
class TFakeFused : public TFakeVisual {
    SX_CLASS(TFakeFused, TFakeVisual)
public:
    using TFakeVisual::TFakeVisual;
    // Fuse is declared with default 0, so it reaches a stream only when it is nonzero. That is why
    // the clone test sets Fuse to 1.
    static void DeclareProperties(TPropertyList& p) {
        p.Integer("Fuse", &TFakeFused::Fuse, &TFakeFused::SetFuse).Default(0);
    }
    void SetFuse(int Value) {
        // SetFuse raises only while the object is reading and only for a nonzero value, so a
        // direct assignment such as Fuse = 1 in a test still works.
        if (InState(csReading) && Value != 0) throw EReadError("fuse blown");
        Fuse = Value;
    }
    int Fuse = 0;

protected:
    ~TFakeFused() override = default;
};

// Counts the style updates that reach it.
class TFakeStyled : public TFakeVisual {
    SX_CLASS(TFakeStyled, TFakeVisual)
public:
    using TFakeVisual::TFakeVisual;
    // StyleUpdates counts only updates made outside loading. A count of 1 after a failed load
    // therefore shows that loading state did not linger.
    void UpdateStyle() override {
        TFakeVisual::UpdateStyle();
        if (!InState(csLoading)) ++StyleUpdates;
    }
    int StyleUpdates = 0;

protected:
    ~TFakeStyled() override = default;
};

// A component that is not a scene object.
class TFakeComponent : public TComponent {
    // The stream tests use this class to show that a stream whose root is not a scene object is
    // refused.
    SX_CLASS(TFakeComponent, TComponent)
public:
    using TComponent::TComponent;
};

// Saves the object in text form and returns the text.
std::string ToText(TsxObject* Obj) {
    TStringStream text("");
    Obj->SaveToTextStream(text);
    return text.DataString();
}

// Turns a text form into its binary stream bytes, which LoadFromBinStream and the sxCreate calls
// read.
std::string TextToBinary(const std::string& Text) {
    TStringStream in(Text);
    TMemoryStream out;
    ObjectTextToBinary(in, out);
    return out.DataString();
}

class ObjectStreamTest : public SceneObjectTest {
protected:
    // The fake classes are registered so that the reader can create them by class name.
    void SetUp() override {
        SceneObjectTest::SetUp();
        RegisterClass(TFakeFused::StaticClass());
        RegisterClass(TFakeStyled::StaticClass());
        RegisterClass(TFakeComponent::StaticClass());
    }
};

// The content object and the style clone are not stored, so their stored children, first and
// second, appear straight under the control, while caret, style and style's part are left out. The
// root is written without a name, and saving leaves control's own name unchanged.
TEST_F(ObjectStreamTest, ContentChildrenAreWrittenAsTheControlsOwnAndTheStyleCloneIsNot) {
    TOwned<TFakeControl> control(Make<TFakeControl>(nullptr, "control"));
    control->SetResourceName("button");
    auto* content = Make<TFakeContent>(nullptr, "content", control.get());
    content->SetStored(false);
    Make<TFakeVisual>(nullptr, "first", content)->SetBindingName("one");
    Make<TFakeVisual>(nullptr, "caret", content)->SetStored(false);
    Make<TFakeVisual>(nullptr, "second", content)->SetBindingName("two");
    auto* style = Make<TFakeVisual>(nullptr, "style", control.get());
    Make<TFakeVisual>(nullptr, "part", style);
    style->SetStored(false);
    Make<TFakeVisual>(nullptr, "own", control.get());

    EXPECT_EQ(ToText(control.get()),
              "object TFakeControl\n"
              "  ResourceName = 'button'\n"
              "  object first: TFakeVisual\n"
              "    BindingName = 'one'\n"
              "  end\n"
              "  object second: TFakeVisual\n"
              "    BindingName = 'two'\n"
              "  end\n"
              "  object own: TFakeVisual\n"
              "  end\n"
              "end\n");
    EXPECT_EQ(control->Name(), "control");
    // Reading them back names the control as their stream parent.
    EXPECT_EQ(content->GetChild(0)->GetParentComponent(), control.get());
}

// item, which sits under the combo list, names combo as its parent component, so the list is
// skipped. combo, a scene root, names the scene host.
TEST_F(ObjectStreamTest, StreamParentSkipsAComboListAndFallsBackToTheSceneHost) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    auto* combo = Make<TFakeVisual>(nullptr, "combo");
    scene->AddObject(combo);
    auto* list = Make<TFakeComboList>(nullptr, "list", combo);
    auto* item = Make<TFakeVisual>(nullptr, "item", list);

    EXPECT_EQ(item->GetParentComponent(), combo);
    EXPECT_EQ(list->GetParentComponent(), combo);
    EXPECT_EQ(combo->GetParentComponent(), scene.get());
}

// SetParentComponent with the scene host makes root one of the scene's roots. With an object, it
// makes child that object's child, and child then reports the same scene.
TEST_F(ObjectStreamTest, ReadingHandsRootsToTheSceneHostAndChildrenToTheirParent) {
    TOwned<TFakeScene> scene(new TFakeScene(nullptr));
    auto* root = Make<TFakeVisual>(nullptr, "root");
    root->SetParentComponent(scene.get());
    auto* child = Make<TFakeVisual>(nullptr, "child");
    child->SetParentComponent(root);

    EXPECT_EQ(scene->Roots(), std::vector<TsxObject*>{root});
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(child->Scene(), scene.get());
}

// The stream names the root "keep" and the child "inner", yet both end nameless. The unknown
// property Bogus and the failing Fuse = 1 are skipped, and reading goes on to BindingName. The
// child is owned by the target.
TEST_F(ObjectStreamTest, LoadClearsNamesAndSkipsUnreadableProperties) {
    std::string binary = TextToBinary(
        "object keep: TFakeVisual\n"
        "  ResourceName = 'panel'\n"
        "  Bogus = 5\n"
        "  object inner: TFakeFused\n"
        "    Fuse = 1\n"
        "    BindingName = 'text'\n"
        "  end\n"
        "end\n");
    TOwned<TFakeVisual> target(Make<TFakeVisual>(nullptr, "target"));
    TStringStream stream(binary);
    target->LoadFromBinStream(stream);

    EXPECT_EQ(target->Name(), "");
    EXPECT_EQ(target->ResourceName(), "panel");
    ASSERT_EQ(target->GetChildrenCount(), 1);
    EXPECT_EQ(target->GetChild(0)->Name(), "");
    EXPECT_EQ(target->GetChild(0)->BindingName(), "text");
    EXPECT_EQ(target->GetChild(0)->Owner(), target.get());
}

// The third record names a class that is not registered, so EClassNotFound is raised after the
// TFakeStyled child has already been read. That child stays, and neither object is left in a
// reading or loading state.
TEST_F(ObjectStreamTest, LoadThatFailsPartWayLeavesNoObjectLoading) {
    const std::string binary = TextToBinary(
        "object : TFakeVisual\n"
        "  object : TFakeStyled\n"
        "  end\n"
        "  object : TNoSuchClass\n"
        "  end\n"
        "end\n");
    TOwned<TFakeVisual> target(Make<TFakeVisual>(nullptr, "target"));
    TStringStream stream(binary);
    EXPECT_THROW(target->LoadFromBinStream(stream), EClassNotFound);

    ASSERT_EQ(target->GetChildrenCount(), 1);
    auto* styled = static_cast<TFakeStyled*>(target->GetChild(0));
    for (TsxObject* obj : {static_cast<TsxObject*>(target.get()), static_cast<TsxObject*>(styled)}) {
        EXPECT_FALSE(obj->InState(csLoading));
        EXPECT_FALSE(obj->InState(csReading));
    }
    // A style update after the failure reaches styled exactly once. Because StyleUpdates skips
    // loading, this shows the object left loading.
    target->UpdateStyle();
    EXPECT_EQ(styled->StyleUpdates, 1);
}

// Writes a length-prefixed string: one length byte, then the characters. "Parent" becomes 7 bytes.
// It holds only for strings up to 255 characters.
std::string ShortStr(const std::string& S) { return std::string(1, static_cast<char>(S.size())) + S; }

// A root record of class TFakeVisual whose "Parent" names Target, with the
// given child records.
std::string ParentStream(const std::string& Name, const std::string& Target, const std::string& Children = "") {
    // The stream is the signature, the class and name, a single "Parent" property whose value is
    // Target after one tag byte, a zero ending the properties, the child records, and a zero
    // ending the child list.
    return "TPF0" + ShortStr("TFakeVisual") + ShortStr(Name) + ShortStr("Parent") + "\x07" + ShortStr(Target) +
           std::string(1, '\0') + Children + std::string(1, '\0');
}

// A child record with the given property bytes, then two zeros that end its properties and its
// child list.
std::string ChildRecord(const std::string& Name, const std::string& Properties = "") {
    return ShortStr("TFakeVisual") + ShortStr(Name) + Properties + std::string(2, '\0');
}

// Forged streams whose "Parent" would close a loop in the tree: each loads
// without that link, and the tree stays a tree.
TEST_F(ObjectStreamTest, StoredParentNeverClosesALoop) {
    struct Case {
        const char* What;
        std::string Bytes;
        bool KeepNames;
    };
    const Case cases[] = {
        {"root's parent named ''", ParentStream("", ""), false},
        {"root's parent is its owner", ParentStream("", "Owner"), false},
        {"root's parent is its own child", ParentStream("top", "kid", ChildRecord("kid")), true},
        {"child's parent named ''",
         ParentStream("", "Nothing", ChildRecord("", ShortStr("Parent") + "\x07" + ShortStr(""))), false},
        {"child's parent is its own child",
         ParentStream("top", "Nothing",
                      ShortStr("TFakeVisual") + ShortStr("kid") + ShortStr("Parent") + "\x07" + ShortStr("grandkid") +
                          std::string(1, '\0') + ChildRecord("grandkid") + std::string(1, '\0')),
         true},
    };
    // The size is 4 for the signature, 12 for the class, 1 for the empty name, 7 for "Parent", 1
    // tag byte, 1 for the empty target, and 2 end zeros, which totals 28.
    ASSERT_EQ(ParentStream("", "").size(), 28u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TOwned<TFakeVisual> root(new TFakeVisual(nullptr));
        TStringStream stream(c.Bytes);
        // Cases that need the stored names ("top", "kid") to resolve the Parent read through a
        // TReader directly. LoadFromBinStream clears names, as the earlier load test shows.
        if (c.KeepNames)
            TReader(stream, 4096).ReadRootComponent(root.get());
        else
            root->LoadFromBinStream(stream);

        // The root must have no parent, every other object must be owned by the root with a parent
        // that has exactly one child, and the tree must hold the root plus exactly its owned
        // components. Any loop or stray link breaks one of these.
        EXPECT_EQ(root->Parent(), nullptr);
        std::vector<TsxObject*> all;
        root->AddObjectsToList(all);
        for (TsxObject* obj : all) {
            EXPECT_EQ(obj->Owner(), obj == root.get() ? nullptr : root.get());
            if (obj != root.get()) {
                EXPECT_EQ(obj->Parent()->GetChildrenCount(), 1);
            }
        }
        EXPECT_EQ(all.size(), 1u + static_cast<size_t>(root->ComponentCount()));
    }
}

// The clone keeps the class, ResourceName, Locked and the stored child "kept", and drops the
// unstored "aux". It gets an empty name and the given owner, while the source keeps its name.
TEST_F(ObjectStreamTest, CloneCopiesTheStoredTreeWithEmptyNames) {
    TOwned<TComponent> owner(new TComponent(nullptr));
    TOwned<TFakeVisual> source(Make<TFakeVisual>(nullptr, "source"));
    source->SetResourceName("thumb");
    source->Locked = true;
    Make<TFakeVisual>(nullptr, "kept", source.get())->SetBindingName("kept");
    Make<TFakeVisual>(nullptr, "aux", source.get())->SetStored(false);

    TsxObject* clone = source->Clone(owner.get());

    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->ClassType(), TFakeVisual::StaticClass());
    EXPECT_EQ(clone->Owner(), owner.get());
    EXPECT_EQ(clone->Name(), "");
    EXPECT_EQ(clone->ResourceName(), "thumb");
    EXPECT_TRUE(static_cast<TFakeVisual*>(clone)->Locked);
    ASSERT_EQ(clone->GetChildrenCount(), 1);
    EXPECT_EQ(clone->GetChild(0)->BindingName(), "kept");
    EXPECT_EQ(source->Name(), "source");
}

// Fuse = 1 is written by the clone's save and raises when the clone reads it back. The owner gains
// no component and the live object count returns to its earlier value, so both the copy and its
// already-read child are freed.
TEST_F(ObjectStreamTest, FailedCloneRaisesAndFreesTheHalfReadCopy) {
    TOwned<TComponent> owner(new TComponent(nullptr));
    TOwned<TFakeFused> source(Make<TFakeFused>(nullptr, "source"));
    Make<TFakeVisual>(nullptr, "child", source.get());
    source->Fuse = 1;
    int live = sxLiveObjectCount();

    EXPECT_THROW(source->Clone(owner.get()), EReadError);

    EXPECT_EQ(owner->ComponentCount(), 0);
    EXPECT_EQ(sxLiveObjectCount(), live);
}

// The stream names the object "named", but it is created nameless, owned by the given owner, with
// its one anonymous child.
TEST_F(ObjectStreamTest, ObjectFromTextStreamIsCreatedWithItsOwner) {
    TOwned<TComponent> owner(new TComponent(nullptr));
    TStringStream text(
        "object named: TFakeVisual\n"
        "  ResourceName = 'made'\n"
        "  object : TFakeAnimation\n"
        "  end\n"
        "end\n");

    TsxObject* obj = sxCreateObjectFromStream(owner.get(), text);

    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->ClassType(), TFakeVisual::StaticClass());
    EXPECT_EQ(obj->Owner(), owner.get());
    EXPECT_EQ(obj->Name(), "");
    EXPECT_EQ(obj->ResourceName(), "made");
    EXPECT_EQ(obj->GetChildrenCount(), 1);
}

// Reading begins at the stream's current position, after the leading bytes, and ends right after
// the object, leaving "tail" unread.
TEST_F(ObjectStreamTest, ObjectFromBinaryStreamIsReadFromTheStreamsPosition) {
    const std::string prefix = "leading bytes";
    std::string object = TextToBinary("object : TFakeVisual\n  BindingName = 'here'\nend\n");
    TStringStream stream(prefix + object + "tail");
    stream.SetPosition(static_cast<std::int64_t>(prefix.size()));

    TOwned<TsxObject> obj(sxCreateObjectFromBinStream(nullptr, stream));

    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->BindingName(), "here");
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(prefix.size() + object.size()));
}

TEST_F(ObjectStreamTest, FailedCreationAnswersNilAndLeavesNothingWithTheOwner) {
    const std::string good = TextToBinary("object : TFakeVisual\n  object : TFakeVisual\n  end\nend\n");
    struct Case {
        const char* What;
        std::string Binary;
    };
    // The cases are: a bad first signature byte, a stream cut 3 bytes short, an unknown class, a
    // root that is not a scene object, and a failure in a child. Each returns nullptr and leaves
    // the owner with no components.
    const Case cases[] = {
        {"wrong signature", "TPF1" + good.substr(4)},
        {"truncated inside a child", good.substr(0, good.size() - 3)},
        {"unknown class", TextToBinary("object : TNoSuchClass\nend\n")},
        {"not a scene object", TextToBinary("object : TFakeComponent\nend\n")},
        {"nested failure", TextToBinary("object : TFakeVisual\n  object : TNoSuchClass\n  end\nend\n")},
    };
    for (const Case& c : cases) {
        TOwned<TComponent> owner(new TComponent(nullptr));
        TStringStream stream(c.Binary);
        EXPECT_EQ(sxCreateObjectFromBinStream(owner.get(), stream), nullptr) << c.What;
        EXPECT_EQ(owner->ComponentCount(), 0) << c.What;
    }

    TOwned<TComponent> owner(new TComponent(nullptr));
    // "Locked = " has no value, so the text form cannot be parsed, and creation again answers
    // nullptr with nothing left under the owner.
    TStringStream badText("object : TFakeVisual\n  Locked = \nend\n");
    EXPECT_EQ(sxCreateObjectFromStream(owner.get(), badText), nullptr);
    EXPECT_EQ(owner->ComponentCount(), 0);
}

}  // namespace
