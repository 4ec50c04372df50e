// TsxControl: the base of every styled control.
//
// A control draws nothing itself. Its look is a clone of a named style object
// taken from a style tree, inserted as its first child (painted behind every
// other child) and locked, so that nobody reaches into it. The style is found
// by Resource, else by the class name less its three-letter prefix plus
// "style" (TsxButton looks for "buttonstyle"), in the scene's style and then
// in the default style, where the parent class's name is tried last. It is
// applied lazily, before the first paint or focus, and again when Resource
// changes or the scene's styles are updated. Descendants bind named parts of
// the clone in ApplyStyle and drop them in FreeStyle.
//
// A control can also follow another control's data (BindingSource), show and
// run a platform action (Action), take a place in its parent's tab order and
// translate its hint when a style is applied.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/sx_scene_link.h"
#include "scene/sx_scene_visual.h"

class TBasicAction;
class TsxControlActionLink;

class TsxControl : public TsxVisualObject {
    SX_CLASS(TsxControl, TsxVisualObject)
public:
    explicit TsxControl(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Focuses the control when the scene names it its active control.
    void Loaded() override;
    // Clears the binding source, the bound controls and the action that go.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    bool IsStyledControl() const override { return true; }
    TsxControl* AsControl() override { return this; }

    // Style -----------------------------------------------------------------------

    const std::string& Resource() const { return FResource; }
    // Marks the style as needed and, unless loading, applies it at once; the
    // current name applies the style again.
    void SetResource(const std::string& Value);
    // The applied clone; nullptr until a style was found.
    TsxVisualObject* StyleObject() const { return FStyleObject; }
    bool NeedStyle() const { return FNeedStyle; }
    // A clone, owned by the control, of the style object it would use now;
    // nullptr when none is found.
    TsxVisualObject* GetResourceObject();
    // Applies the children's pending styles, then the control's own when
    // one is needed. A failure leaves the previous style in place.
    void ApplyResource() override;
    // Looks the style up again and replaces the clone.
    void UpdateStyle() override;
    // In the applied clone first, then among the control's own children.
    TsxObject* FindResource(const std::string& Name) override;
    void BeforePaint() override;
    void Paint() override {}
    void EnterFocus() override;

    bool AutoTranslate() const { return FAutoTranslate; }
    void SetAutoTranslate(bool Value) { FAutoTranslate = Value; }

    // Data binding ----------------------------------------------------------------

    TsxControl* BindingSource() const { return FBindingSource.Get(); }
    // Leaves the old source and joins the new one, which passes its data on
    // at once. Cleared when the source is freed.
    void SetBindingSource(TsxControl* Value);
    // Obj follows this control's data from now on.
    void AddBindingObject(TsxControl* Obj);
    void RemoveBindingObject(TsxControl* Obj);
    // Passes GetData to SetData of every bound control, first to last.
    void ToBindingObjects();
    const std::vector<TsxControl*>& BindingObjects() const { return FBindingObjects; }

    // Actions -----------------------------------------------------------------------

    virtual TBasicAction* GetAction() const;
    // Links the control to Value and copies its caption, state, hint and
    // handler (only into values still at their defaults while Value loads);
    // nil drops the link.
    void SetAction(TBasicAction* Value);
    TsxControlActionLink* ActionLink() const { return FActionLink.get(); }
    // Copies what a TCustomAction holds into the control; with CheckDefaults,
    // only into values the control still has at their defaults.
    virtual void ActionChange(TObject* Sender, bool CheckDefaults);
    // Lets the action refresh its state.
    virtual void InitiateAction();

protected:
    ~TsxControl() override;

    // Runs after a clone was put in place: shows the focused look at once and
    // translates the hint. Descendants call it first, then bind their parts.
    virtual void ApplyStyle();
    // Runs before the applied clone is freed: descendants drop their parts.
    virtual void FreeStyle() {}

    void ChildRemoved(TsxObject* Child) override;

private:
    // The root of the scene's style tree, when there is one.
    TsxObject* SceneStyleRoot() const;
    // Puts Fresh in place of the applied clone and binds it (ApplyStyle);
    // when that fails the old clone stays, bound again.
    void ReplaceStyleObject(TsxVisualObject* Fresh);
    void DoActionChange(TObject* Sender);
    // Obj follows this control's data.
    bool IsBoundToThis(TsxControl* Obj) const;

    std::string FResource;
    TsxVisualObject* FStyleObject = nullptr;
    bool FNeedStyle = true;
    std::vector<TsxControl*> FBindingObjects;
    TsxLink<TsxControl> FBindingSource;
    bool FAutoTranslate = false;
    TOwned<TsxControlActionLink> FActionLink;
};
