// Registers the units of the styled controls (and those they use).
#pragma once

void RegisterControlsUnits();
