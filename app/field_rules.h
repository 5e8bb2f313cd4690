#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The rules behind the field validators, apart from any message box.
// Each check takes text already trimmed by the caller and returns the message of the first
// rule it breaks, or nothing when the value passes.
std::optional<QString> identifier_problem(const QString& value);       // val_identifier
std::optional<QString> password_problem(const QString& value);         // val_password
std::optional<QString> no_blank_name_problem(const QString& value);    // val_no_blank_name
std::optional<QString> name_digits_problem(const QString& value);      // val_no_name_digits
std::optional<QString> need_name_problem(const QString& value);        // val_need_name
std::optional<QString> digits_problem(const QString& value);           // val_must_be_digits
std::optional<QString> digits_or_blank_problem(const QString& value);  // val_must_be_digits_or_blank
std::optional<QString> email_problem(const QString& value);            // val_email_address

struct ConvertedField {
    bool ok = false;
    QString text;                    // the stored form on success, else the value as the rule says
    std::optional<QString> problem;  // the message when not ok
};
ConvertedField convert_phone(const QString& value);                    // val_phone_num
ConvertedField convert_date(const QString& value);                     // val_date

// The same rules over UTF-8 text as records hold it, for checking many rows without a
// QString per cell. Plain ASCII text that passes is decided in place; anything else goes
// through the rule above, so the answer and its message are always the rule's own.
std::optional<QString> identifier_problem_utf8(std::string_view value);
std::optional<QString> need_name_problem_utf8(std::string_view value);
std::optional<QString> email_problem_utf8(std::string_view value);

struct ConvertedText {
    bool ok = false;
    std::string text;                // as ConvertedField::text, in UTF-8
    std::optional<QString> problem;
};
ConvertedText convert_phone_utf8(std::string_view value);

// Focus-out reformatting: exactly 10 digits -> ddd-ddd-dddd, else the text unchanged.
QString format_phone_on_leave(const QString& text);
// Exactly 8 digits -> dd-dd-dddd, else unchanged; empty (after trimming) stays as it is.
QString format_date_on_leave(const QString& text);
