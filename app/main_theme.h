// The main window's two style trees, embedded at build time from
// resources/main_theme.txt and resources/main_panels.txt:
//   - the control theme ("main_theme"), the scene's style: a light look for
//     every control class, found by resource or class name before the
//     library's dark default style;
//   - the window's own looks ("main_panels"): "container", the frame of a size
//     preview with its caption bar, and "iconpanel", the rounded grey panel.
//
// A form fills its TsxResources components with them exactly as reading a
// stored "ResourcesBin" would:
//   LoadMainTheme(*sxResources1);
//   LoadMainPanels(*sxResources2);
#pragma once

#include <memory>

class TStream;
class TsxResources;

// Resource names of the two trees (FindResource, TResourceStream).
inline constexpr const char* MainThemeResource = "main_theme";
inline constexpr const char* MainPanelsResource = "main_panels";

// The tree as a binary component stream, positioned at its start.
std::unique_ptr<TStream> MainThemeStream();
std::unique_ptr<TStream> MainPanelsStream();

// Replaces the component's tree by the stream's, through the same path as its
// stored "ResourcesBin" property, so its scenes are re-styled.
void LoadResourcesBin(TsxResources& Resources, TStream& Stream);
void LoadMainTheme(TsxResources& Resources);
void LoadMainPanels(TsxResources& Resources);
