// Styled controls in tests: a scene host with a style resources component,
// small control classes that record what the control base asks of them, and
// style trees written in the text form of component streams.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/rtl/strings.h"
#include "scene/isx_text_control.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_resources.h"
#include "visual_scene_fixture.h"

namespace stylefx {

// A scene whose style is a resources component, re-styling its root as the
// real host does.
class TStyledScene : public visualfx::TTestScene {
    SX_CLASS(TStyledScene, visualfx::TTestScene)
public:
    using visualfx::TTestScene::TTestScene;
    TsxResources* GetStyle() override { return Style; }
    TsxControl* GetActiveControl() override { return ActiveControl; }
    bool GetTransparency() override { return Transparent; }
    void UpdateStyle() override {
        ++UpdateStyleCalls;
        if (TsxObject* root = GetRoot()) root->UpdateStyle();
    }

    TsxResources* Style = nullptr;
    TsxControl* ActiveControl = nullptr;
    bool Transparent = false;
    int UpdateStyleCalls = 0;
};

// Looks for "probebuttonstyle" and binds its part "text".
class TsxProbeButton : public TsxControl {
    SX_CLASS(TsxProbeButton, TsxControl)
public:
    using TsxControl::TsxControl;

    int ApplyCount = 0;
    int FreeCount = 0;
    TsxObject* TextPart = nullptr;
    // The next ApplyStyle raises after binding.
    bool FailNextApply = false;

protected:
    ~TsxProbeButton() override = default;

    void ApplyStyle() override {
        TsxControl::ApplyStyle();
        ++ApplyCount;
        TextPart = FindResource("text");
        if (FailNextApply) {
            FailNextApply = false;
            throw std::runtime_error("binding failed");
        }
    }
    void FreeStyle() override {
        ++FreeCount;
        TextPart = nullptr;
    }
};

// No style of its own anywhere: "probebuttonchildstyle".
class TsxProbeButtonChild : public TsxProbeButton {
    SX_CLASS(TsxProbeButtonChild, TsxProbeButton)
public:
    using TsxProbeButton::TsxProbeButton;

protected:
    ~TsxProbeButtonChild() override = default;
};

// A control with a text, as labels and buttons have.
class TsxProbeLabel : public TsxControl, public IsxTextControl {
    SX_CLASS(TsxProbeLabel, TsxControl)
public:
    using TsxControl::TsxControl;
    std::u16string GetText() const override { return FText; }
    void SetText(const std::u16string& Value) override {
        FText = Value;
        ++SetTextCount;
    }
    int SetTextCount = 0;

protected:
    ~TsxProbeLabel() override = default;

private:
    std::u16string FText;
};

inline void RegisterProbeClasses() {
    for (TClass c : {TsxProbeButton::StaticClass(), TsxProbeButtonChild::StaticClass(), TsxProbeLabel::StaticClass()})
        RegisterClass(c);
}

// Lines of text joined with line breaks.
inline void SetStyleText(TsxResources& Resources, const std::string& Text) { Resources.Resource()->SetText(Text); }

// A style root holding "probebuttonstyle" (Tag Tag, with a part "text")
// and, when given, a "backgroundstyle" with Tag BackgroundTag.
inline std::string ProbeStyleText(int Tag, int BackgroundTag = 0) {
    std::string text =
        "object TsxLayout\n"
        "  object TsxLayout\n"
        "    ResourceName = 'probebuttonstyle'\n"
        "    Tag = " + std::to_string(Tag) + "\n"
        "    DesignHide = True\n"
        "    object TsxLayout\n"
        "      ResourceName = 'text'\n"
        "    end\n"
        "  end\n";
    if (BackgroundTag)
        text +=
            "  object TsxLayout\n"
            "    ResourceName = 'backgroundstyle'\n"
            "    Tag = " + std::to_string(BackgroundTag) + "\n"
            "  end\n";
    return text + "end\n";
}

// A styled scene with its resources; the default style is loaded before the
// live objects are counted, so that it does not count as a leak.
class StyledTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbeClasses();
        sxLoadDefaultStyle();
        FLiveBefore = sxLiveObjectCount();
        FScene.reset(new TStyledScene());
        FResources.reset(new TsxResources(nullptr));
        FScene->Style = FResources.get();
        FResources->AddSceneRef(FScene.get());
    }
    void TearDown() override {
        FScene.reset();
        FResources.reset();
        EXPECT_EQ(sxLiveObjectCount(), FLiveBefore) << "a scene object leaked";
    }
    TStyledScene& Scene() { return *FScene; }
    TsxResources& Resources() { return *FResources; }

    // A control of class T as a root of the scene, 100 x 40.
    template <class T>
    T* MakeControl(const std::string& Name) {
        return visualfx::MakeVisual<T>(nullptr, Name, 0, 0, 100, 40, FScene.get());
    }

private:
    TOwned<TStyledScene> FScene;
    TOwned<TsxResources> FResources;
    int FLiveBefore = 0;
};

}  // namespace stylefx
