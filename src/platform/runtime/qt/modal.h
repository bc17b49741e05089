#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace stkbas::qt {

/// A thread goes on inside the very signal that ends its window, so the window is deleted once that has returned.
struct DeleteLater {
    void operator()(QWidget* window) const;
};

template <class W>
using WindowPtr = std::unique_ptr<W, DeleteLater>;

template <class W, class... Arguments>
WindowPtr<W> makeWindow(Arguments&&... arguments)
{
    return WindowPtr<W>{new W(std::forward<Arguments>(arguments)...)};
}

/// While this lives, a window is the topmost of its thread: it blocks that thread's other windows, and no others.
class Modal {
public:
    struct Hooks {
        /// The thread is about to leave the window waiting, beneath another or for the database.
        std::function<void()> covered;
        std::function<void()> uncovered;
        std::function<void(bool)> busy;
    };

    explicit Modal(QDialog& window, Hooks hooks = {});
    Modal(const Modal&) = delete;
    ~Modal();

    /// Whether the thread waits for this window's events, rather than for a window above it or for the database.
    bool takesInput() const { return !covered_ && !busy_; }
    bool busy() const { return busy_; }

    /// The topmost window of a thread, or null.
    static QDialog* topOf(int thread);
    /// Of the threads that have a window, the one that was started last; 0 when there is none.
    static int newestThread();

private:
    void setBusy(bool busy);

    QDialog& window_;
    Hooks hooks_;
    int thread_;
    Modal* beneath_;
    bool covered_ = false;
    bool busy_ = false;
};

/// Shows a dialog above the thread's windows and returns its result when it has finished. This takes the place of
/// QDialog::exec, whose nested event loop would tie the order in which windows close to the order they opened in.
int showAndWait(QDialog& dialog);

} // namespace stkbas::qt
