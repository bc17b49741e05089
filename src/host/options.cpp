/*
 * Turns the command line into Options, or throws BadOptions with a text that names what is wrong.
 * Qt's parser splits the words, valueOf guards the options that take a value, and procedureNamed
 * looks up the window to open. Values are checked before the task is chosen, so a wrong language
 * is refused even beside --help.
 */
#include "host/options.h"

#include <QCommandLineParser>
#include <fmt/core.h>

namespace stkbas::host {
namespace {

std::string valueOf(const QCommandLineParser& parser, const char* option)
{
    // An option that was not given yields an empty string. In `--login --list` Qt takes "--list"
    // for the login, which the second test catches.
    const QString value = parser.value(option);
    // An empty --database, from an unset shell variable say, must not lead to the demo company.
    if (parser.isSet(option) && (value.isEmpty() || value.startsWith("--")))
        throw BadOptions{fmt::format("Missing value after '--{}'.", option)};
    return value.toStdString();
}

const Export* procedureNamed(const std::string& name)
{
    const Export* found = findExport(name);
    if (!found)
        throw BadOptions{fmt::format("There is no procedure '{}'; --list names them all.", name)};
    if (!found->open)
        throw BadOptions{fmt::format("{} cannot be opened on its own.", found->name)};
    return found;
}

} // namespace

Options parseOptions(const std::vector<std::string>& arguments)
{
    QCommandLineParser parser;
    // Lets `-list` mean `--list`; by default Qt would read it as the four short options l, i, s
    // and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* flag : {"install", "list", "help"})
        parser.addOption(QCommandLineOption{flag});
    for (const char* option : {"database", "login", "language", "open"})
        parser.addOption(QCommandLineOption{option, {}, "value"});

    // parse() skips the first word as the program's name. Unlike process(), it leaves errors to
    // the caller and does not end the program.
    QStringList words{"tolvo"};
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);
    if (!parser.parse(words))
        throw BadOptions{parser.errorText().toStdString()};
    if (!parser.positionalArguments().empty())
        throw BadOptions{fmt::format("Unexpected argument '{}'.", parser.positionalArguments().front().toStdString())};

    Options options{.database = valueOf(parser, "database"), .login = valueOf(parser, "login")};
    const std::string language = valueOf(parser, "language");
    if (!language.empty() && language != "en" && language != "id")
        throw BadOptions{fmt::format("The language is 'en' or 'id', not '{}'.", language)};
    options.indonesian = language == "id";
    if (parser.isSet("open"))
        options.open = procedureNamed(valueOf(parser, "open"));

    // Help wins over list, and list over install, so `--install --help` is accepted without
    // --database.
    if (parser.isSet("help"))
        options.task = Options::Task::Help;
    else if (parser.isSet("list"))
        options.task = Options::Task::List;
    else if (parser.isSet("install"))
        options.task = Options::Task::Install;
    if (options.task == Options::Task::Install && options.database.empty())
        throw BadOptions{"--install needs --database; the private server installs itself."};
    return options;
}

} // namespace stkbas::host
