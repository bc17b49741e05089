/*
 * Describes what the command line may ask for: the usage text, and the Options that parseOptions
 * fills in or refuses with BadOptions.
 */
#pragma once

#include "stkbas/catalogue.h"

#include <stdexcept>

namespace stkbas::host {

// A raw string, whose line breaks and indents are part of the text. An option added to
// parseOptions needs its line here as well.
inline constexpr std::string_view Usage = R"(Usage: tolvo [OPTION]...
Signs a user on and opens the windows of the inventory module.

  --database URI    use a shared server, as in postgresql://HOST/DATABASE;
                    without it, a private server with a demo company is used
  --install         create the schema in that database, and leave
  --login NAME      sign on as NAME; a password is asked for if the server wants one
  --language en|id  English (the default) or Indonesian
  --open PROCEDURE  open this window after signing on
  --list            print the names of the exported procedures, and leave
  --help            print this text, and leave
)";

struct Options {
    enum class Task { Work, Install, List, Help };

    Task task = Task::Work;
    /// Empty for the private server.
    std::string database;
    // Empty when --login was not given.
    std::string login;
    bool indonesian = false;
    // Null without --open. Otherwise parseOptions has made sure that the procedure can be opened
    // on its own.
    const Export* open = nullptr;
};

struct BadOptions : std::runtime_error {
    using runtime_error::runtime_error;
};

/// `arguments` are those after the program's name. Throws BadOptions.
Options parseOptions(const std::vector<std::string>& arguments);

} // namespace stkbas::host
