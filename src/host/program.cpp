/*
 * Turns the command line into one task and an exit status. For the working task the order matters:
 * the display comes first, then the signal handling that needs the application object, then the
 * database and the library, before a window opens. A login that gets in without a password leads
 * straight to the main window; otherwise the sign-on dialog opens it when accepted. From then on
 * the event loop runs until something calls QApplication::exit. Failures travel as exceptions up
 * to runProgram, which prints them.
 */
#include "host/program.h"

#include "host/installation.h"
#include "host/language.h"
#include "host/main_window.h"
#include "host/options.h"
#include "host/session.h"
#include "host/sign_on_dialog.h"
#include "platform/runtime/qt/look.h"
#include "platform/tables/globals.h"
#include "platform/values/text.h"
#include "stkbas/library.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>
#include <sys/eventfd.h>

#include <csignal>

namespace stkbas::host {
namespace {

/// Silent unless QT_LOGGING_RULES has "tolvo.info=true".
Q_LOGGING_CATEGORY(progress, "tolvo", QtWarningMsg)

constexpr int BadUsage = 2;

void complain(std::string_view text)
{
    fmt::print(stderr, "tolvo: {}\n", text);
}

/// Qt's own answer to a display that it cannot open is a page of diagnostics and an abort.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv)
{
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType type, const auto&, const QString&) {
        // Messages below fatal are dropped while the application is being constructed.
        if (type == QtFatalMsg) {
            complain("There is no display to open windows on. Start tolvo from a desktop session, or connect with "
                     "\"ssh -X\", or set DISPLAY to a running X server.");
            // Leaves before Qt's own abort and runs no destructors. No private server has been
            // started at this point.
            std::_Exit(EXIT_FAILURE);
        }
    });
    // QApplication keeps the reference to argc, so the caller's variable must outlive the
    // application.
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual);
    // The sign-on dialog hides before the main window is shown, and that moment without a window
    // must not end the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::applyLook();
    return application;
}

/// Has Ctrl+C, a closed terminal or a shutdown end the event loop, so that the private server is not left behind.
void leaveOnSignals()
{
    static const int arrived = eventfd(0, EFD_CLOEXEC);
    // Nothing reads the counter back, so a signal that comes before exec() still ends the loop
    // once it starts.
    QObject::connect(new QSocketNotifier{arrived, QSocketNotifier::Read, qApp}, &QSocketNotifier::activated,
                     [] { QApplication::exit(); });
    struct sigaction action = {};
    // A signal handler may do very little, so it just writes to the eventfd and leaves the exit to
    // the event loop. The descriptor is static so that a lambda without captures can reach it.
    action.sa_handler = [](int) { eventfd_write(arrived, 1); };
    // With SA_RESETHAND a second signal of the same kind takes its default action, which ends a
    // process whose loop no longer responds.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

/// True when the login got in as it stands, and false when the server wants its password.
bool signOnUnasked(const db::Target& target)
{
    try {
        signOn(target);
        return true;
    } catch (const PasswordNeeded&) {
        return false;
    }
}

void announce(const char* window)
{
    QTimer::singleShot(0, [window] { qCInfo(progress, "%s shown", window); });
}

int work(const Options& options, int argc, char** argv)
{
    const auto application = openDisplay(argc, argv);
    leaveOnSignals();
    if (options.indonesian)
        speakIndonesian();

    std::optional<PrivateInstallation> own;
    const std::string uri = options.database.empty() ? own.emplace().uri() : options.database;

    STKBAS::INIT(nullptr, nullptr);
    std::optional<SignOnDialog> dialog;
    std::optional<MainWindow> window;
    // Locals are destroyed in reverse order, so this runs first: the threads end and the library
    // closes while the windows, the private server and the application still exist.
    const QScopeGuard leave{[] {
        Thread::endAll();
        STKBAS::KILL();
    }};
    const auto enter = [&] {
        window.emplace(allExports(), [] { QApplication::exit(); }).show();
        window->activateWindow();
        if (options.open)
            window->open(*options.open);
        announce("main window");
    };

    if (!options.login.empty() && signOnUnasked({uri, lower(options.login)})) {
        enter();
    } else {
        dialog.emplace(uri, options.login, own ? SignOnDialog::Server::Private : SignOnDialog::Server::Shared).show();
        dialog->activateWindow();
        QObject::connect(&*dialog, &QDialog::accepted, enter);
        QObject::connect(&*dialog, &QDialog::rejected, [] { QApplication::exit(); });
        announce("sign-on");
    }
    return QApplication::exec();
}

void listExports()
{
    std::vector<std::string_view> names;
    for (const Export& exported : allExports())
        names.push_back(exported.name);
    std::ranges::sort(names);
    for (const std::string_view name : names)
        fmt::print("{}\n", name);
}

void installShared(const Options& options)
{
    if (const auto supervisor = install({options.database, lower(options.login)}))
        fmt::print("The schema is installed. Sign on as {}, its supervisor.\n", *supervisor);
    else
        fmt::print("The schema is installed. This role's name is not fit for a login (at most 12 characters, in lower "
                   "case), so add a supervisor in psql:\n  call dba.AddLogin('NAME', 'Full name', 3, 'password');\n");
}

} // namespace

int runProgram(int argc, char** argv)
{
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        switch (options.task) {
        // Qt is given an argument count of 1, so it sees the program's name but none of the
        // options.
        case Options::Task::Work: return work(options, 1, argv);
        case Options::Task::Install: installShared(options); break;
        case Options::Task::List: listExports(); break;
        case Options::Task::Help: fmt::print("{}", Usage); break;
        }
        return EXIT_SUCCESS;
    } catch (const BadOptions& mistake) {
        complain(fmt::format("{} See \"tolvo --help\".", mistake.what()));
        return BadUsage;
    } catch (const std::exception& failure) {
        complain(failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace stkbas::host
