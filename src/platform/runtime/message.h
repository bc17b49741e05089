#pragma once

#include <optional>
#include <string>
#include <vector>

/// The system's own dialogs. Each blocks its thread, and the windows of that thread only, until it is answered.
namespace stkbas {

enum class Icon { Stop, Question, Exclamation, Information };
enum class Answer { Ok, Yes, No, Cancel };

/// In all of these a "|" in the text starts a new line.
void message(const std::string& text, const std::string& caption, Icon icon = Icon::Exclamation);
/// Yes or No; true for Yes.
[[nodiscard]] bool confirm(const std::string& text, const std::string& caption, Answer preferred = Answer::Yes,
                           Icon icon = Icon::Question);
/// Closing the box gives the last of the answers.
Answer ask(const std::string& text, const std::string& caption, Icon icon, const std::vector<Answer>& answers,
           Answer preferred);

/// Nothing when the user cancels. A filter reads "Programs (*.sh *.exe);;All files (*)".
std::optional<std::string> chooseFile(const std::string& title, const std::string& startAt, const std::string& filter);

/// Starts a program without a shell and does not wait for it. False when it cannot be started.
[[nodiscard]] bool startProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace stkbas
