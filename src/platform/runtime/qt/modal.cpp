/*
 * Keeps a stack of open windows for each thread: topmost maps a thread's number to its uppermost
 * Modal, and beneath_ links that one to those below. Constructing a Modal pushes it and destroying
 * it pops it, so the Modals of one thread must end in reverse order, while different threads do
 * not affect each other. showAndWait builds on this to suspend the calling thread until its dialog
 * finishes.
 */
#include "platform/runtime/qt/modal.h"

#include "platform/db/database.h"
#include "platform/runtime/thread.h"

#include <QScopeGuard>

#include <map>

namespace stkbas::qt {
namespace {

std::map<int, Modal*> topmost;

} // namespace

void DeleteLater::operator()(QWidget* window) const
{
    window->hide();
    window->deleteLater();
}

Modal::Modal(QDialog& window, Hooks hooks)
    : window_{window}, hooks_{std::move(hooks)}, thread_{Thread::current().number()}, beneath_{topmost.contains(thread_)
                                                                                                   ? topmost[thread_]
                                                                                                   : nullptr}
{
    // Checked before anything is registered, so a throw leaves the thread's stack as it was.
    if (db::inTransaction())
        throw std::logic_error{"A window was opened while a transaction was holding its locks."};
    if (beneath_) {
        if (beneath_->hooks_.covered)
            beneath_->hooks_.covered();
        beneath_->covered_ = true;
        // Window modality blocks the parent chain, hence the new parent; setParent would reset the
        // window flags if they were not passed along.
        window.setParent(&beneath_->window_, window.windowFlags());
    }
    window.setWindowModality(beneath_ ? Qt::WindowModal : Qt::NonModal);
    topmost[thread_] = this;
    // Captures the number and not this, so that each call finds whichever window is on top by
    // then, or none.
    Thread::current().showBusy = [thread = thread_](bool busy) {
        if (const auto top = topmost.find(thread); top != topmost.end())
            top->second->setBusy(busy);
    };
}

Modal::~Modal()
{
    window_.hide();
    if (!beneath_) {
        topmost.erase(thread_);
        return;
    }
    topmost[thread_] = beneath_;
    beneath_->covered_ = false;
    beneath_->window_.activateWindow();
    if (beneath_->hooks_.uncovered)
        beneath_->hooks_.uncovered();
}

QDialog* Modal::topOf(int thread)
{
    const auto found = topmost.find(thread);
    return found != topmost.end() ? &found->second->window_ : nullptr;
}

int Modal::newestThread()
{
    return topmost.empty() ? 0 : topmost.rbegin()->first;
}

void Modal::setBusy(bool busy)
{
    if (busy && hooks_.covered)
        hooks_.covered();
    busy_ = busy;
    if (hooks_.busy)
        hooks_.busy(busy);
}

int showAndWait(QDialog& dialog)
{
    Thread& thread = Thread::current();
    std::optional<int> result;
    const Modal modal{dialog};
    const auto finished = QObject::connect(&dialog, &QDialog::finished, [&](int given) {
        result = given;
        thread.wake();
    });
    // Destroyed before modal, also when suspend throws, so the handler cannot write to result once
    // it is gone.
    const QScopeGuard disconnect{[&] { QObject::disconnect(finished); }};
    dialog.show();
    dialog.activateWindow();
    // A wake-up for some other reason finds no result and suspends the thread again.
    while (!result)
        thread.suspend();
    return *result;
}

} // namespace stkbas::qt
