// The design menu's style entries: the style a control uses is copied into
// its scene's style resources (made when the scene has none), where the
// style designer then edits it through ActiveDesigner->EditStyle.
#pragma once

class TsxControl;

// Copies the style Control uses now into the scene's style under the name
// Control looks it up by (its Resource, else its class name less the prefix
// plus "Style"), with the styles of the controls inside that style, unless
// the scene's style holds that name already. Nothing without a scene.
void sxEditDefaultStyle(TsxControl& Control);
// The same under a name of Control's own (made by the designer, else
// Control's component name), which becomes Control's Resource; the controls
// inside the copy get names of their own likewise, with a designer only.
void sxEditCustomStyle(TsxControl& Control);
