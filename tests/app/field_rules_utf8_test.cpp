/*
 * Runs one list of values through each UTF-8 rule and through the QString rule beside it, and
 * expects equal answers. No answers are written down here, so a value can be added without working
 * out its result; what the QString rules should say is settled by their own tests.
 */
#include "app/field_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Values for every rule: passing and failing, ASCII and not, and bytes that are no UTF-8.
const std::vector<std::string> values = {
    "", " ", "-", "--", "a", "ad-min", "ad min", "ad\tmin", "ad\rmin", "ad\u00A0min", "ad\u2003min", "Smith",
    "John Smith Jr", "John Smith 2nd", "John Smith 5th", "Jo4n Smith", "Smith2nd", "M\u00fcller", "M\u00fcller 3rd",
    "M\u00fcller 7", "John Smith \u0663rd", "\u0663", "Dvo\u0159\u00e1k", "\U0001D7CE", "ann@example.com",
    "ann.b+dinners_1@example.com", "ann@my_church.org", "ann@.org", "@example.com", "ann@example.", "ann@example",
    "ann@@example.com", "ann@example.com more", "a@b.c", "a@b..c", "a@b.c@d", "a@b-.c-", "a.@b.c",
    "ann@exa mple.com", "ann\u00e9@example.com", "ann@ex\u00e9.com", "ann@example.c\u00f6m", "8175551212",
    "817-555-1212", "81-75-55-1212", "-8175551212-", "(817) 555-1212", "817 555 1212", "555-1212",
    "81755512120", "1-817-555-1212", "\uff18\uff11\uff17\uff15\uff15\uff15\uff11\uff12\uff11\uff12",
    "817\u00ad555-1212", "\xff", "ann\xff@example.com", "817\xff" "5551212",
};

// Bytes that are not UTF-8 become the replacement character here, while the UTF-8 rules receive
// them raw.
QString qt(const std::string& text) { return QString::fromStdString(text); }

}

// The UTF-8 forms answer exactly as the rules they stand for, messages included.
TEST(FieldRulesUtf8, AnswersAsTheRuleItself)
{
    for (const std::string& value : values) {
        SCOPED_TRACE("value: \"" + value + "\"");
        EXPECT_EQ(identifier_problem_utf8(value), identifier_problem(qt(value)));
        EXPECT_EQ(need_name_problem_utf8(value), need_name_problem(qt(value)));
        EXPECT_EQ(email_problem_utf8(value), email_problem(qt(value)));
        const ConvertedText phone = convert_phone_utf8(value);
        const ConvertedField expected = convert_phone(qt(value));
        EXPECT_EQ(phone.ok, expected.ok);
        // A refused phone keeps its text, so for "\xff" the UTF-8 form has to return the three
        // bytes of the replacement character and not the stray byte it was given.
        EXPECT_EQ(phone.text, expected.text.toStdString());
        EXPECT_EQ(phone.problem, expected.problem);
    }
}
