#include "platform/message_box_dialogs.h"

#include <QMessageBox>

void MessageBoxDialogs::info(const QString& title, const QString& text)
{
    QMessageBox::information(parent_, title, text);
}

void MessageBoxDialogs::error(const QString& title, const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent_);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    box.exec();
}

bool MessageBoxDialogs::ask(const QString& title, const QString& text)
{
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
