/*
 * Checks the rules for form fields against tables of values. The rules come in three kinds: a
 * check answers with a message or nothing, a conversion gives a verdict along with the text, and a
 * formatter only rewrites. Each kind has a case struct and an expect function that takes the rule
 * as a parameter, so a test is little more than its table. Messages are compared word for word, so
 * a change of wording in a rule has to be made here too.
 */
#include "app/field_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string digits_in_name = "Digits are not allowed in a name except valid suffixes.";
const std::string not_digits_and_dashes = "Phone number may contain only digits and dashes!";
const std::string not_ten_digits = "Must enter a 10 digit phone number!";
// A date can fail in two ways: this message is for text without the shape of two, two and four
// digits, the next one for text of that shape that names no day of the calendar.
const std::string not_date_form = "Date must be in MM-DD-YYYY format!";
const std::string not_real_date = "Enter date as MM-DD-YYYY";
const std::string bad_email = "Need valid email, or leave blank!";

// Keeps "no message" apart from an empty message, and gives a std::string, which the test
// framework can print legibly.
std::optional<std::string> utf8(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return text->toStdString();
}

struct CheckCase {
    std::string value;
    std::optional<std::string> problem;  // nothing when the value passes
};

void expect_problems(const std::function<std::optional<QString>(const QString&)>& check,
                     const std::vector<CheckCase>& cases)
{
    for (const CheckCase& c : cases) {
        // The trace lasts for one turn of the loop, so a failure names its own value, and the
        // remaining cases still run.
        SCOPED_TRACE("value: \"" + c.value + "\"");
        EXPECT_EQ(utf8(check(QString::fromStdString(c.value))), c.problem);
    }
}

// The text is compared for refused values as well, because a conversion also settles what the
// field holds after a failure.
struct ConvertCase {
    std::string value;
    bool ok;
    std::string text;
    std::optional<std::string> problem;
};

void expect_conversions(const std::function<ConvertedField(const QString&)>& convert,
                        const std::vector<ConvertCase>& cases)
{
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE("value: \"" + c.value + "\"");
        const ConvertedField field = convert(QString::fromStdString(c.value));
        EXPECT_EQ(field.ok, c.ok);
        EXPECT_EQ(field.text.toStdString(), c.text);
        EXPECT_EQ(utf8(field.problem), c.problem);
    }
}

struct FormatCase {
    std::string typed;
    std::string shown;
};

// A formatter has no way to report a problem, so the cases it cannot format expect their text back
// unchanged.
void expect_formats(const std::function<QString(const QString&)>& format,
                    const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases) {
        SCOPED_TRACE("typed: \"" + c.typed + "\"");
        EXPECT_EQ(format(QString::fromStdString(c.typed)).toStdString(), c.shown);
    }
}

}

// A tab and a no-break space count as spaces too, not just the ASCII blank.
TEST(FieldRules, IdentifierMustBeFilledAndWithoutSpaces)
{
    expect_problems(identifier_problem, {
        {"", "Identifier cannot be blank!"},
        {"ad min", "Identifier cannot have spaces!"},
        {"ad\tmin", "Identifier cannot have spaces!"},
        {"ad\u00A0min", "Identifier cannot have spaces!"},
        {"ad-min", std::nullopt},
    });
}

TEST(FieldRules, PasswordMustBeFilledAndWithoutSpaces)
{
    expect_problems(password_problem, {
        {"", "Password cannot be blank!"},
        {"open sesame", "Password cannot have spaces!"},
        {"Open-Sesame_42!", std::nullopt},
    });
}

// Digits are no concern of this rule: "Smith 5th" passes here and is refused by
// name_digits_problem.
TEST(FieldRules, NoBlankNameRefusesOnlyEmpty)
{
    expect_problems(no_blank_name_problem, {
        {"", "Name cannot be blank!"},
        {"Smith 5th", std::nullopt},
    });
}

// The suffix has to be a word of its own, in upper or lower case, after any kind of blank.
// "Smith2nd" lacks the gap, "2nds" is longer than a suffix, and two suffixes in a row are one too
// many. The Arabic-Indic three before "rd" counts as a digit but does not make a valid suffix.
TEST(FieldRules, NameDigitsAllowOneSeparatedGenerationSuffix)
{
    expect_problems(name_digits_problem, {
        {"", "Cannot be blank!"},
        {"Smith", std::nullopt},
        {"John Smith Jr", std::nullopt},
        {"John Smith III", std::nullopt},
        {"John Smith 2nd", std::nullopt},
        {"John Smith  4TH", std::nullopt},
        {"John Smith\tjR", std::nullopt},
        {"John Smith 5th", digits_in_name},
        {"Jo4n Smith", digits_in_name},
        {"John Smith 2nd 3rd", digits_in_name},
        {"Smith2nd", digits_in_name},
        {"John Smith 2nds", digits_in_name},
        {"John Smith \u0663rd", digits_in_name},
    });
}

// The blank rule answers first: the message for an empty name is its "Name cannot be blank!" and
// not the "Cannot be blank!" of name_digits_problem.
TEST(FieldRules, NeedNameStopsAtFirstBrokenRule)
{
    expect_problems(need_name_problem, {
        {"", "Name cannot be blank!"},
        {"Smith 5th", digits_in_name},
        {"Smith Sr", std::nullopt},
    });
}

// A minus sign is no digit, so negative numbers are refused.
TEST(FieldRules, DigitsMustBeFilledAndAllDigits)
{
    expect_problems(digits_problem, {
        {"", "Cannot be blank!"},
        {"2025", std::nullopt},
        {"20a5", "Must be digits only!"},
        {"-25", "Must be digits only!"},
    });
}

// Only truly empty text counts as blank; a blank between digits is refused.
TEST(FieldRules, DigitsOrBlankAllowsEmpty)
{
    expect_problems(digits_or_blank_problem, {
        {"", std::nullopt},
        {"0042", std::nullopt},
        {"4 2", "Must be digits or blank!"},
        {"4.2", "Must be digits or blank!"},
    });
}

// The whole text must be one address, with a dot and something after it in the domain. An
// underscore is accepted before the @ but not after it.
TEST(FieldRules, EmailMustMatchTheAddressFormWhenGiven)
{
    expect_problems(email_problem, {
        {"", std::nullopt},
        {"ann@example.com", std::nullopt},
        {"ann@mail.example.co.uk", std::nullopt},
        {"ann.b+dinners_1@example.com", std::nullopt},
        {"ann@my-church.org", std::nullopt},
        {"ann@localhost", bad_email},
        {"ann@my_church.org", bad_email},
        {"ann@.org", bad_email},
        {"@example.com", bad_email},
        {"ann b@example.com", bad_email},
        {"ann@example.com more", bad_email},
        {"ann@@example.com", bad_email},
        {"ann@example.", bad_email},
        {"ann@example", bad_email},
        {"ann\u00e9@example.com", bad_email},
    });
}

// Dashes are dropped wherever they stand, and ten remaining digits are regrouped: "81-75-55-1212"
// becomes 8175551212 and then 817-555-1212. Forbidden characters are reported before the count, so
// "(817) 555-1212" gets the message about digits and dashes although it has ten digits. A refused
// value keeps its text.
TEST(FieldRules, PhoneIsStoredAsTenHyphenatedDigits)
{
    expect_conversions(convert_phone, {
        {"", true, "", std::nullopt},
        {"8175551212", true, "817-555-1212", std::nullopt},
        {"817-555-1212", true, "817-555-1212", std::nullopt},
        {"81-75-55-1212", true, "817-555-1212", std::nullopt},
        {"(817) 555-1212", false, "(817) 555-1212", not_digits_and_dashes},
        {"817.555.1212", false, "817.555.1212", not_digits_and_dashes},
        {"817 555 1212", false, "817 555 1212", not_digits_and_dashes},
        {"555-1212", false, "555-1212", not_ten_digits},
        {"1-817-555-1212", false, "1-817-555-1212", not_ten_digits},
    });
}

// Eight digits are regrouped as two, two and four before the checks. So "2025-01-02" becomes
// "20-25-0102", which has the right form but month 20, and it stays rewritten although refused.
// "1/2/2025" has only six digits, keeps its slashes and fails on form. Unlike a phone number, a
// date may not be empty.
TEST(FieldRules, DateIsRewrittenThenCheckedForFormAndCalendar)
{
    expect_conversions(convert_date, {
        {"", false, "", "Must have valid date!"},
        {"01-02-2025", true, "01-02-2025", std::nullopt},
        {"01/02/2025", true, "01-02-2025", std::nullopt},
        {"01022025", true, "01-02-2025", std::nullopt},
        {"1/2/2025", false, "1/2/2025", not_date_form},
        {"01-02-25", false, "01-02-25", not_date_form},
        {"02-30-2025", false, "02-30-2025", not_real_date},
        {"13-01-2025", false, "13-01-2025", not_real_date},
        {"00-10-2025", false, "00-10-2025", not_real_date},
        {"01-01-0000", false, "01-01-0000", not_real_date},
        {"12-31-9999", true, "12-31-9999", std::nullopt},
        {"2025-01-02", false, "20-25-0102", not_real_date},
        {"02-29-2024", true, "02-29-2024", std::nullopt},
        {"02-29-2025", false, "02-29-2025", not_real_date},
    });
}

// More lenient than convert_phone: other punctuation is dropped as well, and only the number of
// digits decides. Nine digits are left as typed.
TEST(FieldRules, PhoneLeftWithTenDigitsIsHyphenated)
{
    expect_formats(format_phone_on_leave, {
        {"8175551212", "817-555-1212"},
        {"(817) 555-1212", "817-555-1212"},
        {"817.555.1212", "817-555-1212"},
        {"817555121", "817555121"},
        {"", ""},
    });
}

// Text without eight digits comes back exactly as typed, so even a field of two blanks is not
// trimmed.
TEST(FieldRules, DateLeftWithEightDigitsIsHyphenated)
{
    expect_formats(format_date_on_leave, {
        {"01/02/2025", "01-02-2025"},
        {" 01022025 ", "01-02-2025"},
        {"1/2/2025", "1/2/2025"},
        {"  ", "  "},
    });
}
