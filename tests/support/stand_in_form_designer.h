// A stand-in for the designer a design-time host attaches to a form it
// edits: it names components as a host might (the base name without its
// leading "T", numbered per base name), remembers the one selected component,
// and logs every call in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/ui/forms.h"

class TStandInFormDesigner : public THostFormDesigner {
    SX_CLASS(TStandInFormDesigner, THostFormDesigner)
public:
    void Modified() override { Log.push_back("modified"); }
    void SelectOnlyThisComponent(TComponent* Component) override {
        Selected.Reset(Component);
        Log.push_back("select " + (Component ? Component->Name() : std::string("nil")));
    }
    std::string CreateUniqueComponentName(const std::string& BaseName) override {
        std::string name = (BaseName.size() > 1 ? BaseName.substr(1) : BaseName) + std::to_string(++FCounts[BaseName]);
        Log.push_back("name " + BaseName + " " + name);
        return name;
    }

    std::vector<std::string> Log;
    TWeakRef<TComponent> Selected;

private:
    std::map<std::string, int> FCounts;
};
