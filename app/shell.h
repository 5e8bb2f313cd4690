#pragma once

#include <QString>

// A new message for the user's mail program to show: nothing is sent without the user.
struct MailMessage {
    QString to;
    QString subject;
    QString body;
    QString attachment;  // the full path of the file to attach
};

// Whether the mail program took the attachment or the user must attach it by hand.
enum class ComposedMessage { WithAttachment, WithoutAttachment };

// Hands a finished report to the system's printer or viewer, and a message to the mail
// program. Each throws std::runtime_error, in the failing tool's own words where it gives
// any, when the request cannot be made.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void print(const QString& path) = 0;
    virtual void open(const QString& path) = 0;
    virtual ComposedMessage compose(const MailMessage& message) = 0;
};
