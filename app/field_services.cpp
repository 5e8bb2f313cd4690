/*
 * Helpers the screen handlers share: error boxes, coloured messages in a label, focus on a refused
 * field, a length limit for text boxes and copying to the clipboard. A message replaces the
 * label's default text in red, and clearing it brings that default back in blue.
 */
#include "app/MainApp.h"

#include "ui/Ui_MainWindow.h"
#include "ui/text_count.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

void MainApp::report_error(const QString& message) { dialogs().info(QStringLiteral("Process Error "), message); }

void MainApp::set_inline_error(BlueLabel* label, const QString& message)
{
    label->show_in_colour(message, QStringLiteral("red"));
}

void MainApp::clear_inline_error(BlueLabel* label)
{
    label->show_in_colour(label->default_text(), QStringLiteral("blue"));
}

bool MainApp::validation_focus(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    if (auto* entry = qobject_cast<QLineEdit*>(field)) {
        entry->selectAll();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
        text->selectAll();
    }
    // The constant false lets a focus-out handler refuse a value and take the user back to it in
    // one return statement.
    return false;
}

int MainApp::current_tab() const { return ui->tabWidget->currentIndex(); }

void MainApp::set_readonly_entry(Entry* field, const QString& value) { field->set_echo(value); }

void MainApp::_limit_text(PlainText* box, QLabel* counter, int maximum)
{
    // Counted in characters, so a letter outside the basic plane counts once.
    QList<uint> characters = box->QPlainTextEdit::toPlainText().toUcs4();
    if (characters.size() > maximum) {
        characters.resize(maximum);
        // Replacing the text puts the cursor at the start, so it is moved to the end afterwards.
        // The list is already cut here, so the counter shows the maximum and not the length typed.
        box->setPlainText(QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), maximum));
        box->moveCursor(QTextCursor::End);
    }
    show_text_count(counter, int(characters.size()), maximum);
}

void MainApp::copy_entry(Entry* field)
{
    QApplication::clipboard()->setText(field->get());
    QApplication::processEvents();
}
