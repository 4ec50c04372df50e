/*
 * Keeps one process-wide table of registered units and initialises them depth-first, so that every
 * unit runs after the units it uses and a cycle raises EInvalidOperation. Each unit's name is
 * appended to InitOrder only after its Init returns, and FinalizeUnits walks that list backwards.
 * Before any Fin runs, FinalizeUnits shuts the worker pool down.
 */
#include "platform/rtl/units.h"

#include <functional>
#include <map>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/worker_pool.h"

namespace {
struct UnitTable {
    std::vector<TUnitInfo> Units;        // registration order
    std::vector<std::string> InitOrder;  // initialised, in order
};
// A function-local static, so the table exists on the first RegisterUnit call whatever order C++
// static initialisation takes.
UnitTable& Table() {
    static UnitTable t;
    return t;
}
const TUnitInfo* FindUnit(const std::string& name) {
    for (const auto& u : Table().Units)
        if (u.Name == name) return &u;
    return nullptr;
}
}  // namespace

void RegisterUnit(const std::string& Name, std::initializer_list<const char*> Uses, void (*Init)(),
                  void (*Fin)()) {
    if (FindUnit(Name)) return;
    TUnitInfo u;
    u.Name = Name;
    for (const char* n : Uses) u.Uses.emplace_back(n);
    u.Init = Init;
    u.Fin = Fin;
    Table().Units.push_back(std::move(u));
}

bool UnitInitialized(const std::string& Name) {
    for (const auto& n : Table().InitOrder)
        if (n == Name) return true;
    return false;
}

void InitializeUnits() {
    std::vector<std::string> visiting;
    // visiting holds the chain of units being initialised right now, so a unit met again on it is
    // a cycle. For example, if A uses B and B uses A, init(A) pushes A, init(B) pushes B, and
    // init(A) then finds A in visiting and throws.
    std::function<void(const TUnitInfo&)> init = [&](const TUnitInfo& u) {
        if (UnitInitialized(u.Name)) return;
        for (const auto& v : visiting)
            if (v == u.Name) throw EInvalidOperation("Circular unit reference: " + u.Name);
        visiting.push_back(u.Name);
        for (const auto& used : u.Uses) {
            const TUnitInfo* dep = FindUnit(used);
            if (!dep) throw EInvalidOperation("Unit " + u.Name + " uses unregistered unit " + used);
            init(*dep);
        }
        visiting.pop_back();
        // The name is recorded only after Init returns, so a unit whose Init throws is not in
        // InitOrder and its Fin is never called.
        if (u.Init) u.Init();
        Table().InitOrder.push_back(u.Name);
    };
    // Copy: an init function may register further units.
    std::vector<TUnitInfo> units = Table().Units;
    // Dependencies are looked up in the live table. A unit registered during this run is therefore
    // initialised only if a copied unit uses it; otherwise it waits for a later InitializeUnits
    // call.
    for (const auto& u : units) init(u);
}

void FinalizeUnits() {
    // No worker may run on into code whose unit is finalised.
    WorkerPool().Shutdown();
    auto& order = Table().InitOrder;
    while (!order.empty()) {
        std::string name = order.back();
        order.pop_back();
        // The name is popped before Fin runs, so a Fin that throws is not called again by a second
        // FinalizeUnits.
        if (const TUnitInfo* u = FindUnit(name); u && u->Fin) u->Fin();
    }
}
