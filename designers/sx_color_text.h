// The text properties that hold a colour ("#FF336699", "$FF336699", a colour
// keyword): their setters read any other text as transparent black, so an
// editor of such a row refuses text that does not read as a colour.
#pragma once

#include <string>

class TObject;

// Whether the property Name of Instance holds a colour as text.
bool sxIsColorText(const TObject& Instance, const std::string& Name);
// Raises EConvertError ("\"Text\" is an invalid colour") unless Text reads as
// a colour.
void sxCheckColorText(const std::string& Text);
