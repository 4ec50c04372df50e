// Registers the units of the canvas backend.
#pragma once

void RegisterCanvasUnits();
