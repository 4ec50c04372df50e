// The design-time registration: the hook's host side and what a design-time
// host calls to put the scene components on its palette and install the
// component and property editors. A running program never calls Register.
#pragma once

namespace sx_reg {
// Palette page "Saxel", every component class (also made known for
// streaming, so TsxWindow and TsxDockBar become readable from stored forms
// only through it), the component editors and the property editors, in that
// order, into the process's host registry.
void Register();
}  // namespace sx_reg

// Registers the unit "sx_reg_package", which records the package "saxel" with
// its unit "sx_reg" and that unit's Register in the host registry.
void RegisterSxRegPackageUnit();
