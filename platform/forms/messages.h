#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/folder.h"
#include "platform/values/message.h"

class QDialog;

// Modal dialogs over the window in front. Each takes down the wait window, if one is up.

namespace xud {

enum class Answer { ok, yes, no, abort, retry, ignore };

/// Runs one of Qt's dialogs, made with `Application::frontWindow()` as its parent; returns its
/// result.
int runOverFrontWindow(QDialog& dialog);
/// How many dialogs `runOverFrontWindow` has run so far: a press that brought one has had its
/// answer.
int dialogsShown();

/// Runs with the answer as it is given, while the box still stands.
using AsItGoes = std::function<void(Answer)>;

/// A message box with these buttons, of which `preset` is the default.
Answer choose(const Message& message, const std::vector<Answer>& answers, Answer preset,
              const AsItGoes& asItGoes = {});

void tell(const Message& message);
/// Sí or No, with No as the default.
bool ask(const Message& question, const AsItGoes& asItGoes = {});
/// Shows the refusal, if there is one: `if (refused(closeMonth(...))) return;`
bool refused(const Refusal& refusal);

/// Nothing when the user cancels. `text` stands above the folders.
std::optional<Folder> pickFolder(const std::string& caption, const std::string& text = {},
                                 const Folder& start = Folder::current());

}  // namespace xud
