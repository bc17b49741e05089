#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace stkbas::host {

/// Stays open, with the reason, until the server has let a login in. It is accepted once that login is signed on.
class SignOnDialog : public QDialog {
public:
    enum class Server { Private, Shared };

    SignOnDialog(std::string uri, const std::string& login, Server server);

    void accept() override;

private:
    std::string uri_;
    QLineEdit* login_;
    QLineEdit* password_;
    QLabel* refusal_;
};

} // namespace stkbas::host
