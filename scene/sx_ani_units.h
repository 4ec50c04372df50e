// The animation unit: registers the animation classes and lets the object
// tree make float animations (TsxObject::AnimateFloat).
#pragma once

void InitializeSxAni();
void FinalizeSxAni();
