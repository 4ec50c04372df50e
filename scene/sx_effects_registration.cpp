/*
 * Registers the six effect classes under the palette category "Effects" in one call.
 */
#include "scene/sx_effects.h"
#include "scene/sx_scene_registry.h"

void sxRegisterEffects() {
    sxRegisterObjects("Effects", {TsxShadowEffect::StaticClass(), TsxBlurEffect::StaticClass(),
                                  TsxGlowEffect::StaticClass(), TsxInnerGlowEffect::StaticClass(),
                                  TsxBevelEffect::StaticClass(), TsxReflectionEffect::StaticClass()});
}
