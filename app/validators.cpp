/*
 * Connects the field rules to the screens: each validator passes the value to a rule, shows the
 * problem it reports, if there is one, and returns a verdict. The yes/no validators answer with
 * the text "True" or "False", which passes() compares, while phone and date return a number
 * together with the converted text.
 */
#include "app/MainApp.h"

#include "app/field_rules.h"

namespace {
const QString entry_error = QStringLiteral("Entry Error");
}

// Each validator shows its own "Entry Error" box when the value fails.
#define VELMORA_YES_NO_VALIDATOR(name, rule)                      \
    QString MainApp::name(const QString& value)                   \
    {                                                             \
        if (const auto problem = rule(value)) {                   \
            dialogs().info(entry_error, *problem);                \
            return QStringLiteral("False");                       \
        }                                                         \
        return QStringLiteral("True");                            \
    }

// Each use defines one MainApp member; the rule's result must test as false when the value is fine
// and otherwise dereference to the message.
VELMORA_YES_NO_VALIDATOR(val_identifier, identifier_problem)
VELMORA_YES_NO_VALIDATOR(val_password, password_problem)
VELMORA_YES_NO_VALIDATOR(val_no_blank_name, no_blank_name_problem)
VELMORA_YES_NO_VALIDATOR(val_no_name_digits, name_digits_problem)
VELMORA_YES_NO_VALIDATOR(val_need_name, need_name_problem)
VELMORA_YES_NO_VALIDATOR(val_must_be_digits, digits_problem)
VELMORA_YES_NO_VALIDATOR(val_must_be_digits_or_blank, digits_or_blank_problem)
VELMORA_YES_NO_VALIDATOR(val_email_address, email_problem)

#undef VELMORA_YES_NO_VALIDATOR

namespace {
// The box depends on problem and the number on ok, each read by itself; the text is returned in
// either case.
std::pair<int, QString> converted(Dialogs& dialogs, const ConvertedField& field)
{
    if (field.problem)
        dialogs.info(entry_error, *field.problem);
    return {field.ok ? 1 : 0, field.text};
}
}

std::pair<int, QString> MainApp::val_phone_num(const QString& value) { return converted(dialogs(), convert_phone(value)); }

std::pair<int, QString> MainApp::val_date(const QString& value) { return converted(dialogs(), convert_date(value)); }
