/*
 * Asks for a login and a password and does the signing on itself, before the dialog closes. The
 * button box leads to accept(), which calls signOn; a refusal is shown in the form and the user
 * may try again, while success goes on to QDialog::accept and its accepted signal. For a private
 * server the form shows a hint and hides the password.
 */
#include "host/sign_on_dialog.h"

#include "host/session.h"
#include "host/widgets.h"
#include "platform/runtime/qt/look.h"
#include "platform/values/text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace stkbas::host {
namespace {

constexpr int NoteWidth = 360;

QLabel* note(const QString& text, const char* part)
{
    QLabel* made = label(text, part);
    made->setWordWrap(true);
    // A wrapped label needs a known width to work out its height.
    made->setFixedWidth(NoteWidth);
    return made;
}

} // namespace

SignOnDialog::SignOnDialog(std::string uri, const std::string& login, Server server)
    : uri_{std::move(uri)}, login_{new QLineEdit{QString::fromStdString(upper(login))}}, password_{new QLineEdit},
      refusal_{note({}, "refusal")}
{
    setWindowTitle(qt::translated("Sign On"));
    applyHostStyle(*this);
    password_->setEchoMode(QLineEdit::Password);

    auto* buttons = new QDialogButtonBox;
    QPushButton* const signOnButton = buttons->addButton(qt::translated("Sign On"), QDialogButtonBox::AcceptRole);
    buttons->addButton(qt::translated("Cancel"), QDialogButtonBox::RejectRole);
    signOnButton->setDefault(true);
    // The text given to the constructor sends no textChanged to this connection, so the first
    // state is set by hand.
    signOnButton->setEnabled(!login.empty());
    connect(login_, &QLineEdit::textChanged, signOnButton,
            [signOnButton](const QString& text) { signOnButton->setEnabled(!text.trimmed().isEmpty()); });
    // accept is virtual, so this reaches SignOnDialog::accept and not the base version.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->setContentsMargins(20, 20, 20, 16);
    form->setSpacing(12);
    if (server == Server::Private)
        form->addRow(note(qt::translated("This is the demo company. Sign on as ADMIN, who may do everything, or as "
                                         "CLERK, who has few rights. Neither needs a password."),
                          "hint"));
    form->addRow(qt::translated("&Login:"), login_);
    form->addRow(qt::translated("&Password:"), password_);
    form->addRow(refusal_);
    form->addRow(buttons);

    auto* page = new QVBoxLayout{this};
    // The page has no margins, so the banner reaches the edges; the form brings its own.
    page->setContentsMargins({});
    page->setSpacing(0);
    // Keeps the dialog at its size hint, so it grows when the refusal appears.
    page->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* const banner = brand();
    // As wide as a note with the form's side margins: 360 + 20 + 20 = 400.
    banner->setMinimumWidth(NoteWidth + form->contentsMargins().left() + form->contentsMargins().right());
    page->addWidget(banner);
    page->addLayout(form);

    refusal_->hide();
    form->setRowVisible(password_, server == Server::Shared);
    (login.empty() ? login_ : password_)->setFocus();
}

void SignOnDialog::accept()
{
    try {
        // The login is trimmed and put in lower case, as the field starts out in upper case; the
        // password is passed as typed.
        signOn({uri_, stkbas::lower(trimmed(login_->text().toStdString())), password_->text().toStdString()});
    } catch (const std::runtime_error& refusal) {
        refusal_->setText(qt::translated(refusal.what()));
        refusal_->show();
        QLineEdit* const again = password_->isHidden() ? login_ : password_;
        again->setFocus();
        again->selectAll();
        return;
    }
    // The dialog object lives on after it closes, so the password is not left in its field.
    password_->clear();
    QDialog::accept();
}

} // namespace stkbas::host
