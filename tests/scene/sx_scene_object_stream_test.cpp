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
    static void DeclareProperties(TPropertyList& p) {
        p.Integer("Fuse", &TFakeFused::Fuse, &TFakeFused::SetFuse).Default(0);
    }
    void SetFuse(int Value) {
        if (InState(csReading) && Value != 0) throw EReadError("fuse blown");
        Fuse = Value;
    }
    int Fuse = 0;

protected:
    ~TFakeFused() override = default;
};

// A component that is not a scene object.
class TFakeComponent : public TComponent {
    SX_CLASS(TFakeComponent, TComponent)
public:
    using TComponent::TComponent;
};

std::string ToText(TsxObject* Obj) {
    TStringStream text("");
    Obj->SaveToTextStream(text);
    return text.DataString();
}

std::string TextToBinary(const std::string& Text) {
    TStringStream in(Text);
    TMemoryStream out;
    ObjectTextToBinary(in, out);
    return out.DataString();
}

class ObjectStreamTest : public SceneObjectTest {
protected:
    void SetUp() override {
        SceneObjectTest::SetUp();
        RegisterClass(TFakeFused::StaticClass());
        RegisterClass(TFakeComponent::StaticClass());
    }
};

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
    TStringStream badText("object : TFakeVisual\n  Locked = \nend\n");
    EXPECT_EQ(sxCreateObjectFromStream(owner.get(), badText), nullptr);
    EXPECT_EQ(owner->ComponentCount(), 0);
}

}  // namespace
