// The input query: what it asks, and what a confirmed or cancelled answer
// leaves in the value.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/input_query.h"

namespace {

// Both confirmed cases, including an empty answer, replace the value. Only a cancel, given as
// nullopt, keeps "Brush1".
TEST(InputQuery, AConfirmedAnswerReplacesTheValueAndACancelKeepsIt) {
    struct Case {
        const char* What;
        std::optional<std::string> Answer;
        bool Confirmed;
        std::string Value;
    };
    const Case cases[] = {
        {"confirmed", "Brush7", true, "Brush7"},
        {"confirmed empty", "", true, ""},
        {"cancelled", std::nullopt, false, "Brush1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TInputQueryRequest asked;
        // The answerer copies the request it gets and returns the case's answer. The request must
        // carry the caption, the prompt and the starting value, whatever the outcome.
        SetInputQueryAnswerer([&](const TInputQueryRequest& Request) {
            asked = Request;
            return c.Answer;
        });
        std::string value = "Brush1";
        EXPECT_EQ(InputQuery("New resource", "Enter a name:", value), c.Confirmed);
        EXPECT_EQ(value, c.Value);
        EXPECT_EQ(asked.Caption, "New resource");
        EXPECT_EQ(asked.Prompt, "Enter a name:");
        EXPECT_EQ(asked.Value, "Brush1");
    }
    // Clears the answerer, because the lambda refers to locals of this test that are gone once it
    // returns.
    SetInputQueryAnswerer({});
}

}  // namespace
