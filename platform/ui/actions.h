// Actions: components that hold the caption, state, hint and handler of one
// user command, so that every control tied to one shows and runs the same
// thing; the links through which an action pushes its later changes into
// those controls; and action lists that group actions and give them pictures.
//
//   TAction* save = new TAction(Form);
//   save->SetCaption("Save");
//   save->SetOnExecute(Method<&TfrmMain::SaveExecute>(Form));
//   button->SetAction(save);     // the control makes its own link
//   save->SetEnabled(false);     // every linked control follows
//
// A control keeps a link (a TActionLink subclass of its own) registered with
// the action. When a property of a TCustomAction changes, the action hands
// the new value to every link, whose setter takes it only while the property
// is linked (the control still shows the action's old value); then the action
// fires its own OnChange. A link's own OnChange is fired only
// by its Change, which nothing here calls on a property change.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/events.h"

class TBasicAction;
class TCustomAction;
class TCustomActionList;
class TCustomImageList;
class TChangeLink;

using TShortCut = std::uint16_t;

class TBasicActionLink : public TObject {
    SX_CLASS(TBasicActionLink, TObject)
public:
    // A link subclass that keeps a client calls AssignClient in its own
    // constructor (a base constructor cannot reach the subclass's override).
    TBasicActionLink() = default;
    // Leaves the action.
    ~TBasicActionLink() override;

    TBasicAction* Action() const { return FAction; }
    // Leaves the old action and registers with the new one.
    virtual void SetAction(TBasicAction* Value);
    // Runs the action with AComponent as its ActionComponent; false without an action.
    virtual bool Execute(TComponent* AComponent = nullptr);
    // Lets the action refresh its state; false without an action.
    virtual bool Update();
    // Fires OnChange with the action as Sender.
    virtual void Change();

    TNotifyEvent OnChange;

protected:
    friend class TBasicAction;
    virtual void AssignClient(TObject* AClient) {}
    virtual bool IsOnExecuteLinked() { return true; }
    virtual void SetOnExecute(const TNotifyEvent& Value) {}

private:
    TBasicAction* FAction = nullptr;
};

class TBasicAction : public TComponent {
    SX_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* AOwner);
    // Every link still registered is left without an action.
    ~TBasicAction() override;

    // Runs OnExecute; false when there is none.
    virtual bool Execute();
    // Runs OnUpdate; false when there is none.
    virtual bool Update();
    virtual bool HandlesTarget(TObject* Target) { return false; }
    virtual void UpdateTarget(TObject* Target) {}
    virtual void ExecuteTarget(TObject* Target) {}

    const TNotifyEvent& OnExecute() const { return FOnExecute; }
    // Hands the new handler to every link whose execute handler is linked.
    virtual void SetOnExecute(const TNotifyEvent& Value);
    // The component that executes the action, during Execute of a link.
    TComponent* ActionComponent() const { return FActionComponent; }
    void SetActionComponent(TComponent* Value);

    void RegisterChanges(TBasicActionLink* Value);
    void UnRegisterChanges(TBasicActionLink* Value);
    const std::vector<TBasicActionLink*>& Clients() const { return FClients; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnUpdate;

protected:
    // Fires OnChange.
    virtual void Change();

    // Each client that is a T, for the subclass's setters.
    template <class T, class F>
    void ForEachClient(F Each) {
        // By index: a client may leave while it is told.
        for (size_t i = 0; i < FClients.size(); ++i)
            if (T* link = dynamic_cast<T*>(FClients[i])) Each(*link);
    }

private:
    friend class TCustomActionList;
    std::vector<TBasicActionLink*> FClients;
    TNotifyEvent FOnExecute;
    TComponent* FActionComponent = nullptr;
};

// An action that belongs to an action list, which may execute and update it.
class TContainedAction : public TBasicAction {
    SX_CLASS(TContainedAction, TBasicAction)
public:
    explicit TContainedAction(TComponent* AOwner);
    ~TContainedAction() override;

    static void DeclareProperties(TPropertyList& p);

    // The list's OnExecute first; the action's own handler when it did not handle it.
    bool Execute() override;
    bool Update() override;

    TCustomActionList* ActionList() const { return FActionList; }
    void SetActionList(TCustomActionList* Value);
    const std::string& Category() const { return FCategory; }
    void SetCategory(const std::string& Value);
    // The place in the action list; -1 outside one.
    int Index() const;
    void SetIndex(int Value);

    // Streamed as children of their action list.
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }
    void SetParentComponent(TComponent* AParent) override;

private:
    friend class TCustomActionList;
    TCustomActionList* FActionList = nullptr;
    std::string FCategory;
};

// What a control's link can follow of a TCustomAction: the base links every
// property of such an action and sets nothing. A subclass's setter checks its
// own linked test before it changes the control.
class TActionLink : public TBasicActionLink {
    SX_CLASS(TActionLink, TBasicActionLink)
public:
    virtual bool IsCaptionLinked();
    virtual bool IsCheckedLinked();
    virtual bool IsEnabledLinked();
    virtual bool IsGroupIndexLinked();
    virtual bool IsHelpContextLinked();
    virtual bool IsHintLinked();
    virtual bool IsImageIndexLinked();
    virtual bool IsShortCutLinked();
    virtual bool IsVisibleLinked();

protected:
    friend class TCustomAction;
    virtual void SetAutoCheck(bool Value) {}
    virtual void SetCaption(const std::string& Value) {}
    virtual void SetChecked(bool Value) {}
    virtual void SetEnabled(bool Value) {}
    virtual void SetGroupIndex(int Value) {}
    virtual void SetHelpContext(int Value) {}
    virtual void SetHint(const std::string& Value) {}
    virtual void SetImageIndex(int Value) {}
    virtual void SetShortCut(TShortCut Value) {}
    virtual void SetVisible(bool Value) {}

    // The action as a TCustomAction; nullptr for any other kind.
    TCustomAction* CustomAction() const;
};

// Hint handlers may change the text, and refuse to show it through CanShow.
using THintEvent = TEvent<void(std::string& HintStr, bool& CanShow)>;

class TCustomAction : public TContainedAction {
    SX_CLASS(TCustomAction, TContainedAction)
public:
    // Enabled, visible, no picture (ImageIndex -1).
    explicit TCustomAction(TComponent* AOwner);

    // Nothing while the action list is suspended. Updates first; then an
    // enabled AutoCheck action toggles Checked (a checked action of a group
    // stays checked); an enabled action runs as its base does.
    bool Execute() override;
    // Runs OnHint on HintStr; true unless the handler says otherwise.
    virtual bool DoHint(std::string& HintStr);

    // Every setter tells the links that have the property linked, stores the
    // value, then fires OnChange; nothing happens for an equal value.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Checking an action of a group (GroupIndex > 0) unchecks the others of
    // that group in the same action list.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value);
    // A picture of the action list's Images; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);

    THintEvent OnHint;

private:
    // Hands Value to every link, then stores it; false when it was equal.
    template <class V, class S>
    bool StoreProperty(V& Field, const V& Value, S LinkSetter) {
        if (Field == Value) return false;
        ForEachClient<TActionLink>([&](TActionLink& link) { (link.*LinkSetter)(Value); });
        Field = Value;
        return true;
    }
    // Unchecks the other checked actions of the group.
    void UncheckGroup();

    std::string FCaption;
    std::string FHint;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    bool FAutoCheck = false;
    int FGroupIndex = 0;
    int FHelpContext = 0;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
};

// The published action.
class TAction : public TCustomAction {
    SX_CLASS(TAction, TCustomAction)
public:
    using TCustomAction::TCustomAction;
    static void DeclareProperties(TPropertyList& p);
};

SX_ENUM(TActionListState, asNormal, asSuspended, asSuspendedEnabled)

// Handlers set Handled to keep the action's own handler from running.
using TActionEvent = TEvent<void(TBasicAction* Action, bool& Handled)>;

class TCustomActionList : public TComponent {
    SX_CLASS(TCustomActionList, TComponent)
public:
    explicit TCustomActionList(TComponent* AOwner);
    // Frees the actions still in the list.
    ~TCustomActionList() override;

    int ActionCount() const { return static_cast<int>(FActions.size()); }
    // EListError for an index outside the list.
    TContainedAction* Actions(int Index) const;
    // The action of that name (ASCII case ignored); nullptr when none.
    TContainedAction* ActionByName(const std::string& Name) const;
    void AddAction(TContainedAction* Action);
    void RemoveAction(TContainedAction* Action);

    // OnExecute / OnUpdate; true when a handler handled the action.
    virtual bool ExecuteAction(TBasicAction* Action);
    virtual bool UpdateAction(TBasicAction* Action);

    TCustomImageList* Images() const { return FImages; }
    // Not owned; cleared when the image list is freed. A change of the list's
    // pictures fires Change.
    void SetImages(TCustomImageList* Value);
    TActionListState State() const { return FState; }
    void SetState(TActionListState Value);

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void SetChildOrder(TComponent* Child, int Order) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TNotifyEvent OnChange;
    TActionEvent OnExecute;
    TActionEvent OnUpdate;
    TNotifyEvent OnStateChange;

protected:
    // Fires OnChange, then every action's Change.
    virtual void Change();

private:
    friend class TContainedAction;
    void ImageListChange(TObject* Sender);

    std::vector<TContainedAction*> FActions;
    TCustomImageList* FImages = nullptr;
    TOwned<TChangeLink> FImageChangeLink;
    TActionListState FState = asNormal;
};

class TActionList : public TCustomActionList {
    SX_CLASS(TActionList, TCustomActionList)
public:
    using TCustomActionList::TCustomActionList;
    static void DeclareProperties(TPropertyList& p);
};
