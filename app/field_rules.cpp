/*
 * Checks and normalizes typed field values: a check answers with a message or nothing, and a
 * conversion also returns the text to keep. The rules themselves are written on QString. The UTF-8
 * variants first try a byte-by-byte pass over a table of ASCII classes, and hand whatever that
 * pass cannot accept to the QString rule, which alone words the refusals. The two paths must
 * therefore agree: a value the byte pass accepts has to be one the QString rule accepts too. The
 * formatters for leaving a field only rearrange digits and refuse nothing.
 */
#include "app/field_rules.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace {

bool has_white_space(const QString& value)
{
    return std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSpace(); });
}

// Empty text passes, which digits_or_blank_problem relies on; digits_problem has to test for it
// beforehand. Digits of any script count.
bool all_decimal_digits(const QString& value)
{
    return std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
}

// Keeps the digits of any script unchanged and drops everything else, so the result may hold
// digits outside 0 to 9.
QString decimal_digits(const QString& value)
{
    QString digits;
    for (const QChar c : value) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

// Rewrites the digits as groups joined by hyphens, e.g. 3-3-4 for a phone.
QString hyphenated(const QString& digits, std::initializer_list<int> group_sizes)
{
    QString text;
    text.reserve(digits.size() + qsizetype(group_sizes.size()));
    int start = 0;
    for (const int size : group_sizes) {
        if (start > 0)
            text += QLatin1Char('-');
        // For ten digits and groups 3, 3, 4 the pieces start at 0, 3 and 6, so "5551234567"
        // becomes "555-123-4567". Digits beyond the groups would be lost, so callers check the
        // count first.
        text += QStringView(digits).mid(start, size);
        start += size;
    }
    return text;
}

QString without_generation_suffix(const QString& name)
{
    // The suffix must stand apart from the name; "Smith2nd" keeps its digits.
    static const QRegularExpression suffix(
        QStringLiteral(R"(\s+(?:jr|sr|ii|iii|iv|v|1st|2nd|3rd|4th)\z)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Only one suffix at the very end is cut, with the white space before it: "Ann Lee 3rd"
    // becomes "Ann Lee", while "Ann 2 3rd" becomes "Ann 2" and still holds a digit.
    const QRegularExpressionMatch match = suffix.match(name);
    return match.hasMatch() ? name.left(match.capturedStart()) : name;
}

// Blank means empty here, so a value of spaces alone gets the spaces message.
std::optional<QString> blank_or_spaced_problem(const QString& value, const QString& blank_message,
                                               const QString& spaces_message)
{
    if (value.isEmpty())
        return blank_message;
    if (has_white_space(value))
        return spaces_message;
    return std::nullopt;
}

ConvertedField refused(const QString& text, const QString& message)
{
    return {false, text, message};
}

// What a byte of ASCII may stand for in the fields that are checked byte by byte; a byte
// outside ASCII belongs to no class, so it never passes a check of its own.
enum ByteClass : std::uint8_t {
    not_space = 1,      // ASCII but no white space, as QChar::isSpace has it
    not_digit = 2,      // ASCII but no digit, as QChar::isDigit has it
    digit = 4,          // a digit of ASCII
    email_local = 8,    // [A-Za-z0-9_.+-]
    email_domain = 16,  // [A-Za-z0-9-]
    email_last = 32,    // [A-Za-z0-9.-]
};

// Built at compile time. Entries from 0x80 up stay 0, which makes any byte of a multi-byte
// character fail each class test and sends the value to the QString rule.
constexpr std::array<std::uint8_t, 256> byte_classes = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 0x80; ++c) {
        const bool space = c == ' ' || (c >= '\t' && c <= '\r');
        const bool is_digit = c >= '0' && c <= '9';
        const bool letter_or_digit = is_digit || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Classes are bits that add up: '7' ends as 4+1+8+16+32 = 61, '_' as 2+1+8 = 11, and '@'
        // as 2+1 = 3.
        std::uint8_t byte = is_digit ? digit : not_digit;
        if (!space)
            byte |= not_space;
        if (letter_or_digit || c == '_' || c == '.' || c == '+' || c == '-')
            byte |= email_local;
        if (letter_or_digit || c == '-')
            byte |= email_domain;
        if (letter_or_digit || c == '.' || c == '-')
            byte |= email_last;
        classes[std::size_t(c)] = byte;
    }
    return classes;
}();

// Plain char may be signed, so without the cast a byte above 0x7F could become a negative index.
std::uint8_t class_of(char c) { return byte_classes[static_cast<unsigned char>(c)]; }

// Whether every byte is of the class.
bool all_of_class(std::string_view text, ByteClass byte_class)
{
    return std::all_of(text.begin(), text.end(), [byte_class](char c) { return (class_of(c) & byte_class) != 0; });
}

QString qt_text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The address form of email_problem, byte by byte.
bool is_email_form(std::string_view value)
{
    std::size_t i = 0;
    // Moves i past the longest run of the class and fails when the run is empty. Taking the
    // longest run needs no backtracking, because '@' is not in email_local and '.' is not in
    // email_domain.
    const auto skip = [&](ByteClass part) {
        const std::size_t start = i;
        while (i < value.size() && (class_of(value[i]) & part))
            ++i;
        return i > start;
    };
    if (!skip(email_local) || i == value.size() || value[i] != '@')
        return false;
    ++i;
    if (!skip(email_domain) || i == value.size() || value[i] != '.')
        return false;
    ++i;
    return skip(email_last) && i == value.size();
}
}

std::optional<QString> identifier_problem(const QString& value)
{
    return blank_or_spaced_problem(value, QStringLiteral("Identifier cannot be blank!"),
                                   QStringLiteral("Identifier cannot have spaces!"));
}

std::optional<QString> password_problem(const QString& value)
{
    return blank_or_spaced_problem(value, QStringLiteral("Password cannot be blank!"),
                                   QStringLiteral("Password cannot have spaces!"));
}

std::optional<QString> no_blank_name_problem(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("Name cannot be blank!");
    return std::nullopt;
}

std::optional<QString> name_digits_problem(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("Cannot be blank!");
    // Only a name holding digits needs its suffix looked at.
    if (!decimal_digits(value).isEmpty() && !decimal_digits(without_generation_suffix(value)).isEmpty())
        return QStringLiteral("Digits are not allowed in a name except valid suffixes.");
    return std::nullopt;
}

std::optional<QString> need_name_problem(const QString& value)
{
    // The blank check runs first, so an empty name gets its message and not the more general one
    // of name_digits_problem.
    if (auto problem = no_blank_name_problem(value))
        return problem;
    return name_digits_problem(value);
}

std::optional<QString> digits_problem(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("Cannot be blank!");
    if (!all_decimal_digits(value))
        return QStringLiteral("Must be digits only!");
    return std::nullopt;
}

std::optional<QString> digits_or_blank_problem(const QString& value)
{
    if (!all_decimal_digits(value))
        return QStringLiteral("Must be digits or blank!");
    return std::nullopt;
}

std::optional<QString> email_problem(const QString& value)
{
    // The form [A-Za-z0-9_.+-]+ @ [A-Za-z0-9-]+ . [A-Za-z0-9.-]+, read left to right: the
    // domain's first part holds no dot, so the first dot after the @ ends it.
    const auto letter_or_digit = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    };
    const auto all_of_form = [&](QStringView part, QLatin1String others) {
        // std::all_of is true for an empty range, so an empty part must be refused separately.
        return !part.isEmpty()
            && std::all_of(part.begin(), part.end(), [&](QChar c) { return letter_or_digit(c) || others.contains(c); });
    };
    if (value.isEmpty())
        return std::nullopt;
    const qsizetype at = value.indexOf(QLatin1Char('@'));
    // The search starts after the @, so dots in the local part do not count. A second @ lands in a
    // later part and is refused there.
    const qsizetype dot = at < 0 ? -1 : value.indexOf(QLatin1Char('.'), at + 1);
    const QStringView text(value);
    if (at >= 0 && dot >= 0 && all_of_form(text.left(at), QLatin1String("_.+-"))
        && all_of_form(text.mid(at + 1, dot - at - 1), QLatin1String("-"))
        && all_of_form(text.mid(dot + 1), QLatin1String(".-")))
        return std::nullopt;
    return QStringLiteral("Need valid email, or leave blank!");
}

// An empty phone is accepted as empty. Dashes may stand anywhere, since they are removed before
// the ten digits are counted and grouped again; only ASCII digits pass.
ConvertedField convert_phone(const QString& value)
{
    if (value.isEmpty())
        return {true, QString(), std::nullopt};
    const bool digits_and_dashes = std::all_of(value.begin(), value.end(),
        [](QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'); });
    if (!digits_and_dashes)
        return refused(value, QStringLiteral("Phone number may contain only digits and dashes!"));
    const QString digits = QString(value).remove(QLatin1Char('-'));
    if (digits.size() != 10)
        return refused(value, QStringLiteral("Must enter a 10 digit phone number!"));
    return {true, hyphenated(digits, {3, 3, 4}), std::nullopt};
}

ConvertedField convert_date(const QString& value)
{
    QString text = value.trimmed();
    if (text.isEmpty())
        return refused(QString(), QStringLiteral("Must have valid date!"));
    const QString digits = decimal_digits(text);
    // Eight digits are regrouped whatever separated them: "03/05/2024" becomes "03-05-2024".
    // "3/5/2024" has only six, stays as typed and fails the form below.
    if (digits.size() == 8)
        text = hyphenated(digits, {2, 2, 4});

    // The form takes only ASCII digits, so eight digits of another script are regrouped above but
    // refused here.
    static const QRegularExpression date_form(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{2})-([0-9]{2})-([0-9]{4})")));
    const QRegularExpressionMatch parts = date_form.match(text);
    if (!parts.hasMatch())
        return refused(text, QStringLiteral("Date must be in MM-DD-YYYY format!"));

    const int month = parts.captured(1).toInt();
    const int day = parts.captured(2).toInt();
    const int year = parts.captured(3).toInt();
    // The form alone admits impossible days: "02-30-2024" matches it and is refused by QDate.
    if (year < 1 || !QDate(year, month, day).isValid())
        return refused(text, QStringLiteral("Enter date as MM-DD-YYYY"));
    return {true, text, std::nullopt};
}

std::optional<QString> identifier_problem_utf8(std::string_view value)
{
    // The quick pass only accepts. Empty values, white space and non-ASCII text go to the full
    // rule, which may still accept the last of these.
    if (!value.empty() && all_of_class(value, not_space))
        return std::nullopt;
    return identifier_problem(qt_text(value));
}

std::optional<QString> need_name_problem_utf8(std::string_view value)
{
    // A non-empty ASCII name without digits needs no suffix check; "Ann Lee 3rd" fails this test
    // and is settled by the full rule.
    if (!value.empty() && all_of_class(value, not_digit))
        return std::nullopt;
    return need_name_problem(qt_text(value));
}

std::optional<QString> email_problem_utf8(std::string_view value)
{
    if (value.empty() || is_email_form(value))
        return std::nullopt;
    return email_problem(qt_text(value));
}

ConvertedText convert_phone_utf8(std::string_view value)
{
    // Ten digits among dashes: the stored form ddd-ddd-dddd.
    static constexpr std::array<std::uint8_t, 10> stored_place = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11};
    // Exactly the twelve characters of the stored form, without a terminating null, so the string
    // below is built with an explicit size.
    char stored[12];
    std::size_t digits = 0;
    bool digits_and_dashes = true;
    for (const char c : value) {
        if (class_of(c) & digit) {
            // Digits past the tenth are counted but not stored: the count then rules the number
            // out, and neither array is overrun.
            if (digits < 10)
                stored[stored_place[digits]] = c;
            ++digits;
        } else if (c != '-') {
            digits_and_dashes = false;
            break;
        }
    }
    if (digits_and_dashes && digits == 10) {
        // Places 3 and 7 are the ones stored_place leaves free. For "555-1234567" the digits fill
        // 0 to 2, 4 to 6 and 8 to 11, giving "555-123-4567".
        stored[3] = stored[7] = '-';
        return {true, std::string(stored, sizeof stored), std::nullopt};
    }
    if (value.empty())
        return {true, std::string(), std::nullopt};
    // What arrives here is not empty and did not pass above, so the QString rule supplies the
    // message and the text to return.
    const ConvertedField field = convert_phone(qt_text(value));
    return {field.ok, field.text.toStdString(), field.problem};
}

QString format_phone_on_leave(const QString& text)
{
    // More lenient than convert_phone: "(555) 123-4567" becomes "555-123-4567" because all other
    // characters are dropped. With any other number of digits the text stays exactly as typed.
    const QString digits = decimal_digits(text);
    return digits.size() == 10 ? hyphenated(digits, {3, 3, 4}) : text;
}

// A blank field has no digits, so it is left as it is.
QString format_date_on_leave(const QString& text)
{
    // Only the digit count matters, not the calendar: "13/45/2024" becomes "13-45-2024", which
    // convert_date still refuses.
    const QString digits = decimal_digits(text);
    return digits.size() == 8 ? hyphenated(digits, {2, 2, 4}) : text;
}
