/*
 * Shows modal boxes and the file picker, and starts other programs. message and confirm go through
 * ask, which builds a box from a list of answers, blocks until it closes and turns the pressed
 * button back into an answer. Titles and texts are translated on the way in; paths and filters are
 * passed on as given.
 */
#include "platform/runtime/message.h"

#include "platform/runtime/qt/look.h"
#include "platform/runtime/qt/modal.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace stkbas {
namespace {

QMessageBox::Icon iconOf(Icon icon)
{
    // Indexed by the value of Icon, so the order must be that of the enum.
    constexpr QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                           QMessageBox::Information};
    return icons[static_cast<int>(icon)];
}

QMessageBox::StandardButton buttonOf(Answer answer)
{
    // Indexed by the value of Answer, in the same order; ask uses it in both directions.
    constexpr QMessageBox::StandardButton buttons[] = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                                       QMessageBox::Cancel};
    return buttons[static_cast<int>(answer)];
}

} // namespace

void message(const std::string& text, const std::string& caption, Icon icon)
{
    ask(text, caption, icon, {Answer::Ok}, Answer::Ok);
}

bool confirm(const std::string& text, const std::string& caption, Answer preferred, Icon icon)
{
    // Closing the box counts as the last answer, No, and so gives false.
    return ask(text, caption, icon, {Answer::Yes, Answer::No}, preferred) == Answer::Yes;
}

Answer ask(const std::string& text, const std::string& caption, Icon icon, const std::vector<Answer>& answers,
           Answer preferred)
{
    const auto box = qt::makeWindow<QMessageBox>();
    box->setWindowTitle(qt::translated(caption));
    box->setTextFormat(Qt::PlainText);
    // Translated with its bars still in it; only the result is broken into lines.
    box->setText(qt::translated(text).replace('|', '\n'));
    box->setIcon(iconOf(icon));
    for (const Answer answer : answers) {
        QPushButton* button = box->addButton(buttonOf(answer));
        button->setText(qt::translated(button->text().toStdString()));
    }
    box->setDefaultButton(buttonOf(preferred));
    // There must be at least one answer, because back() is read here and again below.
    box->setEscapeButton(buttonOf(answers.back()));

    const int pressed = qt::showAndWait(*box);
    // Finds the answer whose button number equals the pressed one.
    const auto given = std::ranges::find(answers, pressed, buttonOf);
    return given == answers.end() ? answers.back() : *given;
}

std::optional<std::string> chooseFile(const std::string& title, const std::string& startAt, const std::string& filter)
{
    const auto dialog = qt::makeWindow<QFileDialog>(nullptr, qt::translated(title), QString::fromStdString(startAt),
                                                    QString::fromStdString(filter));
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (qt::showAndWait(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog->selectedFiles().value(0).toStdString();
}

bool startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList given;
    for (const std::string& argument : arguments)
        given << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), given);
}

} // namespace stkbas
