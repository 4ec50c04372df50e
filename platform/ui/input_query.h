// The platform's one-line text question, shown modally over the active window:
//
//   std::string name = "Brush1";
//   if (InputQuery("New resource", "Enter a name:", name)) Use(name);
//
// Tests script the user's answer with SetInputQueryAnswerer instead of
// showing a box.
#pragma once

#include <functional>
#include <optional>
#include <string>

// True with the text the user confirmed in Value; false (Value as it was)
// when the user cancelled.
bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value);

// What an input query was asked to show.
struct TInputQueryRequest {
    std::string Caption;
    std::string Prompt;
    std::string Value;
};
// Answers in place of the user: the confirmed text, or no value for a cancel.
// An empty answerer restores the real box.
using TInputQueryAnswerer = std::function<std::optional<std::string>(const TInputQueryRequest& Request)>;
void SetInputQueryAnswerer(TInputQueryAnswerer Answerer);
