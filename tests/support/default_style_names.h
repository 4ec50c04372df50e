// The names of the default style's objects, in the order its root holds
// them: one each (the second "droptargetstyle", never found, is left out).
#pragma once

// The array's length comes from its initializer, so std::size(DefaultStyleNames) always equals the
// number of names listed, and adding or removing a name needs no other edit. Being inline
// constexpr, it is one array shared by every file that includes this header, usable at compile
// time. The names keep their exact spelling and capitals, such as "CloseButtonStyle" and
// "hudSizeGripStyle".
inline constexpr const char* DefaultStyleNames[] = {
    "thumbbarstyle", "scrollbarvtrackstyle", "scrollbarhtrackstyle", "scrollbarleftbutton",
    "scrollbarrightbutton", "scrollbartopbutton", "scrollbarbottombutton", "hthumbstyle", "vthumbstyle",
    "trackstyle", "trackbarstyle", "scrollbarstyle", "smallscrollbarhtrackstyle", "smallscrollbarvtrackstyle",
    "smallscrollbarstyle", "scrollboxstyle", "framedscrollboxstyle", "messagepopupstyle", "toolbuttonstyle",
    "toolpathbuttonstyle", "backgroundstyle", "panelstyle", "statusbarstyle", "toolbarstyle",
    "expandercheckboxstyle", "expanderstyle", "groupboxstyle", "imagecontrolstyle", "buttonstyle",
    "popupbuttonstyle", "roundbuttonstyle", "circlebuttonstyle", "colorbuttonstyle", "cornerbuttonstyle",
    "bitmapbuttonstyle", "pathbuttonstyle", "speedbuttonstyle", "anglebuttonstyle", "splitterstyle",
    "textboxstyle", "roundtextboxstyle", "spinboxstyle", "popupboxstyle", "memostyle", "numberboxstyle",
    "labelstyle", "valuelabelstyle", "listboxstyle", "listboxitemstyle", "imagelistboxitemstyle",
    "tabitemstyle", "checkboxstyle", "pathcheckboxstyle", "radiobuttonstyle", "progressbarstyle",
    "sizegripstyle", "combolistboxstyle", "comboboxstyle", "CloseButtonStyle", "expanderbuttonstyle",
    "treeviewstyle", "treeviewitemstyle", "treeviewexpanderbuttonstyle", "gridstyle", "tabcontrolstyle",
    "droptargetstyle", "hudtrackbarstyle", "hudnumberboxstyle", "hudtextboxstyle", "hudroundtextboxstyle",
    "hudspinboxstyle", "hudmemostyle", "hudscrollbarstyle", "hudwindowstyle", "hudSizeGripStyle",
    "hudCloseButtonStyle", "hudlabelstyle", "hudbuttonstyle", "hudroundbuttonstyle", "hudcirclebuttonstyle",
    "hudcornerbuttonstyle", "hudcheckboxstyle", "hudradiobuttonstyle", "hudgroupboxstyle", "hudpopupboxstyle",
    "hudanglebuttonstyle", "hudthumbbarstyle", "hudscrollbarvtrackstyle", "hudscrollbarhtrackstyle",
    "hudscrollbarleftbutton", "hudscrollbarrightbutton", "hudscrollbartopbutton", "hudscrollbarbottombutton",
    "grad", "hudhthumbstyle", "hudvthumbstyle", "hudcomboboxstyle", "hudcombolistboxstyle", "hudtrackstyle",
    "hudtabcontrolstyle", "hudtabitemstyle", "hudstatusbarstyle", "hudpanelstyle", "hudscrollboxstyle",
    "hudlistboxstyle", "hudlistboxitemstyle", "iconconfirmation", "iconinformation", "iconwarning",
    "iconerror", "iphonebuttonstyle"};
